#pragma once
// Component types by the name scene data uses, so the builder can add them to objects.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace ih {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  void Register() {
    factories_[T::kTypeName] = [] { return std::make_unique<T>(); };
  }
  std::unique_ptr<Component> Make(std::string_view typeName) const;
  bool Has(std::string_view typeName) const { return factories_.find(typeName) != factories_.end(); }
  // Every registered name, in alphabetical order.
  std::vector<std::string> TypeNames() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace ih
