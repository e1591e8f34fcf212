/*
 * Turns an object into indented text: DumpObject prints the header lines, then hands each
 * component a fresh DumpVisitor, whose callbacks print one line per field through Line. Begin and
 * End calls must pair up, because the nesting they record decides both the indentation and whether
 * a line starts with a name or an index.
 */
#include "app/script/dump_visitor.h"

#include "app/script/number_text.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"

namespace ih {

std::string FormatVector(glm::vec3 value) {
  return "(" + FormatFloat(value.x) + ", " + FormatFloat(value.y) + ", " + FormatFloat(value.z) + ")";
}

// Escapes quotes and backslashes so that the closing quote can be told from one in the text: say
// "hi" prints as "say \"hi\"".
std::string QuoteText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::ostream& DumpVisitor::Line(std::string_view name) {
  // Each open list or record adds two spaces: with a starting indent of 4, a field of a record
  // inside a list sits at 8.
  const int depth = indent_ + 2 * static_cast<int>(inList_.size());
  out_ << std::string(static_cast<std::size_t>(depth), ' ');
  // Only the innermost level decides. Fields of a record that is itself a list element print their
  // names, and the list's numbering picks up again once the record ends.
  if (!inList_.empty() && inList_.back()) {
    out_ << "[" << listIndex_.back()++ << "]";
  } else {
    out_ << name;
  }
  return out_ << " = ";
}

void DumpVisitor::Visit(std::string_view name, int& value) {
  Line(name) << value << "\n";
}
void DumpVisitor::Visit(std::string_view name, float& value) {
  Line(name) << FormatFloat(value) << "\n";
}
void DumpVisitor::Visit(std::string_view name, bool& value) {
  Line(name) << (value ? "true" : "false") << "\n";
}
void DumpVisitor::Visit(std::string_view name, std::string& value) {
  Line(name) << QuoteText(value) << "\n";
}

void DumpVisitor::Visit(std::string_view name, glm::vec2& value) {
  Line(name) << "(" << FormatFloat(value.x) << ", " << FormatFloat(value.y) << ")\n";
}

void DumpVisitor::Visit(std::string_view name, glm::vec3& value) {
  Line(name) << FormatVector(value) << "\n";
}

void DumpVisitor::VisitRef(std::string_view name, RefField& field) {
  std::ostream& line = Line(name);
  // A name is quoted and the word none is not, so an object called "none" still reads differently
  // from an empty handle.
  if (field.target) {
    line << field.typeName << " on " << QuoteText(field.target->name) << "\n";
  } else {
    line << "none\n";
  }
}

std::size_t DumpVisitor::BeginList(std::string_view name, std::size_t currentSize) {
  Line(name) << "list of " << currentSize << "\n";
  inList_.push_back(true);
  listIndex_.push_back(0);
  return currentSize;  // a dump only reads
}

void DumpVisitor::EndList() {
  inList_.pop_back();
  listIndex_.pop_back();
}

void DumpVisitor::BeginRecord(std::string_view name) {
  Line(name) << "record\n";
  // Nothing is pushed on listIndex_, so its last entry stays that of the nearest enclosing list;
  // EndRecord likewise pops only inList_.
  inList_.push_back(false);
}

void DumpVisitor::EndRecord() {
  inList_.pop_back();
}

void DumpObject(const Object& object, std::ostream& out) {
  out << "object " << QuoteText(object.name) << " tag " << QuoteText(object.tag) << "\n";
  out << "  active self " << (object.ActiveSelf() ? "yes" : "no") << ", in scene "
      << (object.ActiveInScene() ? "yes" : "no") << (object.IsTemplate() ? ", template" : "") << "\n";
  out << "  position " << FormatVector(object.Position()) << " rotation "
      << FormatVector(ToEulerDegrees(object.Rotation())) << " scale " << FormatVector(object.transform.scale)
      << "\n";
  out << "  parent " << (object.Parent() ? QuoteText(object.Parent()->name) : std::string("none"))
      << ", children";
  if (object.Children().empty()) out << " none";
  for (const Object* child : object.Children()) out << " " << QuoteText(child->name);
  out << "\n";
  for (const auto& component : object.Components()) {
    out << "  " << component->TypeName() << (component->Enabled() ? "" : " (disabled)") << "\n";
    // A new visitor for each component starts with no open levels; the indent of 4 puts its fields
    // below the type name at 2.
    DumpVisitor visitor(out, 4);
    component->Fields(visitor);
    // Listeners are not among the values the visitor prints, so buttons get them as extra lines
    // after their fields.
    if (const auto* button = dynamic_cast<const Button*>(component.get()))
      for (const std::string& what : button->ListenerNames()) out << "    click runs " << what << "\n";
  }
}

}  // namespace ih
