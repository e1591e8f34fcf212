#pragma once
// Samples of a long headless run, so that a soak shows whether anything grows: every given
// stretch of game time (a game hour by default) one line with the sample's number, the game
// time, the frame, the number of objects in the world and the process's resident memory:
//
//   sample 1 time 3600.0 frame 216000 objects 912 resident_kb 181236
//
// scripts/soak_samples.sh reads them and compares the first with the last.

#include <optional>
#include <ostream>

#include "platform/core/world.h"

namespace ih {

// The process's resident memory in kilobytes; nothing where the system does not say.
std::optional<long long> ResidentKilobytes();

class RunSampler {
 public:
  RunSampler(std::ostream& out, double everySeconds) : out_(out), every_(everySeconds) {}

  // Call after every frame; writes a line for each interval the game time has passed.
  void AfterFrame(const World& world);
  int Written() const { return written_; }

 private:
  std::ostream& out_;
  double every_;
  int written_ = 0;
};

}  // namespace ih
