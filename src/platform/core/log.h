#pragma once
// The engine log: plain text lines, kept for scripts' `expect log` and echoed when asked.

#include <string>
#include <string_view>
#include <vector>

namespace ih {

class Log {
 public:
  void Line(std::string_view text);
  bool Contains(std::string_view text) const;
  const std::vector<std::string>& Lines() const { return lines_; }
  // Headless runs and the desktop echo every line to standard output; tests keep quiet.
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace ih
