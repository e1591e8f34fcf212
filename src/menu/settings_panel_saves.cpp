// The settings panel's export and import of the saved game, where the platform offers them.
#include "menu/settings_panel.h"

#include "platform/app/app_services.h"
#include "platform/core/world.h"

namespace ih {

namespace {

void ShowButton(const Ref<Button>& button, bool shown) {
  if (button) button->GetObject().SetActive(shown);
}

}  // namespace

const char* SettingsPanel::ImportTerm(SaveImport result) {
  switch (result) {
    case SaveImport::Imported:
      return "Saved game imported";
    case SaveImport::NotASave:
      return "Import refused: not a saved game";
    case SaveImport::Damaged:
      return "Import refused: damaged";
    case SaveImport::Unreadable:
    case SaveImport::Unavailable:
      return "Import refused: unreadable";
    case SaveImport::Cancelled:
      break;
  }
  return "";
}

void SettingsPanel::ShowSavedGameButtons() {
  const AppServices& app = GetWorld().App();
  ShowButton(SavedGame.OpenBtn, app.CanExportSave() || app.CanImportSave());
  ShowButton(SavedGame.ExportBtn, app.CanExportSave());
  ShowButton(SavedGame.ImportBtn, app.CanImportSave());
}

void SettingsPanel::Tell(const char* term) {
  if (*term == '\0') return;
  if (SavedGame.MessageText) SavedGame.MessageText->SetTerm(term);
  if (SavedGame.Message) SavedGame.Message->SetActive(true);
}

void SettingsPanel::ExportSaveBtn() {
  AppServices& app = GetWorld().App();
  if (!app.CanExportSave()) return;
  Tell(app.ExportSave() ? "Saved game exported" : "Saved game not exported");
}

void SettingsPanel::ImportSaveBtn() {
  AppServices& app = GetWorld().App();
  if (!app.CanImportSave()) return;
  // The player may leave the panel, or the scene, before choosing: the answer then finds no one.
  const Ref<SettingsPanel> self(this);
  app.ImportSave([self](SaveImport result) {
    if (SettingsPanel* panel = self.Get()) panel->Tell(ImportTerm(result));
  });
}

}  // namespace ih
