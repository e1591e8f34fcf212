// The translation loader: any languages.json and tables either load, with every listed language
// usable, or are refused with a message naming the file, leaving the package as it was.

#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "platform/core/log.h"
#include "platform/i18n/localization.h"
#include "platform/settings/memory_settings_store.h"

namespace ih::fuzz {
namespace {

constexpr const char* kFiles[] = {"languages.json", "en-US.json", "pt-BR.json"};

std::string UseEveryLanguage(Localization& localization, const std::vector<std::string>& terms) {
  for (const std::string& language : localization.Languages()) {
    if (localization.HasLanguage(language, false, true) && !localization.SetCurrentLanguage(language))
      return "the offered language \"" + language + "\" cannot be chosen";
    for (const std::string& term : terms) localization.Text(term);
    localization.Terms(language);
  }
  if (localization.CurrentLanguage().empty()) return "tables loaded without a current language";
  return {};
}

}  // namespace

std::string FuzzTranslationLoader(FuzzInput input) {
  const std::filesystem::path folder = ScratchFolder() / "i18n";
  std::filesystem::create_directories(folder);
  const std::vector<std::string> parts = SplitAtZeros(AsText(input));
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    std::error_code ec;
    std::filesystem::remove(folder / kFiles[i], ec);
    if (i < parts.size()) WriteFile(folder / kFiles[i], parts[i]);
  }
  MemorySettingsStore store;
  Log log;
  Localization localization(store, log);
  std::string error;
  if (!localization.LoadTables(folder, error)) {
    if (error.find(folder.string()) == std::string::npos) return "a refusal that names no file: " + error;
    if (localization.IsLoaded()) return "refused tables were loaded";
    return {};
  }
  // Terms taken from the input itself, so that some of them are in the tables.
  std::vector<std::string> terms = {"", "Loading", "Clean your shop"};
  for (std::size_t i = 1; i < parts.size(); ++i) terms.push_back(parts[i].substr(0, 16));
  if (std::string problem = UseEveryLanguage(localization, terms); !problem.empty()) return problem;
  localization.SetCurrentLanguage("English (United Kingdom)");
  return {};
}

}  // namespace ih::fuzz
