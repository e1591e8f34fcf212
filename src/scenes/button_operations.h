#pragma once
// The operations a button in scene data can be bound to, by "Component.Operation". A binding
// names the object whose component runs the operation and the index it passes.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace ih {

// Makes the click action for this target, or returns an empty action when the target lacks
// the component.
using OperationBinder = std::function<ClickAction(Object& target, int index)>;

class ButtonOperations {
 public:
  ButtonOperations();
  const OperationBinder* Find(std::string_view call) const;

  template <class T>
  void Add(std::string call, void (T::*operation)(int)) {
    binders_[std::move(call)] = [operation](Object& target, int index) -> ClickAction {
      Ref<T> component = target.Get<T>();
      if (!component) return {};
      return [component, operation, index] {
        if (T* c = component.Get()) (c->*operation)(index);
      };
    };
  }
  template <class T>
  void Add(std::string call, void (T::*operation)()) {
    binders_[std::move(call)] = [operation](Object& target, int) -> ClickAction {
      Ref<T> component = target.Get<T>();
      if (!component) return {};
      return [component, operation] {
        if (T* c = component.Get()) (c->*operation)();
      };
    };
  }

 private:
  std::map<std::string, OperationBinder, std::less<>> binders_;
};

}  // namespace ih
