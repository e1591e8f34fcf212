#pragma once
// The localization package: the current language, the languages on offer, and the text of a term in
// the current language. Text widgets compare Revision() with the one they last drew to know when to
// ask again.
//
// The current language is remembered in the settings store under kLanguageKey. At load the package
// starts in the remembered language when it is still on offer; else in the first language the
// device prefers that is on offer (the same code, or else the same language in another region);
// else in the first enabled one.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/i18n/translation_table.h"
#include "platform/settings/settings_store.h"

namespace ih {

class Localization {
 public:
  static constexpr std::string_view kLanguageKey = "ih.language";

  // Both must outlive the package; the world owns all three.
  Localization(SettingsStore& store, Log& log);

  // The device's preferred locales, most wanted first ("pt_BR.UTF-8", "pt-BR", "pt"); read by the
  // next LoadTables when no language is remembered.
  void SetDeviceLanguages(std::vector<std::string> locales) { deviceLocales_ = std::move(locales); }

  // Reads languages.json and every table it lists. On failure nothing changes and `error` names the
  // file and what is wrong with it.
  bool LoadTables(const std::filesystem::path& i18nDir, std::string& error);
  // The same with tables already read (LoadTranslationTables), for a program that starts many
  // sessions over the same files and reads them once.
  void UseTables(TranslationTables tables);
  bool IsLoaded() const { return !tables_.empty(); }

  // Empty until tables are loaded.
  const std::string& CurrentLanguage() const;
  const std::string& CurrentLanguageCode() const;

  // With matchDifferentRegion, "English (United Kingdom)" finds "English (United States)" when no
  // listed language has that exact name. With skipDisabled, disabled languages are not found.
  bool HasLanguage(std::string_view name, bool matchDifferentRegion = true, bool skipDisabled = true) const;

  // Switches to the enabled language that HasLanguage(name) finds, so the current language is the
  // listed name, not the one asked for. With `remember` it is also the language of later runs.
  // Returns false, logs and changes nothing when no such language is on offer.
  bool SetCurrentLanguage(std::string_view name, bool remember = true);

  // The current language's text for the term; the term itself when it has none, logged once per term.
  std::string Text(std::string_view term);

  // Rises whenever the texts that Text() gives may have changed (a new current language or new tables).
  int Revision() const { return revision_; }

  // The terms of the language with exactly this name, sorted; empty for a name not listed.
  std::vector<std::string> Terms(std::string_view language) const;
  std::vector<std::string> Languages() const;
  const TranslationTables& Tables() const { return tables_; }

 private:
  std::optional<std::size_t> Find(std::string_view name, bool matchDifferentRegion, bool skipDisabled) const;
  std::size_t StartLanguage() const;
  std::optional<std::size_t> DeviceLanguage() const;
  void MakeCurrent(std::size_t index);

  SettingsStore& store_;
  Log& log_;
  TranslationTables tables_;
  std::optional<std::size_t> current_;
  std::set<std::string, std::less<>> loggedMissing_;
  std::vector<std::string> deviceLocales_;
  int revision_ = 0;
};

}  // namespace ih
