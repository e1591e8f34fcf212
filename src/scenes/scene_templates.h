#pragma once
// Templates in scene data: an object declared once in its own file and placed many times, each
// use giving only what differs.
//
//   {"use": "templates/context_button.json", "name": "PickUpBtn",
//    "override": {"RectLayout": {"anchor": [0.88, 0.4]},
//                 "Button": {"label": "Pick up", "onClick": [...]},
//                 "Icon": {"active": false, "Image": {"sprite": "hand"}}}}
//
// A use may give the object's own keys (name, tag, active, survive, template, position,
// rotation, scale), which replace the template's; "override", whose keys name a component of
// the template's object by its type (the second of a type as "Type[1]") or one of its children
// by name; and "components" and "children", which are added after the template's. A
// component's override gives the fields to change: a record merges field by field, anything
// else replaces. A child's change is written like an override entry of its own: its keys,
// its components' types, its children's names. Every "{name}" in a template file's texts
// becomes the name its use gives, so a template's children and references can be told apart.
// A template file may itself use another, and may carry an "about" text for designers.
//
// Overrides are checked against the template: a component, child or field the template does
// not have is an error naming the file, the object and the field.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/component_registry.h"
#include "platform/core/field_description.h"

namespace ih {

class TemplateExpander {
 public:
  // Template paths in "use" are relative to `root`, the assets folder.
  TemplateExpander(const ComponentRegistry& components, std::filesystem::path root)
      : components_(components), root_(std::move(root)) {}

  // Turns `node`, an object written in `file`, into a plain object with every use below it
  // placed. Objects that came from a template carry "$from", the template's path, for messages.
  bool Expand(const nlohmann::json& node, const std::string& file, nlohmann::json& out, std::string& error);

 private:
  struct Place;
  bool ExpandNode(const nlohmann::json& node, const Place& at, nlohmann::json& out);
  bool ExpandUse(const nlohmann::json& node, const Place& at, nlohmann::json& out);
  bool ReadTemplate(const std::string& use, const Place& at, const nlohmann::json*& out,
                    std::filesystem::path& path);
  bool ApplyChanges(nlohmann::json& object, const nlohmann::json& changes, const Place& at, bool isUse);
  bool ApplyOverride(nlohmann::json& object, const std::string& key, const nlohmann::json& change,
                     const Place& at);
  bool MergeFields(nlohmann::json& component, const nlohmann::json& change,
                   const std::vector<FieldDescription>& fields, const Place& at, const std::string& path);
  bool AddParts(nlohmann::json& object, const nlohmann::json& changes, const Place& at);
  const std::vector<FieldDescription>& FieldsOf(const std::string& type);
  bool Fail(const Place& at, const std::string& what);

  const ComponentRegistry& components_;
  std::filesystem::path root_;
  std::map<std::string, nlohmann::json> files_;
  std::map<std::string, std::vector<FieldDescription>> fields_;
  std::vector<std::string> open_;  // templates being placed, to catch one that uses itself
  std::string error_;
};

}  // namespace ih
