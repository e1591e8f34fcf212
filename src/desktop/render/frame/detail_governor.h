#pragma once
// Automatic 3D detail in play, beyond its cap on pixels: while frames run long, the scene is
// drawn a step smaller, and once they have run short for a while, a step larger again. The UI
// stays at the window's pixels throughout, so only the 3D view softens.
//
// A step taken back up that had to be given up again waits twice as long before the next try, so
// a machine that keeps up with a step only just does not see the view pump between two sizes.
// Frames of a scene load or of the window held in the background are not frames of play and
// count for nothing.

#include <array>
#include <cstddef>
#include <vector>

namespace ih::desktop {

class DetailGovernor {
 public:
  // The shares of the automatic scale each step draws at, largest first.
  static constexpr std::array<float, 4> kShares{1.0f, 0.85f, 0.7f, 0.5f};
  // Frames run long past this (under 45 a second), short under this (a 60 Hz display's pace,
  // with room for its jitter).
  static constexpr double kLong = 1.0 / 45.0;
  static constexpr double kShort = 1.0 / 55.0;
  // Frames judged together, and the frames of short ones before the first try at a larger step.
  static constexpr std::size_t kJudged = 30;
  static constexpr std::size_t kFirstWait = 300;
  // Longer than this, a frame is a hitch (a load, the window in the background), not play.
  static constexpr double kHitch = 0.25;

  // One frame of play took `seconds` from one picture shown to the next.
  void Frame(double seconds);
  // The share of the automatic scale to draw the scene at now.
  float Share() const { return kShares[step_]; }

 private:
  void Judge(double median);

  std::vector<double> frames_;  // of the frames being judged
  std::size_t step_ = 0;
  std::size_t shortFrames_ = 0;  // frames of short ones in a row at this step
  std::size_t heldFrames_ = 0;   // frames at this step without a long batch
  std::size_t wait_ = kFirstWait;
  bool cameUp_ = false;  // this step was taken on the way back up and has not held yet
};

}  // namespace ih::desktop
