#pragma once
// The settings panel of the menu and of the pause panel: the language chooser (Languagechange,
// on the same panel), the sound volume, the look sensitivity, the UI scale and the 3D detail.
// Each value has a down and an up button, a text and (but the detail) a bar; a press applies the new value at
// once and keeps it for later runs. The up or down button of a value at its end of the range is not
// pressable.
//
// Where the platform keeps the saved game out of the player's reach (a browser), two more
// buttons export it as a file and import one; elsewhere they stay hidden. What came of it is
// told in a message panel of its own.
//
// In the game the look sensitivity shown is the player's own, as the game last set it (a wipe
// gives it back at 2). While a wipe holds the look still, a change is only stored: the wipe's
// end gives the look back at 2, as it always does, and the next start applies the stored value.

#include <string>

#include "platform/app/save_transfer.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ih {

// One value's widgets.
struct SettingRow {
  Ref<Text> Value;
  Ref<Image> Bar;
  Ref<Button> DownBtn;
  Ref<Button> UpBtn;

  void Fields(FieldVisitor& v) {
    v.Visit("Value", Value);
    v.Visit("Bar", Bar);
    v.Visit("DownBtn", DownBtn);
    v.Visit("UpBtn", UpBtn);
  }
};

// A choice between named steps: the step's name between the buttons, no bar.
struct ChoiceRow {
  Ref<Text> Value;
  Ref<Button> DownBtn;
  Ref<Button> UpBtn;

  void Fields(FieldVisitor& v) {
    v.Visit("Value", Value);
    v.Visit("DownBtn", DownBtn);
    v.Visit("UpBtn", UpBtn);
  }
};

// The saved game's export and import: the two buttons and the message that says how it went.
struct SavedGameRow {
  // Opens the saved game's own dialog, which holds the two buttons below: the settings panel has
  // no room for a sixth row on a phone held sideways.
  Ref<Button> OpenBtn;
  Ref<Button> ExportBtn;
  Ref<Button> ImportBtn;
  Ref<Object> Message;
  Ref<LocalizedText> MessageText;

  void Fields(FieldVisitor& v) {
    v.Visit("OpenBtn", OpenBtn);
    v.Visit("ExportBtn", ExportBtn);
    v.Visit("ImportBtn", ImportBtn);
    v.Visit("Message", Message);
    v.Visit("MessageText", MessageText);
  }
};

class SettingsPanel : public ComponentOf<SettingsPanel> {
 public:
  static constexpr const char* kTypeName = "SettingsPanel";
  // The term whose text is the current language's decimal mark ("." or ",").
  static constexpr const char* kDecimalSeparatorTerm = "Decimal separator";
  SettingRow Volume;
  SettingRow Sensitivity;
  SettingRow UiScale;
  ChoiceRow SceneDetail;
  SavedGameRow SavedGame;

  // A negative index steps the value down, a positive one up.
  void VolumeBtn(int direction);
  void SensitivityBtn(int direction);
  void UiScaleBtn(int direction);
  // Up goes from low through medium and high to automatic.
  void SceneDetailBtn(int direction);
  // Hands the saved game to the player as a file, and says whether it could.
  void ExportSaveBtn();
  // Asks the player for a saved game to play on; says why one is refused, and that the game
  // starts again on one that is taken.
  void ImportSaveBtn();

  // The term the message shows for an import's result; empty when there is nothing to say.
  static const char* ImportTerm(SaveImport result);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override { Refresh(); }
  // A language saved while the panel is open changes how numbers are written.
  void OnFrame() override;

 private:
  float ShownLook() const;
  void Refresh();
  void ShowSavedGameButtons();
  void Tell(const char* term);
  std::string DecimalSeparator() const;
  int shownRevision_ = -1;
};

}  // namespace ih
