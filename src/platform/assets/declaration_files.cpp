/*
 * Walks one named section of a parsed declaration file and hands each record in it to a callback,
 * stopping at the first fault.
 */
#include "platform/assets/declaration_files.h"

#include <algorithm>

namespace ih::declarations {

using nlohmann::json;

bool ForEachDeclaration(const json& root, const char* section, const char* kind, DeclarationErrors& errors,
                        const ReadOne& read, std::initializer_list<const char*> otherKeys) {
  if (!IsRecord(root, "", errors)) return false;
  // Unknown keys are looked for before the section itself, so a misspelt section is reported by
  // the name it was given and not as missing.
  for (const auto& [key, value] : root.items())
    if (key != section && std::find(otherKeys.begin(), otherKeys.end(), key) == otherKeys.end())
      return errors.Fail("", "unknown key \"" + key + "\"");
  if (!root.contains(section)) return errors.Fail("", std::string("needs \"") + section + "\"");
  const json& all = root[section];
  if (!IsRecord(all, section, errors)) return false;
  for (const auto& [name, node] : all.items()) {
    const std::string where = std::string(kind) + " '" + name + "'";
    if (!IsRecord(node, where, errors)) return false;
    DeclarationFields fields(node, where, errors);
    // Done() must follow the callback, since a key not read by then counts as unknown.
    if (!read(name, fields) || !fields.Done()) return false;
  }
  return true;
}

}  // namespace ih::declarations
