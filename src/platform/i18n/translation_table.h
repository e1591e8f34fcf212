#pragma once
// One language's translation table as read from assets/i18n/, and the set of them in listing order.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ih {

struct TranslationTable {
  std::string name;  // "English (United States)", as the game passes it
  std::string code;  // "en-US"
  std::string file;  // the table's file name inside the i18n folder
  // A disabled language stays loaded but is not offered and is never picked as the start language.
  bool enabled = true;
  std::map<std::string, std::string, std::less<>> texts;  // term -> text
};

// In the order languages.json lists them; the first enabled one is the start language.
using TranslationTables = std::vector<TranslationTable>;

}  // namespace ih
