/*
 * Turns one run of a component's Fields() into a tree of descriptions. The visitor keeps a stack
 * of the lists being filled: a visit appends to the top one, and a record or list pushes the parts
 * of its new entry until its end call pops them. Rules come after their field, so they attach to
 * the newest entry of the top list.
 */
#include "platform/core/field_description.h"

#include <sstream>

namespace ih {

namespace {

using Kind = FieldDescription::Kind;

std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

class DescribingVisitor final : public FieldVisitor {
 public:
  explicit DescribingVisitor(std::vector<FieldDescription>& top) { open_.push_back(&top); }

  using FieldVisitor::Visit;
  void Visit(std::string_view name, int& value) override {
    Add(name, Kind::Integer).value = std::to_string(value);
  }
  void Visit(std::string_view name, float& value) override { Add(name, Kind::Number).value = Number(value); }
  void Visit(std::string_view name, bool& value) override {
    Add(name, Kind::Flag).value = value ? "true" : "false";
  }
  void Visit(std::string_view name, std::string& value) override {
    Add(name, Kind::Text).value = "\"" + value + "\"";
  }
  void Visit(std::string_view name, glm::vec2& value) override {
    Add(name, Kind::Vector2).value = "[" + Number(value.x) + ", " + Number(value.y) + "]";
  }
  void Visit(std::string_view name, glm::vec3& value) override {
    Add(name, Kind::Vector3).value =
        "[" + Number(value.x) + ", " + Number(value.y) + ", " + Number(value.z) + "]";
  }
  void VisitRef(std::string_view name, RefField& field) override {
    FieldDescription& ref = Add(name, Kind::Reference);
    ref.referenceType = field.typeName;
    ref.value = field.target ? "set" : "none";
  }
  // One element, so that the element's kind (and a record's fields) can be read.
  std::size_t BeginList(std::string_view name, std::size_t currentSize) override {
    FieldDescription& list = Add(name, Kind::List);
    list.value = currentSize == 0 ? "empty" : std::to_string(currentSize) + " entries";
    // This pointer stays valid because the level above gets no new entry until EndList pops this
    // one; an append there could move the entry that owns these parts.
    open_.push_back(&list.parts);
    // FieldVisitor resizes the list to this count, so a list of 3 is recorded as "3 entries" but
    // left with one element, and an empty list gains a default element to describe.
    return 1;
  }
  void EndList() override { open_.pop_back(); }
  void BeginRecord(std::string_view name) override { open_.push_back(&Add(name, Kind::Record).parts); }
  void EndRecord() override { open_.pop_back(); }
  void Rule(const FieldRule& rule) override {
    // Once EndList or EndRecord has popped its level, the newest entry is the list or record
    // itself, so a rule stated then lands there and not on an element. A rule with no field before
    // it is dropped.
    if (!open_.back()->empty()) open_.back()->back().rules.push_back(rule);
  }

 private:
  FieldDescription& Add(std::string_view name, Kind kind) {
    std::vector<FieldDescription>& level = *open_.back();
    level.push_back(FieldDescription{std::string(name), kind, "Object", {}, {}, {}});
    return level.back();
  }

  // The field lists being filled: the component's, then any open record's or list's.
  std::vector<std::vector<FieldDescription>*> open_;
};

}  // namespace

const FieldDescription* FieldDescription::Part(std::string_view partName) const {
  for (const FieldDescription& part : parts)
    if (part.name == partName) return &part;
  return nullptr;
}

const FieldRule* FieldDescription::FindRule(FieldRule::Kind ruleKind) const {
  for (const FieldRule& rule : rules)
    if (rule.kind == ruleKind) return &rule;
  return nullptr;
}

std::vector<FieldDescription> DescribeFields(Component& component) {
  std::vector<FieldDescription> fields;
  DescribingVisitor visitor(fields);
  component.Fields(visitor);
  return fields;
}

}  // namespace ih
