#pragma once
// One description of a component's public fields drives three things: filling them from scene
// data, pointing a spawned copy's references at its own parts, and `dump` in scripts. Each
// component lists its fields once in `Fields(FieldVisitor&)`, in declaration order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/asset_kind.h"
#include "platform/core/field_rules.h"
#include "platform/core/ref.h"

namespace ih {

class Object;

// A type-erased view of one Ref field, so visitors need no template per component type.
struct RefField {
  Object* target = nullptr;           // what the handle points at now (its object)
  std::function<bool(Object*)> bind;  // point it at this object (or that object's component)
  const char* typeName = "Object";    // for messages
};

Object* ObjectOf(Object* object);
Object* ObjectOf(Component* component);
template <class T>
T* ResolveOn(Object* object);  // defined in object.h for Object and component types

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, int& value) = 0;
  virtual void Visit(std::string_view name, float& value) = 0;
  virtual void Visit(std::string_view name, bool& value) = 0;
  virtual void Visit(std::string_view name, std::string& value) = 0;
  virtual void Visit(std::string_view name, glm::vec2& value) = 0;
  virtual void Visit(std::string_view name, glm::vec3& value) = 0;
  virtual void VisitRef(std::string_view name, RefField& field) = 0;
  // Lists: the visitor says how long the list is to be (a loader may resize it).
  virtual std::size_t BeginList(std::string_view name, std::size_t currentSize) = 0;
  virtual void EndList() = 0;
  virtual void BeginRecord(std::string_view name) = 0;
  virtual void EndRecord() = 0;
  // A rule about the field visited just before (see field_rules.h); most visitors ignore it.
  virtual void Rule(const FieldRule&) {}
  // The text field (or list of texts) visited just before names an asset of this kind; see
  // asset_kind.h. Most visitors ignore it.
  virtual void Names(AssetKind) {}

  template <class T>
  void Visit(std::string_view name, Ref<T>& ref);
  template <class T>
  void Visit(std::string_view name, std::vector<T>& list) {
    const std::size_t size = BeginList(name, list.size());
    list.resize(size);
    for (auto& element : list) VisitElement(element);
    EndList();
  }
  template <class R>
  requires requires(R& r, FieldVisitor& v) { r.Fields(v); }
  void Visit(std::string_view name, R& record) {
    BeginRecord(name);
    record.Fields(*this);
    EndRecord();
  }

 private:
  template <class T>
  void VisitElement(T& element) {
    Visit(std::string_view{}, element);
  }
  // std::vector<bool> hands out proxies, so its elements go through a local.
  void VisitElement(std::vector<bool>::reference element) {
    bool value = element;
    Visit(std::string_view{}, value);
    element = value;
  }
};

}  // namespace ih
