#pragma once
// Reads the translation tables from an i18n folder:
//   languages.json  [{"name": "English (United States)", "code": "en-US", "file": "en-US.json"}, ...]
//                   with an optional "enabled": false per language;
//   <file>          one JSON object per language, term -> text.
// Table files are named by plain file names inside the folder, so the list cannot reach other files.

#include <filesystem>
#include <string>

#include "platform/i18n/translation_table.h"

namespace ih {

// On success fills `tables` and returns true. Otherwise leaves `tables` untouched and sets `error`
// to a message that names the file and what is wrong with it.
bool LoadTranslationTables(const std::filesystem::path& i18nDir, TranslationTables& tables,
                           std::string& error);

}  // namespace ih
