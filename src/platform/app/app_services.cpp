/*
 * Keeps the game's requests as plain state to be read back, logs links and quits, and forwards
 * saved-game moves to the transfer, if one is set.
 */
#include "platform/app/app_services.h"

#include <algorithm>
#include <utility>

namespace ih {

void AppServices::OpenUrl(std::string_view url) {
  openedUrls_.emplace_back(url);
  log_->Line("Open URL: " + std::string(url));
}

void AppServices::Quit() {
  quitRequested_ = true;
  log_->Line("Quit");
}

bool AppServices::ExportSave() {
  return saveTransfer_ && saveTransfer_->ExportSave();
}

void AppServices::ImportSave(std::function<void(SaveImport)> done) {
  // With no transfer, `done` runs before this returns; an empty one is skipped, since calling it
  // would throw.
  if (saveTransfer_)
    saveTransfer_->ImportSave(std::move(done));
  else if (done)
    done(SaveImport::Unavailable);
}

void AppServices::SetSleepTimeout(int timeout) {
  sleepTimeout_ = timeout;
}

void AppServices::SetSoundVolume(float volume) {
  // The negated test turns NaN away as well.
  if (!(volume >= 0.0f)) volume = 0.0f;
  soundVolume_ = std::min(volume, 1.0f);
}

void AppServices::SetUiScale(float scale) {
  // Zero, negatives, NaN and anything from 100 up leave the previous scale in place.
  if (scale > 0.0f && scale < 100.0f) uiScale_ = scale;
}

}  // namespace ih
