#pragma once
// What the game asks of the application: links, quitting, keeping the screen awake, the
// player's sound volume, UI scale and 3D detail, and moving the saved game out and in as a file
// where the platform can. The front end acts on these; a headless run
// logs the links and the quit, so scripts can see they happened.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/save_transfer.h"
#include "platform/core/log.h"

namespace ih {

// How finely the front end draws the 3D scene: at the window's every pixel (high), at fewer
// (medium, low), or as the window's size allows (automatic). The UI is drawn sharp at any.
enum class SceneDetail { Automatic, High, Medium, Low };

class AppServices {
 public:
  static constexpr int kNeverSleep = -1;

  explicit AppServices(Log& log) : log_(&log) {}
  void OpenUrl(std::string_view url);
  void Quit();
  void SetSleepTimeout(int timeout);
  // The loudness of every sound, 0 (silent) to 1 (as recorded); outside values are clamped.
  void SetSoundVolume(float volume);
  // How much larger than its standard size the front end draws the game's UI (1 is standard).
  // Any value above 0 is kept; the front end decides how far it can honour it.
  void SetUiScale(float scale);
  void SetSceneDetail(SceneDetail detail) { sceneDetail_ = detail; }
  // The platform's way to move the saved game as a file; null (the default) where it has none.
  // It must outlive its use here.
  void SetSaveTransfer(SaveTransfer* transfer) { saveTransfer_ = transfer; }
  bool CanExportSave() const { return saveTransfer_ != nullptr; }
  bool CanImportSave() const { return saveTransfer_ != nullptr; }
  // False where the platform cannot export, or the file could not be written.
  bool ExportSave();
  // `done` hears how it went; at once with Unavailable where the platform cannot import.
  void ImportSave(std::function<void(SaveImport)> done);

  bool QuitRequested() const { return quitRequested_; }
  int SleepTimeout() const { return sleepTimeout_; }
  float SoundVolume() const { return soundVolume_; }
  float UiScale() const { return uiScale_; }
  SceneDetail GetSceneDetail() const { return sceneDetail_; }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

 private:
  Log* log_;
  bool quitRequested_ = false;
  int sleepTimeout_ = 0;  // the platform's default: the system decides
  float soundVolume_ = 1.0f;
  float uiScale_ = 1.0f;
  SceneDetail sceneDetail_ = SceneDetail::Automatic;
  SaveTransfer* saveTransfer_ = nullptr;
  std::vector<std::string> openedUrls_;
};

}  // namespace ih
