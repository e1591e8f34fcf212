#pragma once
// The language chooser of the settings panel: a button per language marks it as the pending
// choice, and the save button makes the pending choice the current language of the
// localization package, which remembers it for later runs. Every translated text follows.

#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace ih {

class Languagechange : public ComponentOf<Languagechange> {
 public:
  static constexpr const char* kTypeName = "Languagechange";
  static constexpr std::string_view kEnglish = "English (United States)";
  static constexpr std::string_view kPortuguese = "Portuguese (Brazil)";
  static constexpr int kEnglishChoice = 0;
  static constexpr int kPortugueseChoice = 1;
  static constexpr int kNoChoice = 5;

  Ref<Object> Eng;  // shown while English is the chosen option
  Ref<Object> Pur;  // shown while Portuguese is the chosen option
  int n = kNoChoice;

  void EngBtn();
  void PurBtn();
  void SaveBtn();
  void SetLanguage(const std::string& LangName);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override { ShowCurrentLanguage(); }

 private:
  void ShowCurrentLanguage();
  void Mark(bool english);
};

}  // namespace ih
