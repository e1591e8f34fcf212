#pragma once
// One life of the kill campaign, in a child process: open the store the last life left, go on
// with the saved game or start a new one, and play the scripted game round after round until
// the campaign kills it. It never returns; it ends itself only on a failure, after an "E" record.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>

namespace ih::campaign {

struct LifeOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  int life = 0;
  std::uint32_t seed = 1;
  int logFd = -1;    // the campaign log, open for appending
  pid_t parent = 0;  // the campaign's process
};

// Exit codes of a life that ended itself.
inline constexpr int kLifeFailed = 3;

[[noreturn]] void LiveUntilKilled(const LifeOptions& options);

}  // namespace ih::campaign
