#pragma once
// Fixture scenes built in code set only what their test is about. The game's components may
// count on every reference the scene loader requires, so this gives each required reference a
// component leaves empty a bare stand-in object, carrying the component the reference names
// (whose own required references get stand-ins in turn). Call it inside World::Build, after the
// fixture has set its own references.

#include <string>
#include <vector>

#include "platform/core/component_registry.h"
#include "platform/core/world.h"
#include "scenes/component_types.h"

namespace ih::test {

class StandInFiller final : public FieldVisitor {
 public:
  StandInFiller(World& world, const ComponentRegistry& registry, std::string owner, int depth)
      : world_(world), registry_(registry), owner_(std::move(owner)), depth_(depth) {}
  ~StandInFiller() override { Settle(); }

  using FieldVisitor::Visit;
  void Visit(std::string_view, int&) override { Settle(); }
  void Visit(std::string_view, float&) override { Settle(); }
  void Visit(std::string_view, bool&) override { Settle(); }
  void Visit(std::string_view, std::string&) override { Settle(); }
  void Visit(std::string_view, glm::vec2&) override { Settle(); }
  void Visit(std::string_view, glm::vec3&) override { Settle(); }
  void VisitRef(std::string_view name, RefField& field) override {
    Settle();
    if (inList_ > 0) {
      // A list's element is required with its list; an optional list is settled by its rule.
      if (!field.target) listHoles_.push_back({std::string(name), field});
      return;
    }
    pending_ = {std::string(name), field};
    hasPending_ = true;
  }
  std::size_t BeginList(std::string_view, std::size_t size) override {
    Settle();
    ++inList_;
    return size;
  }
  void EndList() override {
    --inList_;
    if (inList_ == 0) listPending_ = true;
  }
  void BeginRecord(std::string_view) override { Settle(); }
  void EndRecord() override { Settle(); }
  void Rule(const FieldRule& rule) override {
    if (rule.kind != FieldRule::Kind::Optional) return;
    hasPending_ = false;
    listHoles_.clear();
    listPending_ = false;
  }

 private:
  struct Hole {
    std::string name;
    RefField field;
  };
  void Settle() {
    if (hasPending_ && !pending_.field.target) Fill(pending_);
    hasPending_ = false;
    if (listPending_)
      for (Hole& hole : listHoles_) Fill(hole);
    if (listPending_) listHoles_.clear();
    listPending_ = false;
  }
  void Fill(Hole& hole) {
    Object& standIn = world_.Create("StandIn " + owner_ + "." + hole.name);
    const std::string type = hole.field.typeName;
    if (type != "Object") {
      std::unique_ptr<Component> made = registry_.Make(type);
      if (!made) return;
      Component& component = standIn.AddComponent(std::move(made));
      if (depth_ > 0) {
        StandInFiller inner(world_, registry_, type, depth_ - 1);
        component.Fields(inner);
      }
    }
    hole.field.bind(&standIn);
  }

  World& world_;
  const ComponentRegistry& registry_;
  std::string owner_;
  int depth_;
  Hole pending_;
  bool hasPending_ = false;
  int inList_ = 0;
  std::vector<Hole> listHoles_;
  bool listPending_ = false;
};

inline void FillRequiredReferences(World& world, Component& component) {
  static const ComponentRegistry registry = [] {
    ComponentRegistry r;
    RegisterComponentTypes(r);
    return r;
  }();
  StandInFiller filler(world, registry, component.TypeName(), 2);
  component.Fields(filler);
}

}  // namespace ih::test
