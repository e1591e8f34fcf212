/*
 * Turns an i18n folder into translation tables in two passes. The first reads languages.json into
 * tables that have their names and flags but no texts; the second opens the file each table names
 * and fills in its terms. The helpers report failure by returning false with a message, and the
 * callers put the file path and list position in front of it.
 */
#include "platform/i18n/translation_loader.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/json_file.h"

namespace ih {

namespace {

using nlohmann::json;

// A bare file name, so that a listed table is always a file of the i18n folder itself.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The colon rules out drive prefixes such as "C:x.json", which hold no slash. The NUL needs its
  // own search, since the character list ends at its first NUL.
  return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

bool ReadTextField(const json& entry, const char* field, std::string& out, std::string& problem) {
  const auto found = entry.find(field);
  // The order matters: the iterator is tested before it is dereferenced, and get_ref throws on a
  // value that is not a string.
  if (found == entry.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
    problem = std::string("\"") + field + "\" must be a non-empty text";
    return false;
  }
  out = found->get<std::string>();
  return true;
}

bool ReadListEntry(const json& entry, TranslationTable& table, std::string& problem) {
  // Without this check a bare string or number would be reported as lacking "name".
  if (!entry.is_object()) {
    problem = std::string("must be an object, found ") + entry.type_name();
    return false;
  }
  if (!ReadTextField(entry, "name", table.name, problem) ||
      !ReadTextField(entry, "code", table.code, problem) ||
      !ReadTextField(entry, "file", table.file, problem)) {
    return false;
  }
  if (!IsPlainFileName(table.file)) {
    problem = "\"file\" must be a file name inside the i18n folder, found \"" + table.file + "\"";
    return false;
  }
  // A missing "enabled" keeps the default of true, but an explicit null is refused.
  const auto enabled = entry.find("enabled");
  if (enabled != entry.end()) {
    if (!enabled->is_boolean()) {
      problem = "\"enabled\" must be true or false";
      return false;
    }
    table.enabled = enabled->get<bool>();
  }
  return true;
}

bool ReadLanguageList(const std::filesystem::path& path, TranslationTables& tables, std::string& error) {
  json list;
  if (!ReadJsonFile(path, list, error)) return false;
  const auto fail = [&](const std::string& problem) {
    error = path.string() + ": " + problem;
    return false;
  };
  if (!list.is_array() || list.empty()) return fail("must be a non-empty list of languages");
  std::set<std::string> names;
  bool anyEnabled = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    TranslationTable table;
    std::string problem;
    // Counted from 1 for the reader, so list[0] is "language 1".
    const std::string where = "language " + std::to_string(i + 1) + ": ";
    if (!ReadListEntry(list[i], table, problem)) return fail(where + problem);
    if (!names.insert(table.name).second) return fail(where + "\"" + table.name + "\" is listed twice");
    anyEnabled = anyEnabled || table.enabled;
    // The move empties the table, so its name and flag are read before it.
    tables.push_back(std::move(table));
  }
  if (!anyEnabled) return fail("no language is enabled");
  return true;
}

bool ReadTermTable(const std::filesystem::path& path, TranslationTable& table, std::string& error) {
  json terms;
  if (!ReadJsonFile(path, terms, error)) return false;
  if (!terms.is_object()) {
    error = path.string() + ": must be an object of term -> text, found " + terms.type_name();
    return false;
  }
  for (const auto& [term, text] : terms.items()) {
    if (!text.is_string()) {
      error = path.string() + ": term \"" + term + "\" must map to a text, found " + text.type_name();
      return false;
    }
    // An empty text is accepted here, unlike the list's fields.
    table.texts.emplace(term, text.get<std::string>());
  }
  return true;
}

}  // namespace

bool LoadTranslationTables(const std::filesystem::path& i18nDir, TranslationTables& tables,
                           std::string& error) {
  TranslationTables loaded;
  if (!ReadLanguageList(i18nDir / "languages.json", loaded, error)) return false;
  // Disabled languages are read too, so a bad file of theirs also fails the load.
  for (TranslationTable& table : loaded) {
    if (!ReadTermTable(i18nDir / table.file, table, error)) return false;
  }
  tables = std::move(loaded);
  return true;
}

}  // namespace ih
