/*
 * Keeps the translation tables and the index of the current one, and looks up texts there. Loading
 * replaces the tables and then picks a language: the one in use before, else whatever
 * StartLanguage finds. Names are resolved by Find, and each switch ends in MakeCurrent, which
 * raises the revision. The current language is held as an index into tables_, so it has to be
 * chosen anew whenever the tables are replaced.
 */
#include "platform/i18n/localization.h"

#include "platform/i18n/device_locale.h"
#include "platform/i18n/language_name.h"
#include "platform/i18n/translation_loader.h"

namespace ih {

namespace {

// The getters return references, so their empty answer needs an object that outlives the call.
const std::string kNoText;

}  // namespace

Localization::Localization(SettingsStore& store, Log& log) : store_(store), log_(log) {}

bool Localization::LoadTables(const std::filesystem::path& i18nDir, std::string& error) {
  TranslationTables loaded;
  if (!LoadTranslationTables(i18nDir, loaded, error)) {
    log_.Line("Localization: " + error);
    return false;
  }
  UseTables(std::move(loaded));
  return true;
}

void Localization::UseTables(TranslationTables loaded) {
  // A reload keeps the language the player is reading when the new tables still offer it.
  const std::string previous = current_ ? tables_[*current_].name : std::string();
  // The old index may mean another language in the new list, or lie past its end, so only the name
  // copied above carries over.
  tables_ = std::move(loaded);
  current_.reset();
  // Only the exact name is kept. If it is gone, StartLanguage decides, starting from the
  // remembered language.
  const auto kept = previous.empty() ? std::nullopt : Find(previous, false, true);
  MakeCurrent(kept ? *kept : StartLanguage());
}

const std::string& Localization::CurrentLanguage() const {
  return current_ ? tables_[*current_].name : kNoText;
}

const std::string& Localization::CurrentLanguageCode() const {
  return current_ ? tables_[*current_].code : kNoText;
}

bool Localization::HasLanguage(std::string_view name, bool matchDifferentRegion, bool skipDisabled) const {
  return Find(name, matchDifferentRegion, skipDisabled).has_value();
}

bool Localization::SetCurrentLanguage(std::string_view name, bool remember) {
  const auto found = Find(name, true, true);
  if (!found) {
    log_.Line("Localization: no language \"" + std::string(name) + "\"");
    return false;
  }
  // Written even when the language does not change: the store may have been emptied since.
  if (remember) store_.SetString(kLanguageKey, tables_[*found].name);
  // Choosing the current language again leaves the revision alone, so widgets have no reason to
  // ask for their texts again.
  if (found != current_) MakeCurrent(*found);
  return true;
}

std::string Localization::Text(std::string_view term) {
  if (current_) {
    const auto& texts = tables_[*current_].texts;
    const auto found = texts.find(term);
    if (found != texts.end()) return found->second;
  }
  // The set is not cleared when the language changes, so a term missing from two languages is
  // logged for the first one only.
  if (loggedMissing_.insert(std::string(term)).second) log_.Line("Missing translation: " + std::string(term));
  return std::string(term);
}

std::vector<std::string> Localization::Terms(std::string_view language) const {
  std::vector<std::string> terms;
  // Disabled languages are listed too, but a name that differs only in its region is not accepted.
  const auto found = Find(language, false, false);
  if (!found) return terms;
  for (const auto& entry : tables_[*found].texts) terms.push_back(entry.first);
  return terms;
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> names;
  for (const TranslationTable& table : tables_) names.push_back(table.name);
  return names;
}

// The index returned holds only until tables_ is replaced. In the second pass the listing order
// decides between several regions of one language.
std::optional<std::size_t> Localization::Find(std::string_view name, bool matchDifferentRegion,
                                              bool skipDisabled) const {
  const auto offered = [&](const TranslationTable& table) { return table.enabled || !skipDisabled; };
  // An exact name always wins over an earlier listed language that only shares the language part.
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (offered(tables_[i]) && tables_[i].name == name) return i;
  }
  if (!matchDifferentRegion) return std::nullopt;
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (offered(tables_[i]) && SameLanguagePart(tables_[i].name, name)) return i;
  }
  return std::nullopt;
}

// The choice is not written to the store, so a language taken from the device can differ at the
// next load if the device's locales have changed.
std::size_t Localization::StartLanguage() const {
  if (store_.HasKey(kLanguageKey)) {
    const std::string remembered = store_.GetString(kLanguageKey);
    if (const auto found = Find(remembered, true, true)) return *found;
    // The stored name stays as it is, so it counts again once the tables offer it.
    log_.Line("Localization: remembered language \"" + remembered + "\" is not on offer");
  }
  if (const auto device = DeviceLanguage()) return *device;
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (tables_[i].enabled) return i;
  }
  return 0;  // Unreachable: the loader refuses a list without an enabled language.
}

std::optional<std::size_t> Localization::DeviceLanguage() const {
  // Table codes pass through LocaleCode as well, so "pt_br" in a table equals "pt-BR" from the
  // device. A table code that gives "" matches nothing, because the code asked for is not empty.
  const auto pick = [&](const std::string& code, bool sameLanguageOnly) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < tables_.size(); ++i) {
      const std::string tableCode = LocaleCode(tables_[i].code);
      const bool match =
          sameLanguageOnly ? LanguageOfCode(tableCode) == LanguageOfCode(code) : tableCode == code;
      if (tables_[i].enabled && match) return i;
    }
    return std::nullopt;
  };
  // With tables "fr-FR" and "pt-BR" and a device asking for "pt-PT" then "fr-FR", the first locale
  // already settles on "pt-BR" and French is not tried.
  for (const std::string& locale : deviceLocales_) {
    const std::string code = LocaleCode(locale);
    if (code.empty()) continue;
    // The same code wins; else the same language of another region beats the next locale.
    std::optional<std::size_t> found = pick(code, false);
    if (!found) found = pick(code, true);
    if (found) {
      log_.Line("Localization: the device asks for " + locale);
      return found;
    }
  }
  return std::nullopt;
}

// The index must be within tables_. The revision rises even for the same index, since a reload may
// bring new texts under it.
void Localization::MakeCurrent(std::size_t index) {
  current_ = index;
  ++revision_;
  log_.Line("Localization: current language " + tables_[index].name);
}

}  // namespace ih
