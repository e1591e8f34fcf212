#pragma once
// What the game asks of the application: links, quitting and keeping the screen awake. The
// front end acts on these; a headless run logs them, so scripts can see they happened.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace ih {

class AppServices {
 public:
  static constexpr int kNeverSleep = -1;

  explicit AppServices(Log& log) : log_(&log) {}
  void OpenUrl(std::string_view url);
  void Quit();
  void SetSleepTimeout(int timeout);

  bool QuitRequested() const { return quitRequested_; }
  int SleepTimeout() const { return sleepTimeout_; }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

 private:
  Log* log_;
  bool quitRequested_ = false;
  int sleepTimeout_ = 0;  // the platform's default: the system decides
  std::vector<std::string> openedUrls_;
};

}  // namespace ih
