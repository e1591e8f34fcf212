#include "menu/languagechange.h"

#include "core/ui_button.h"
#include "platform/core/world.h"
#include "platform/i18n/localization.h"

namespace ih {

void Languagechange::EngBtn() {
  n = kEnglishChoice;
  Mark(true);
}

void Languagechange::PurBtn() {
  n = kPortugueseChoice;
  Mark(false);
}

void Languagechange::SaveBtn() {
  if (n == kPortugueseChoice) {
    SetLanguage(std::string(kPortuguese));
  } else if (n == kEnglishChoice) {
    SetLanguage(std::string(kEnglish));
  } else {
    GetWorld().GetLog().Line("Nothing..");
  }
  n = kNoChoice;
}

void Languagechange::SetLanguage(const std::string& LangName) {
  Localization* localization = GetWorld().GetLocalization();
  if (!localization || !localization->HasLanguage(LangName, true, true)) {
    GetWorld().GetLog().Line("Not Has this Language");
    // The language did not change, so the markers must not keep claiming that it did.
    ShowCurrentLanguage();
    return;
  }
  localization->SetCurrentLanguage(LangName, true);
  GetWorld().GetLog().Line(localization->CurrentLanguage());
}

void Languagechange::ShowCurrentLanguage() {
  const Localization* localization = GetWorld().GetLocalization();
  // Any language other than English, a device language the package picked included, marks
  // Portuguese, the game's other language.
  Mark(localization && localization->CurrentLanguage() == kEnglish);
}

void Languagechange::Mark(bool english) {
  SetShown(Eng, english);
  SetShown(Pur, !english);
}

void Languagechange::Fields(FieldVisitor& v) {
  v.Visit("Eng", Eng);
  v.Visit("Pur", Pur);
  v.Visit("n", n);
}

}  // namespace ih
