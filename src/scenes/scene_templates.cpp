// Index: keys and texts; reading template files; placing a use; overrides.
#include "scenes/scene_templates.h"

#include <algorithm>

#include "platform/core/json_file.h"

namespace ih {

using nlohmann::json;

// Where the expander is: the file whose text it reads and the object it is placing.
struct TemplateExpander::Place {
  // The template's own file while its body is expanded, but the file holding the use while that
  // use's changes are applied, so a message points at the text to edit.
  std::string file;
  // A plain name, or a path such as "Door/Handle" when a change reaches into a child.
  std::string object;
};

namespace {

// ---- Keys and texts --------------------------------------------------------------------------

constexpr const char* kFromKey = "$from";
// Templates within templates, beyond any a designer needs; a loop by other spellings ends here.
constexpr std::size_t kDeepestNesting = 16;

// Keys of the object itself that a use or a child's change may give; they replace.
const char* const kReplacedKeys[] = {"name",     "tag",      "active",   "survive",
                                     "template", "position", "rotation", "scale"};
// Together with kReplacedKeys these are the only keys a use may carry; ExpandUse refuses others.
const char* const kUseKeys[] = {"use", "override", "components", "children"};

// Takes the list by reference so that it stays an array with a known end. The std::string on the
// left makes this a comparison of text, not of pointers.
bool IsOneOf(const std::string& key, const auto& keys) {
  return std::find_if(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; }) !=
         std::end(keys);
}

// The search goes on behind the inserted name, so a name that itself contains "{name}" is not
// filled again without end. With "Gym", "{name} Door" becomes "Gym Door" and the search resumes at
// 3.
std::string WithName(std::string text, const std::string& name) {
  for (std::size_t at = text.find("{name}"); at != std::string::npos;
       at = text.find("{name}", at + name.size()))
    text.replace(at, 6, name);
  return text;
}

// Keys too, since an override names a child by the name it is given.
void FillName(json& node, const std::string& name) {
  if (node.is_string()) {
    node = WithName(node.get<std::string>(), name);
  } else if (node.is_array()) {
    for (json& part : node) FillName(part, name);
  } else if (node.is_object()) {
    // A key cannot be renamed in place, so the object is rebuilt under its filled keys. If two
    // keys become equal, the later one replaces the earlier.
    json filled = json::object();
    for (auto& [key, value] : node.items()) {
      FillName(value, name);
      filled[WithName(key, name)] = std::move(value);
    }
    node = std::move(filled);
  }
}

// Marks the object and its children, but leaves a mark that is already there. Inner uses are
// marked first, so each object keeps the name of the innermost template it came from.
void MarkOrigin(json& object, const std::string& from) {
  if (!object.is_object()) return;
  if (!object.contains(kFromKey)) object[kFromKey] = from;
  if (object.contains("children") && object["children"].is_array())
    for (json& child : object["children"]) MarkOrigin(child, from);
}

// The "?" serves both as a name for messages and as the sign of a missing name, which ExpandUse
// tests for.
std::string NameOf(const json& node) {
  return node.is_object() && node.contains("name") && node["name"].is_string()
             ? node["name"].get<std::string>()
             : std::string("?");
}

// "BoxCollider[1]" is the second BoxCollider; "BoxCollider" the first.
bool SplitIndex(const std::string& key, std::string& type, std::size_t& index) {
  // A key without a closing bracket at its end is taken whole, with index 0. For "BoxCollider[12]"
  // the bracket is at 11, so two characters are cut from 12 on and give index 12.
  type = key;
  index = 0;
  const std::size_t open = key.find('[');
  if (open == std::string::npos || key.back() != ']') return true;
  type = key.substr(0, open);
  const std::string digits = key.substr(open + 1, key.size() - open - 2);
  // Three digits at most keep std::stoi within range; empty brackets or other characters are an
  // error.
  if (digits.empty() || digits.size() > 3 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  index = static_cast<std::size_t>(std::stoi(digits));
  return true;
}

// A path inside the assets folder, written with forward slashes; nothing outside it.
bool InsideRoot(const std::string& use) {
  // Joining an absolute path to the root would drop the root, and a ".." part would climb out of
  // it. Parts are compared whole, so a file name such as "a..b" is accepted.
  const std::filesystem::path path(use);
  if (use.empty() || path.is_absolute()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace

// The first message stays, as it is the one closest to the cause; returning false lets callers
// fail in one statement.
bool TemplateExpander::Fail(const Place& at, const std::string& what) {
  if (error_.empty()) error_ = at.file + ": object '" + at.object + "': " + what;
  return false;
}

// Learns a type's fields by making a sample component and describing it, once per type. An unknown
// type gets an empty list, so any field given for it is reported as not existing.
const std::vector<FieldDescription>& TemplateExpander::FieldsOf(const std::string& type) {
  auto found = fields_.find(type);
  if (found == fields_.end()) {
    std::unique_ptr<Component> sample = components_.Make(type);
    found = fields_.emplace(type, sample ? DescribeFields(*sample) : std::vector<FieldDescription>{}).first;
  }
  return found->second;
}

// Starts each object with no error and no open templates, but keeps the files and field lists
// already read for the next one. Use `out` only when this returns true; after a failure it may be
// partly filled.
bool TemplateExpander::Expand(const json& node, const std::string& file, json& out, std::string& error) {
  error_.clear();
  open_.clear();
  const bool ok = ExpandNode(node, Place{file, NameOf(node)}, out);
  if (!ok) error = error_;
  return ok;
}

// Returns a use through ExpandUse; copies anything else and expands its children in turn. A node
// that is no object, or a child list that is no list, passes through unchanged and is refused when
// the objects are made.
bool TemplateExpander::ExpandNode(const json& node, const Place& at, json& out) {
  const Place here{at.file, NameOf(node)};
  // The mark is added only by MarkOrigin. Accepting it from a file would let the text claim a
  // wrong origin in messages.
  if (node.is_object() && node.contains(kFromKey))
    return Fail(here, std::string("unknown key \"") + kFromKey + "\"");
  if (node.is_object() && node.contains("use")) return ExpandUse(node, here, out);
  out = node;
  if (!out.is_object() || !out.contains("children") || !out["children"].is_array()) return true;
  for (json& child : out["children"]) {
    json placed;
    if (!ExpandNode(child, here, placed)) return false;
    child = std::move(placed);
  }
  return true;
}

// ---- Reading template files ------------------------------------------------------------------

bool TemplateExpander::ReadTemplate(const std::string& use, const Place& at, const json*& out,
                                    std::filesystem::path& path) {
  if (!InsideRoot(use)) return Fail(at, "\"use\" names a file inside the assets folder, not \"" + use + "\"");
  path = root_ / use;
  // Cached under the text of "use" as written, so two spellings of one path are read as two files.
  auto found = files_.find(use);
  if (found == files_.end()) {
    json data;
    std::string error;
    if (!ReadJsonFile(path, data, error)) return Fail(at, "the template \"" + use + "\": " + error);
    if (!data.is_object()) return Fail(at, "the template " + path.string() + " must hold one object");
    found = files_.emplace(use, std::move(data)).first;
  }
  out = &found->second;
  return true;
}

// ---- Placing a use ---------------------------------------------------------------------------

bool TemplateExpander::ExpandUse(const json& node, const Place& at, json& out) {
  for (const auto& [key, value] : node.items())
    if (!IsOneOf(key, kReplacedKeys) && !IsOneOf(key, kUseKeys))
      return Fail(at, "unknown key \"" + key + "\"");
  if (!node["use"].is_string()) return Fail(at, "\"use\" must be the path of a template file");
  const std::string use = node["use"].get<std::string>();
  // `open_` holds the templates being expanded around this one, so finding the same text there
  // means a loop.
  if (std::find(open_.begin(), open_.end(), use) != open_.end())
    return Fail(at, "the template \"" + use + "\" uses itself");
  if (open_.size() >= kDeepestNesting) return Fail(at, "templates nest too deeply at \"" + use + "\"");
  const json* found = nullptr;
  std::filesystem::path path;
  if (!ReadTemplate(use, at, found, path)) return false;
  // Copied because the steps below rewrite it, while the cached template must keep its "{name}"
  // texts for the next use.
  json copy = *found;
  // "about" is a note within the template file; MakeObject would refuse it as an unknown key.
  copy.erase("about");
  std::string name = NameOf(node);
  // The template's own name serves only when the use gives none. A name in the use that is not a
  // text ends as "?" and is refused below.
  if (!node.contains("name")) name = NameOf(copy);
  if (name == "?") return Fail(at, "a use of \"" + use + "\" needs a \"name\" (the template gives none)");
  // Must come before the expansion: a nested use named "{name} Door" needs its final name before
  // it fills its own template with it.
  FillName(copy, name);
  copy["name"] = name;
  open_.push_back(use);
  json placed;
  const bool expanded = ExpandNode(copy, Place{path.string(), name}, placed);
  // Closed before the changes are applied, so a child added by this use may be placed from the
  // same template without counting as a loop.
  open_.pop_back();
  if (!expanded) return false;
  // Marked before the changes, so children added by the use do not get this template's name as
  // their origin.
  MarkOrigin(placed, use);
  if (!ApplyChanges(placed, node, Place{at.file, name}, true)) return false;
  out = std::move(placed);
  return true;
}

// Serves two forms. A use keeps its overrides under "override"; in a child's change, each key that
// is not one of the object's own or an added list is itself an override.
bool TemplateExpander::ApplyChanges(json& object, const json& changes, const Place& at, bool isUse) {
  for (const auto& [key, value] : changes.items()) {
    if (IsOneOf(key, kReplacedKeys)) {
      object[key] = value;
    } else if (key == "override") {
      if (!isUse) return Fail(at, "a child's change gives its overrides directly, without \"override\"");
      if (!value.is_object()) return Fail(at, "\"override\" must be a record of components and children");
      for (const auto& [part, change] : value.items())
        if (!ApplyOverride(object, part, change, at)) return false;
    } else if ((isUse && key == "use") || key == "components" || key == "children") {
      continue;  // the template was read already; the parts are added below
    } else if (isUse) {
      return Fail(at, "unknown key \"" + key + "\"");
    } else if (!ApplyOverride(object, key, value, at)) {
      return false;
    }
  }
  // Added after all overrides, so an override finds only the template's own parts and the index in
  // "BoxCollider[1]" does not count added ones.
  return AddParts(object, changes, at);
}

// "components" and "children" of a use or a change are added after the template's own.
bool TemplateExpander::AddParts(json& object, const json& changes, const Place& at) {
  for (const char* key : {"components", "children"}) {
    if (!changes.contains(key)) continue;
    if (!changes[key].is_array()) return Fail(at, std::string("\"") + key + "\" must be a list");
    if (!object.contains(key) || !object[key].is_array()) object[key] = json::array();
    for (const json& part : changes[key]) {
      // Components are added as written; a child may be a use itself, so it is expanded first.
      json placed = part;
      if (std::string(key) == "children" && !ExpandNode(part, at, placed)) return false;
      object[key].push_back(std::move(placed));
    }
  }
  return true;
}

// ---- Overrides -------------------------------------------------------------------------------

bool TemplateExpander::ApplyOverride(json& object, const std::string& key, const json& change,
                                     const Place& at) {
  std::string type;
  std::size_t index = 0;
  if (!SplitIndex(key, type, index)) return Fail(at, "override \"" + key + "\": a bad component index");
  json* component = nullptr;
  std::size_t seen = 0;
  // `seen` goes up only for components of the wanted type. With index 1 the first match compares 0
  // and is passed over, and the second compares 1 and is taken.
  if (object.contains("components") && object["components"].is_array())
    for (json& c : object["components"])
      if (c.is_object() && c.value("type", "") == type && seen++ == index) component = &c;
  json* child = nullptr;
  if (object.contains("children") && object["children"].is_array())
    for (json& c : object["children"])
      if (NameOf(c) == key) {
        if (child) return Fail(at, "override \"" + key + "\": the template has two children of that name");
        child = &c;
      }
  if (component && child)
    return Fail(at, "override \"" + key + "\": the template has both a component and a child of that name");
  if (child) {
    // The child's changes follow the same rules one level down, and its name is added to the path
    // so that messages show where they apply.
    if (!change.is_object()) return Fail(at, "override \"" + key + "\": a child's change is a record");
    return ApplyChanges(*child, change, Place{at.file, at.object + "/" + key}, false);
  }
  if (!component) {
    // Only the message differs: a known component type means this template lacks it, anything else
    // is probably a misspelt name.
    if (components_.Has(type)) return Fail(at, "override " + key + ": the template has no such component");
    return Fail(at, "override \"" + key + "\": the template has no component or child of that name");
  }
  if (!change.is_object())
    return Fail(at, "override " + key + ": a component's override is a record of fields");
  return MergeFields(*component, change, FieldsOf(type), at, key);
}

bool TemplateExpander::MergeFields(json& component, const json& change,
                                   const std::vector<FieldDescription>& fields, const Place& at,
                                   const std::string& path) {
  // The path has no dot only at the component itself. Inside a record it reads like "Type.field",
  // and there "type" and "onClick" are ordinary field names.
  const bool top = path.find('.') == std::string::npos;
  for (const auto& item : change.items()) {
    // Named copies, not structured bindings: a lambda below captures the key, and clang's
    // C++20 does not capture bindings.
    const std::string& key = item.key();
    const json& value = item.value();
    const std::string field = path + "." + key;
    if (top && key == "type") return Fail(at, "override " + field + ": a component's type cannot change");
    if (top && key == "onClick" && component.value("type", "") == "Button") {
      // The list of bindings is replaced whole, so a use that wants to keep the template's clicks
      // must repeat them.
      component[key] = value;
      continue;
    }
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == key; });
    if (found == fields.end())
      return Fail(at, "override " + field + ": the template's " + path + " has no field \"" + key + "\"");
    // A record is merged part by part, so the parts the override leaves out keep the template's
    // values. Every other value, lists included, replaces the old one whole.
    if (found->kind == FieldDescription::Kind::Record && value.is_object()) {
      if (!component.contains(key) || !component[key].is_object()) component[key] = json::object();
      if (!MergeFields(component[key], value, found->parts, at, field)) return false;
    } else {
      component[key] = value;
    }
  }
  return true;
}

}  // namespace ih
