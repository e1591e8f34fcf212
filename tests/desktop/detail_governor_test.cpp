// Automatic detail in play: a step smaller while frames run long, a step larger once they have
// run short for a while, never pumping between two sizes a machine only just keeps up with.
#include "desktop/render/frame/detail_governor.h"

#include <gtest/gtest.h>

#include <vector>

namespace ih::desktop {
namespace {

constexpr double kFast = 1.0 / 60.0;
constexpr double kSlow = 1.0 / 30.0;

struct FrameRun {
  double seconds;
  int frames;
};

struct GovernorCase {
  const char* name;
  std::vector<FrameRun> runs;
  float share;
};

const GovernorCase kCases[] = {
    {"FramesThatKeepUpKeepEveryPixel", {{kFast, 2000}}, 1.0f},
    {"ABatchOfLongFramesTakesOneStep", {{kSlow, 30}}, 0.85f},
    {"LongFramesGoOnDownToTheLastStepAndNoFurther", {{kSlow, 300}}, 0.5f},
    {"OneSlowFrameInABatchIsNoTrend", {{kFast, 14}, {0.1, 1}, {kFast, 15}, {kFast, 300}}, 1.0f},
    {"HitchesOfLoadingCountForNothing", {{2.0, 40}, {0.5, 40}}, 1.0f},
    {"ShortFramesWinTheStepBackOnlyAfterAWhile", {{kSlow, 30}, {kFast, 270}}, 0.85f},
    {"AfterTheWaitTheStepIsWonBack", {{kSlow, 30}, {kFast, 300}}, 1.0f},
    // Back up, long again at once: down, and the next try waits twice as long.
    {"AStepThatDidNotHoldWaitsTwiceAsLong", {{kSlow, 30}, {kFast, 300}, {kSlow, 30}, {kFast, 570}}, 0.85f},
    {"AndIsTriedAgainAfterIt", {{kSlow, 30}, {kFast, 300}, {kSlow, 30}, {kFast, 600}}, 1.0f},
    // A step that held a while before frames ran long again is not held against it.
    {"AStepThatHeldIsTriedAgainAsSoonAsTheFirst",
     {{kSlow, 30}, {kFast, 300}, {kFast, 300}, {kSlow, 30}, {kFast, 300}},
     1.0f},
    {"FramesBetweenTheMarksHoldTheStep", {{kSlow, 30}, {1.0 / 50.0, 3000}}, 0.85f},
};

class DetailGovernorTest : public ::testing::TestWithParam<GovernorCase> {};

TEST_P(DetailGovernorTest, DrawsAtTheShareTheFramesEarned) {
  DetailGovernor governor;
  for (const FrameRun& run : GetParam().runs)
    for (int i = 0; i < run.frames; ++i) governor.Frame(run.seconds);
  EXPECT_FLOAT_EQ(governor.Share(), GetParam().share);
}

INSTANTIATE_TEST_SUITE_P(Frames, DetailGovernorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::desktop
