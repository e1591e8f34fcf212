#pragma once
// The menu scene: continue the saved game or start a new one, settings, rating, quitting.

#include <string>

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace ih {

class MenuManager : public ComponentOf<MenuManager> {
 public:
  static constexpr const char* kTypeName = "MenuManager";
  Ref<Object> LoadingPanels;
  Ref<Object> SettingPanel;
  Ref<Button> ContinueBtn;
  std::string _RateUs;
  int firstInstall = 0;

  // The one operation of every menu button; the scene passes each button's number.
  void ClickBtn(int index);
  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;

 private:
  void StartNewGame();
};

// Opens a link to another game of ours from the cross-promotion button.
class Crosspromoscr : public ComponentOf<Crosspromoscr> {
 public:
  static constexpr const char* kTypeName = "Crosspromoscr";
  std::string GameLink;

  void CPButtonClick();
  void Fields(FieldVisitor& v) override {
    v.Visit("GameLink", GameLink);
    v.Rule(rules::NotEmpty());
  }
};

}  // namespace ih
