// Index: a field's type and needs; tables; FieldReference; WriteFieldReference.
#include "app/field_reference.h"

#include <fstream>
#include <sstream>

#include "app/script/number_text.h"
#include "platform/core/field_description.h"
#include "scenes/component_types.h"

namespace ih {

namespace {

using Kind = FieldDescription::Kind;

// ---- A field's type and needs ----------------------------------------------------------------

std::string TypeOf(const FieldDescription& field);

// A list's element type, as in "list of objects with Text".
std::string Plural(const FieldDescription& element) {
  switch (element.kind) {
    case Kind::Flag:
      return "flags";
    case Kind::Vector2:
    case Kind::Vector3:
      return TypeOf(element) + " values";
    case Kind::Reference: {
      const std::string type = TypeOf(element);
      return "objects" + type.substr(std::string("object").size());
    }
    case Kind::List:
      return "lists";
    default:
      return TypeOf(element) + "s";
  }
}

std::string TypeOf(const FieldDescription& field) {
  switch (field.kind) {
    case Kind::Integer:
      return "integer";
    case Kind::Number:
      return "number";
    case Kind::Flag:
      return "true or false";
    case Kind::Text:
      return "text";
    case Kind::Vector2:
      return "[x, y]";
    case Kind::Vector3:
      return "[x, y, z]";
    case Kind::Reference:
      return std::string(field.referenceType) == "Object" ? "object"
                                                          : std::string("object with ") + field.referenceType;
    case Kind::List:
      return field.parts.empty() ? "list" : "list of " + Plural(field.parts.front());
    case Kind::Record:
      return "record";
  }
  return "";
}

bool HoldsReferences(const FieldDescription& field) {
  return field.kind == Kind::Reference ||
         (field.kind == Kind::List && !field.parts.empty() && field.parts.front().kind == Kind::Reference);
}

std::string Needs(const FieldDescription& field) {
  std::vector<std::string> needs;
  const FieldRule* optional = field.FindRule(FieldRule::Kind::Optional);
  for (const FieldRule& rule : field.rules) {
    switch (rule.kind) {
      case FieldRule::Kind::NotEmpty:
        needs.push_back("not empty");
        break;
      case FieldRule::Kind::Above:
        needs.push_back("above " + FormatFloat(rule.low));
        break;
      case FieldRule::Kind::AtLeast:
        needs.push_back(FormatFloat(rule.low) + " or more");
        break;
      case FieldRule::Kind::Between:
        needs.push_back("from " + FormatFloat(rule.low) + " to " + FormatFloat(rule.high));
        break;
      case FieldRule::Kind::Optional:
        break;
    }
  }
  if (HoldsReferences(field)) {
    const std::string each = field.kind == Kind::List ? "each " : "";
    needs.push_back(optional ? each + "optional: " + optional->why : each + "required");
  }
  std::string joined;
  for (const std::string& need : needs) joined += (joined.empty() ? "" : "; ") + need;
  return joined;
}

// ---- Tables ----------------------------------------------------------------------------------

std::string Cell(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '|') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// What a field holds when the scene leaves it out, as the scene would write it.
std::string LeftOut(const FieldDescription& field) {
  switch (field.kind) {
    case Kind::Record:
      return "";
    case Kind::Reference:
      return field.value == "none" ? "`null`" : "set by the game";
    case Kind::List:
      return field.value == "empty" ? "`[]`" : field.value;
    default:
      return "`" + Cell(field.value) + "`";
  }
}

// Records and lists of records show their fields on rows of their own, under a dotted name.
void Rows(const std::vector<FieldDescription>& fields, const std::string& prefix, std::ostream& out) {
  for (const FieldDescription& field : fields) {
    const std::string name = prefix + field.name;
    out << "| `" << name << "` | " << Cell(TypeOf(field)) << " | " << LeftOut(field) << " | "
        << Cell(Needs(field)) << " |\n";
    if (field.kind == Kind::Record) Rows(field.parts, name + ".", out);
    if (field.kind == Kind::List && !field.parts.empty() && field.parts.front().kind == Kind::Record)
      Rows(field.parts.front().parts, name + "[].", out);
  }
}

}  // namespace

// ---- FieldReference --------------------------------------------------------------------------

std::string FieldReference(const ComponentRegistry& components) {
  std::ostringstream out;
  out << "# Component fields\n\n"
         "Every component a scene file can name, with its fields in the order `Fields()` lists them.\n"
         "This file is written from the code by `"
      << kFieldReferenceCommand
      << "`;\n"
         "do not edit it by hand (a test fails when it is out of date). How to write scene files is in\n"
         "[scene-data.md](scene-data.md).\n\n"
         "- **type**: an object is named by its name (or `\"Parent/Child\"`); \"object with a Text\" means\n"
         "  the named object must carry a `Text` component.\n"
         "- **left out**: the value a field keeps when the scene does not give it.\n"
         "- **needs**: what the loader checks once every reference is bound. References are required\n"
         "  unless marked optional, with the behaviour that needs them.\n";
  for (const std::string& type : components.TypeNames()) {
    std::unique_ptr<Component> sample = components.Make(type);
    const std::vector<FieldDescription> fields = DescribeFields(*sample);
    out << "\n## " << type << "\n\n";
    if (fields.empty()) {
      out << "No fields.\n";
      continue;
    }
    out << "| field | type | left out | needs |\n|---|---|---|---|\n";
    Rows(fields, "", out);
  }
  return out.str();
}

// ---- WriteFieldReference ---------------------------------------------------------------------

bool WriteFieldReference(const std::filesystem::path& file, std::string& error) {
  ComponentRegistry components;
  RegisterComponentTypes(components);
  std::ofstream out(file, std::ios::binary);
  out << FieldReference(components);
  if (!out.flush()) {
    error = file.string() + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace ih
