// input.json: the named actions and the keys bound to each.
#include "platform/assets/declaration_files.h"
#include "platform/input/key_names.h"

namespace ih::declarations {

namespace {

bool ReadAction(DeclarationFields& fields, InputAction& action) {
  if (!fields.Texts("keys", action.keys, true)) return false;
  // An empty list needs its own check, since the loop below would accept it without looking at a
  // single key.
  if (action.keys.empty()) return fields.Fail("\"keys\": expected at least one key");
  for (const std::string& key : action.keys)
    if (!IsKeyName(key)) return fields.Fail("\"keys\": no key named \"" + key + "\"");
  return true;
}

}  // namespace

bool ReadInput(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out) {
  return ForEachDeclaration(root, "actions", "action", errors,
                            [&](const std::string& name, DeclarationFields& fields) {
                              // The action's entry is made in the catalogue before its keys are
                              // checked, so a false return can leave a half-filled one behind.
                              return ReadAction(fields, out.actions[name]);
                            });
}

}  // namespace ih::declarations
