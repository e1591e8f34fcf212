#include "platform/app/app_services.h"

namespace ih {

void AppServices::OpenUrl(std::string_view url) {
  openedUrls_.emplace_back(url);
  log_->Line("Open URL: " + std::string(url));
}

void AppServices::Quit() {
  quitRequested_ = true;
  log_->Line("Quit");
}

void AppServices::SetSleepTimeout(int timeout) {
  sleepTimeout_ = timeout;
}

}  // namespace ih
