// Index: reading files; making objects; binding references and clicks.
#include "scenes/scene_loader.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/field_check.h"
#include "platform/core/json_file.h"
#include "scenes/asset_check.h"
#include "scenes/json_field_reader.h"
#include "scenes/scene_templates.h"

namespace ih {

using nlohmann::json;

namespace {

// A button binding read from the file but not yet attached: its target may be an object written
// later or in another file, so it waits as text until BindAll.
struct PendingClick {
  Ref<Button> button;
  std::string call;
  std::string target;
  // Handed to the operation's binder as written; stays 0 when the binding gives none.
  int index = 0;
  std::string where;
};

// Everything one load gathers while its files are read. Making objects fills the lists, and
// BindAll and the checks then work through them, so nothing here outlives Load.
struct BuildState {
  World& world;
  const ComponentRegistry& components;
  TemplateExpander& templates;
  std::vector<PendingRef> refs;
  std::vector<PendingClick> clicks;
  // In creation order, a parent before its children. It must grow in step with `madeAt`, because
  // CheckRules uses one index for both.
  std::vector<Object*> made;
  std::vector<std::string> madeAt;  // where each of `made` was written, for messages
  // The file now being read, which Fail puts at the front of its message; LoadFile changes it on
  // the way into an include and back.
  std::string file;
  std::string error;

  // Keeps only the first message, the one closest to the cause, and returns false so that a caller
  // can report and give up in one statement.
  bool Fail(const std::string& where, const std::string& what) {
    if (error.empty()) error = file + ": " + where + ": " + what;
    return false;
  }
};

bool ReadJson(const std::filesystem::path& path, json& out, std::string& error) {
  if (!ReadJsonFile(path, out, error)) return false;
  if (!out.is_object()) {
    error = path.string() + ": expected an object with \"objects\"";
    return false;
  }
  return true;
}

// A missing key counts as success and leaves `out` as the caller set it, which is how defaults
// work. On false, `out` may already hold the first one or two numbers, so the caller must give up.
bool ReadVec3(const json& node, const char* key, glm::vec3& out) {
  if (!node.contains(key)) return true;
  const json& j = node[key];
  if (!j.is_array() || j.size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!j[i].is_number()) return false;
    out[static_cast<int>(i)] = j[i].get<float>();
  }
  return true;
}

// Far past any gym (a few tens of metres across, objects a few metres high, the largest scaled
// sixty times): beyond these an object is placed where nothing can see it, or drawn so large
// that it vanishes, and no message says why.
constexpr float kFarthestPosition = 10000.0f;
constexpr float kLargestScale = 1000.0f;

// The bound itself is allowed, and the sign is ignored, so a negative scale passes as long as its
// size is within the limit.
bool Within(const glm::vec3& v, float bound) {
  return std::abs(v.x) <= bound && std::abs(v.y) <= bound && std::abs(v.z) <= bound;
}

std::string OutOfRange(const char* key, float bound) {
  return std::string("\"") + key + "\" must be from " + std::to_string(int(-bound)) + " to " +
         std::to_string(int(bound)) + " on each axis";
}

// Like ReadVec3, a missing key keeps the caller's default. Only true and false are accepted; 0, 1
// or a quoted "true" is an error.
bool ReadFlag(const json& node, const char* key, bool& out) {
  if (!node.contains(key)) return true;
  if (!node[key].is_boolean()) return false;
  out = node[key].get<bool>();
  return true;
}

bool MakeObject(BuildState& state, const json& node, Object* parent, const std::string& where);

// Checks the form of each binding and queues it. Whether the operation and the target exist is
// found out in BindAll, after every object is made.
bool ReadClicks(BuildState& state, const json& list, Button& button, const std::string& where) {
  if (!list.is_array()) return state.Fail(where, "\"onClick\" must be a list of bindings");
  for (const json& binding : list) {
    if (!binding.is_object() || !binding.contains("call") || !binding["call"].is_string() ||
        !binding.contains("target") || !binding["target"].is_string())
      return state.Fail(where, "a click binding needs \"call\" and \"target\" texts");
    int index = 0;
    if (binding.contains("index")) {
      if (!binding["index"].is_number_integer()) return state.Fail(where, "\"index\" must be an integer");
      index = binding["index"].get<int>();
    }
    state.clicks.push_back(PendingClick{&button, binding["call"].get<std::string>(),
                                        binding["target"].get<std::string>(), index, where});
  }
  return true;
}

// Makes the component by its type name, attaches it to the object, then lets it read its own
// fields. It is attached before its fields are checked, so on a fault the half-read component
// stays until the whole build is discarded.
bool MakeComponent(BuildState& state, const json& node, Object& object, const std::string& where) {
  if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
    return state.Fail(where, "a component needs a \"type\"");
  const std::string type = node["type"].get<std::string>();
  std::unique_ptr<Component> made = state.components.Make(type);
  if (!made) return state.Fail(where, "unknown component type \"" + type + "\"");
  Component& component = object.AddComponent(std::move(made));
  const std::string place = where + " > " + type;
  // "type" and "onClick" are named to the reader because this function handles them itself; they
  // are not fields the component describes.
  JsonFieldReader reader(node, place, state.refs, {"type", "onClick"});
  component.Fields(reader);
  // The fault can be asked for only after Fields has run, since that call is what takes the
  // component through its data.
  if (std::string fault = reader.Finish(); !fault.empty()) {
    if (state.error.empty()) state.error = state.file + ": " + fault;
    return false;
  }
  // On any other component the bindings would never be queued, so the key is refused instead of
  // being ignored.
  if (node.contains("onClick")) {
    auto* button = dynamic_cast<Button*>(&component);
    if (!button) return state.Fail(place, "only a Button takes \"onClick\"");
    return ReadClicks(state, node["onClick"], *button, place);
  }
  return true;
}

// "$from" is the template an object was placed from (scene_templates.h), for messages.
const char* const kObjectKeys[] = {"name",     "tag",   "active",     "template", "survive", "position",
                                   "rotation", "scale", "components", "children", "$from"};

// Validates the object's own values before creating anything, then records the object, reads its
// components and goes down into its children. The first failure stops the whole descent.
bool MakeObject(BuildState& state, const json& node, Object* parent, const std::string& where) {
  if (!node.is_object() || !node.contains("name") || !node["name"].is_string())
    return state.Fail(where, "an object needs a \"name\"");
  const std::string name = node["name"].get<std::string>();
  std::string place = "object '" + name + "'";
  if (node.contains("$from") && node["$from"].is_string())
    place += " (from " + node["$from"].get<std::string>() + ")";
  // A misspelt key would otherwise leave its default in force without a word: "postion" would put
  // the object at the origin.
  for (const auto& [key, value] : node.items())
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
      return state.Fail(place, "unknown key \"" + key + "\"");
  // These values apply to every key the object leaves out: active, not a template, not surviving,
  // at the origin, unturned and at scale 1.
  bool active = true, isTemplate = false, survive = false;
  glm::vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
  if (!ReadFlag(node, "active", active) || !ReadFlag(node, "template", isTemplate) ||
      !ReadFlag(node, "survive", survive))
    return state.Fail(place, "\"active\", \"template\" and \"survive\" are true or false");
  if (!ReadVec3(node, "position", position) || !ReadVec3(node, "rotation", rotation) ||
      !ReadVec3(node, "scale", scale))
    return state.Fail(place, "\"position\", \"rotation\" and \"scale\" are [x, y, z]");
  if (!Within(position, kFarthestPosition))
    return state.Fail(place, OutOfRange("position", kFarthestPosition));
  if (!Within(scale, kLargestScale)) return state.Fail(place, OutOfRange("scale", kLargestScale));
  Object& object = isTemplate ? state.world.MakeTemplate(name) : state.world.Create(name, parent);
  // MakeTemplate takes no parent, so a template written among another object's children is
  // attached to it here.
  if (isTemplate && parent) object.SetParent(parent, false);
  if (node.contains("tag")) {
    if (!node["tag"].is_string()) return state.Fail(place, "\"tag\" must be a text");
    object.tag = node["tag"].get<std::string>();
  }
  object.transform.position = position;
  object.transform.rotation = EulerDegrees(rotation);
  object.transform.scale = scale;
  object.SetActive(active);
  if (survive) state.world.KeepAcrossSceneLoads(object);
  // Recorded in both lists together; this is what makes the object findable by name in BindAll and
  // covers it in the later checks.
  state.made.push_back(&object);
  state.madeAt.push_back(state.file + ": " + place);
  if (node.contains("components")) {
    if (!node["components"].is_array()) return state.Fail(place, "\"components\" must be a list");
    for (const json& component : node["components"])
      if (!MakeComponent(state, component, object, place)) return false;
  }
  if (node.contains("children")) {
    if (!node["children"].is_array()) return state.Fail(place, "\"children\" must be a list");
    for (const json& child : node["children"])
      if (!MakeObject(state, child, &object, place)) return false;
  }
  return true;
}

// Loads the included files first, then this file's own objects. The order does not limit
// references, which are bound only after every file is read. A file included twice is loaded
// twice, and its objects are made twice.
bool LoadFile(BuildState& state, const std::filesystem::path& path, int depth) {
  // The scene file is depth 0, so a chain of eight includes below it passes and a ninth fails.
  // This is also what ends a file that includes itself.
  if (depth > 8) return state.Fail(path.string(), "includes nest too deeply");
  json data;
  std::string error;
  if (!ReadJson(path, data, error)) {
    // Stored without Fail, because `state.file` still names the including file here and would put
    // the wrong name in front.
    if (state.error.empty()) state.error = error;
    return false;
  }
  const std::string previous = state.file;
  state.file = path.string();
  if (data.contains("include")) {
    if (!data["include"].is_array()) return state.Fail("include", "must be a list of file names");
    for (const json& name : data["include"]) {
      if (!name.is_string()) return state.Fail("include", "must be a list of file names");
      // An include is found relative to the folder of the file that names it, not the folder of
      // the scene file.
      if (!LoadFile(state, path.parent_path() / name.get<std::string>(), depth + 1)) return false;
      state.file = path.string();
    }
  }
  if (data.contains("objects")) {
    if (!data["objects"].is_array()) return state.Fail("objects", "must be a list");
    for (const json& object : data["objects"]) {
      json placed;
      std::string fault;
      // Turns every "use" in this object and its children into plain objects, so MakeObject never
      // meets that key.
      if (!state.templates.Expand(object, state.file, placed, fault)) {
        if (state.error.empty()) state.error = fault;
        return false;
      }
      if (!MakeObject(state, placed, nullptr, "objects")) return false;
    }
  }
  // Gives the including file its name back for messages. The early returns skip this, since a
  // failure ends the load and its message is already written.
  state.file = previous;
  return true;
}

// Names resolve among the objects this load made, then among objects kept from before.
class NameIndex {
 public:
  // A multimap keeps objects that share a name side by side, so that Resolve can tell a unique
  // name from a repeated one.
  NameIndex(World& world, const std::vector<Object*>& made) : world_(world) {
    for (Object* object : made) byName_.emplace(object->name, object);
  }
  // Empty message on success.
  std::string Resolve(const std::string& path, Object*& out) const {
    // Only the first part of the path is looked up in the index; without a slash that is the whole
    // text.
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    auto [first, last] = byName_.equal_range(head);
    Object* found = nullptr;
    if (first == last) {
      // An object made by this load wins over a kept one of the same name, since the world is
      // asked only when the index has none.
      found = world_.Find(head);
      if (!found) return "no object named '" + head + "'";
    } else if (std::next(first) != last) {
      return "more than one object is named '" + head + "'; name it by its path \"Parent/Child\"";
    } else {
      found = first->second;
    }
    // Goes down one child per slash. For "Gym/Door/Handle" the head is "Gym" and `at` is 3; the
    // next slash is at 8, so the part is "Door"; then no slash is left, the part is "Handle" and
    // the loop ends.
    for (std::size_t at = slash; at != std::string::npos && found;) {
      const std::size_t next = path.find('/', at + 1);
      const std::string part =
          path.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
      Object* child = nullptr;
      for (Object* c : found->Children())
        if (c->name == part) child = c;
      if (!child) return "'" + found->name + "' has no child '" + part + "'";
      found = child;
      at = next;
    }
    out = found;
    return {};
  }

 private:
  World& world_;
  std::multimap<std::string, Object*> byName_;
};

// Runs after all files are read, so a name can refer to any object of the load, whatever the
// order. References are bound before clicks, and the first name that fails stops the load.
bool BindAll(BuildState& state, const ButtonOperations& operations) {
  NameIndex names(state.world, state.made);
  for (PendingRef& ref : state.refs) {
    Object* target = nullptr;
    if (std::string fault = names.Resolve(ref.objectName, target); !fault.empty())
      return state.Fail(ref.where, fault);
    // The object exists, but `bind` did not find the component type the field needs on it.
    if (!ref.bind(target))
      return state.Fail(ref.where, "'" + ref.objectName + "' has no " + ref.typeName + " component");
  }
  for (PendingClick& click : state.clicks) {
    const OperationBinder* binder = operations.Find(click.call);
    if (!binder) return state.Fail(click.where, "no operation \"" + click.call + "\" for a button");
    Object* target = nullptr;
    if (std::string fault = names.Resolve(click.target, target); !fault.empty())
      return state.Fail(click.where, fault);
    ClickAction action = (*binder)(*target, click.index);
    // The operation is known, yet its binder gave back an empty action for this target, so the
    // button would have nothing to run.
    if (!action) return state.Fail(click.where, "'" + click.target + "' cannot run \"" + click.call + "\"");
    click.button->AddListener(std::move(action),
                              click.call + " on '" + click.target + "' index " + std::to_string(click.index));
  }
  return true;
}

// Once every reference is bound, each component's own rules (field_rules.h) must hold.
bool CheckRules(BuildState& state) {
  // Goes by index rather than by object so that `madeAt` can supply the file and object for the
  // message.
  for (std::size_t i = 0; i < state.made.size(); ++i) {
    for (const auto& component : state.made[i]->Components()) {
      if (std::string fault = CheckFieldRules(*component); !fault.empty()) {
        if (state.error.empty()) state.error = state.madeAt[i] + " > " + fault;
        return false;
      }
    }
  }
  return true;
}

// Every mesh, material, sound and sprite a scene names must be declared in assets/.
bool CheckAssets(BuildState& state, const AssetCatalogue* assets) {
  if (!assets) return true;
  if (std::string fault = CheckAssetNames(state.made, state.madeAt, *assets); !fault.empty()) {
    if (state.error.empty()) state.error = fault;
    return false;
  }
  return true;
}

}  // namespace

// The steps are joined with && because each needs the one before: names resolve only once all
// objects exist, and rules are checked only once references are bound. `error` is written only on
// failure.
bool SceneLoader::Load(World& world, const std::filesystem::path& file, std::string& error) const {
  TemplateExpander templates(components_, assetsDir_.empty() ? file.parent_path() : assetsDir_);
  BuildState state{world, components_, templates, {}, {}, {}, {}, file.string(), {}};
  // Nothing of the scene runs before all of it is made, bound and checked.
  const bool built = world.BuildOrDiscard([&](World&) {
    return LoadFile(state, file, 0) && BindAll(state, operations_) && CheckRules(state) &&
           CheckAssets(state, assets_);
  });
  if (!built) error = state.error;
  return built;
}

}  // namespace ih
