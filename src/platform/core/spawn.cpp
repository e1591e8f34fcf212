// Spawning: a deep copy of an object with its children, components and field values, whose
// references into the source are pointed at the copy's own parts.
#include <unordered_map>

#include "platform/core/world.h"

namespace ih {

namespace {

// Visits every field and rebinds only references whose target lies inside the source tree.
class RemapVisitor final : public FieldVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& copies) : copies_(copies) {}
  void Visit(std::string_view, int&) override {}
  void Visit(std::string_view, float&) override {}
  void Visit(std::string_view, bool&) override {}
  void Visit(std::string_view, std::string&) override {}
  void Visit(std::string_view, glm::vec2&) override {}
  void Visit(std::string_view, glm::vec3&) override {}
  void VisitRef(std::string_view, RefField& field) override {
    auto copy = copies_.find(field.target);
    if (field.target && copy != copies_.end()) field.bind(copy->second);
  }
  std::size_t BeginList(std::string_view, std::size_t size) override { return size; }
  void EndList() override {}
  void BeginRecord(std::string_view) override {}
  void EndRecord() override {}
  using FieldVisitor::Visit;

 private:
  const std::unordered_map<const Object*, Object*>& copies_;
};

}  // namespace

Object& World::Spawn(const Object& source, glm::vec3 position, glm::quat rotation, Object* parent) {
  // Copy the objects first and the components after, with hooks held until all are in place,
  // so that no creation step sees a half-made copy.
  const bool wasBuilding = building_;
  building_ = true;
  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<const Object*, Object*>> order;
  std::vector<std::pair<const Object*, Object*>> stack{{&source, parent}};
  while (!stack.empty()) {
    auto [from, into] = stack.back();
    stack.pop_back();
    Object& copy = Create(from->name, into);
    copy.tag = from->tag;
    copy.transform = from->transform;
    copy.activeSelf_ = from->activeSelf_;
    copies[from] = &copy;
    order.emplace_back(from, &copy);
    for (auto child = from->children_.rbegin(); child != from->children_.rend(); ++child)
      stack.emplace_back(*child, &copy);
  }
  Object& root = *copies[&source];
  root.SetPosition(position);
  root.SetRotation(rotation);
  const std::size_t firstComponent = components_.size();
  for (auto& [from, copy] : order)
    for (const auto& component : from->components_) copy->AddComponent(component->Clone());
  RemapVisitor remap(copies);
  for (std::size_t i = firstComponent; i < components_.size(); ++i) components_[i]->Fields(remap);
  building_ = wasBuilding;
  if (!building_) OnActivationChanged(root);
  return root;
}

}  // namespace ih
