#pragma once
// Prints a component's public fields, one a line, for the script command `dump`. Lists and
// records are indented below their name; a handle prints the name of the object it points at.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fields.h"

namespace ih {

class Object;

class DumpVisitor final : public FieldVisitor {
 public:
  DumpVisitor(std::ostream& out, int indent) : out_(out), indent_(indent) {}

  void Visit(std::string_view name, int& value) override;
  void Visit(std::string_view name, float& value) override;
  void Visit(std::string_view name, bool& value) override;
  void Visit(std::string_view name, std::string& value) override;
  void Visit(std::string_view name, glm::vec2& value) override;
  void Visit(std::string_view name, glm::vec3& value) override;
  void VisitRef(std::string_view name, RefField& field) override;
  std::size_t BeginList(std::string_view name, std::size_t currentSize) override;
  void EndList() override;
  void BeginRecord(std::string_view name) override;
  void EndRecord() override;
  using FieldVisitor::Visit;

 private:
  // Starts a line with the field's name, or its index inside a list.
  std::ostream& Line(std::string_view name);

  std::ostream& out_;
  int indent_;
  std::vector<std::size_t> listIndex_;  // the next element's index, per open list
  std::vector<bool> inList_;            // per nesting level: is it a list
};

// Prints an object: name, tag, active flags, placement, parent and children, and every
// component with its fields.
void DumpObject(const Object& object, std::ostream& out);

// Vectors and quoted text as the dump prints them.
std::string FormatVector(glm::vec3 value);
std::string QuoteText(std::string_view text);

}  // namespace ih
