#pragma once
// Reads one public field of a component by the name `dump` prints it under, for the script
// command `expect field`. A field inside a record is `record.member`, an element of a list
// `list[2]`, and they combine: `uiPanel.PausedPanel`, `PrefabObject[3]`, `_Member.Name`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace ih {

class Component;

struct FieldReading {
  enum class Kind { Int, Float, Bool, Text, Vec2, Vec3, Ref, List, Record };
  Kind kind = Kind::Int;
  double number = 0.0;     // Int, Float, Bool (0 or 1); a List's length
  glm::vec3 vector{0.0f};  // Vec2 (z 0) and Vec3
  std::string text;        // Text; the name of a Ref's object, empty when it points nowhere
  std::string shown;       // the value as `dump` prints it
};

// The field at `path` on the component, or nothing when it has no such field.
std::optional<FieldReading> ReadField(Component& component, std::string_view path);

// The names of the component's own fields, in order, for messages that list them.
std::vector<std::string> FieldNames(Component& component);

}  // namespace ih
