#include "app/run_samples.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace ih {

std::optional<long long> ResidentKilobytes() {
  // statm gives the sizes in pages: the whole program, then what is resident.
  std::ifstream statm("/proc/self/statm");
  long long size = 0;
  long long resident = 0;
  if (!(statm >> size >> resident)) return std::nullopt;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return std::nullopt;
  return resident * (page / 1024);
}

void RunSampler::AfterFrame(const World& world) {
  const double time = world.GetTime().UnscaledTime();
  // A frame longer than the interval writes one line for each interval it passed, so the
  // numbers always count intervals.
  while (time >= every_ * (written_ + 1)) {
    ++written_;
    char line[160];
    std::snprintf(line, sizeof line, "sample %d time %.1f frame %lld objects %zu resident_kb %lld\n",
                  written_, time, world.GetTime().FrameCount(), world.Objects().size(),
                  ResidentKilobytes().value_or(-1));
    out_ << line << std::flush;
  }
}

}  // namespace ih
