#pragma once
// What a component's fields are, read from its `Fields()`: each field's name, kind and the
// rules stated for it, records with their own fields, lists with the description of one
// element. The scene loader checks template overrides against it, and the designers' field
// reference is written from it.

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace ih {

struct FieldDescription {
  enum class Kind { Integer, Number, Flag, Text, Vector2, Vector3, Reference, List, Record };
  std::string name;  // empty for a list's element
  Kind kind = Kind::Integer;
  const char* referenceType = "Object";  // for a reference: the component it must carry
  std::string value;                     // what a new component holds, as scene data writes it
  std::vector<FieldRule> rules;
  // A record's fields, or a list's one element.
  std::vector<FieldDescription> parts;

  const FieldDescription* Part(std::string_view partName) const;
  const FieldRule* FindRule(FieldRule::Kind ruleKind) const;
};

// Describes the fields of a component. It may change the component (a list is given one
// element so that its element can be described), so give it a fresh one.
std::vector<FieldDescription> DescribeFields(Component& component);

}  // namespace ih
