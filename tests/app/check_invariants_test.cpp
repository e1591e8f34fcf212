// --check-invariants: the runner checks the gym after every frame a script plays, and the
// first broken rule fails the run at the command that played that frame.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/fixture_session.h"

namespace ih::app_test {
namespace {

// The reason for a refusal comes back through error. The test below uses one string for all its
// calls, so a check of the text has to follow straight after the call it belongs to.
std::optional<CommandLine> Parse(std::vector<std::string_view> args, std::string& error) {
  return ParseCommandLine(args, error);
}

TEST(CheckInvariantsOption, GoesWithAScriptHeadlessOrForAScreenshot) {
  std::string error;
  auto headless = Parse({"--headless", "--script", "soak.ihs", "--check-invariants"}, error);
  ASSERT_TRUE(headless) << error;
  EXPECT_TRUE(headless->checkInvariants);
  auto screenshot = Parse({"--screenshot", "a.png", "--script", "s.ihs", "--check-invariants"}, error);
  ASSERT_TRUE(screenshot) << error;
  EXPECT_TRUE(screenshot->checkInvariants);
  auto plain = Parse({"--headless", "--script", "s.ihs"}, error);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->checkInvariants);

  // The option needs a script to go with it. Alone it is refused, and so is a screenshot run that
  // has --frames, since no script is given there either.
  EXPECT_FALSE(Parse({"--check-invariants"}, error));
  EXPECT_NE(error.find("--check-invariants needs --script FILE"), std::string::npos) << error;
  EXPECT_FALSE(Parse({"--screenshot", "a.png", "--frames", "3", "--check-invariants"}, error));
  EXPECT_NE(Usage().find("--check-invariants"), std::string::npos);
}

using FrameCheckTest = FixtureRun;

TEST_F(FrameCheckTest, AFaultAfterAFrameFailsTheCommandThatPlayedIt) {
  int checked = 0;
  runner_->SetFrameCheck([&] {
    ++checked;
    return checked == 5 ? std::string("frame 99: the lock of path 3 is set") : std::string();
  });
  const RunResult result = Play(
      "frames 2\n"
      "expect shown Btn\n"
      "wait 1\n"
      "frames 1\n");
  EXPECT_EQ(result.exitCode, kExitFailed);
  EXPECT_EQ(result.line, 3) << "the wait played the fifth frame";
  EXPECT_EQ(result.message, "the gym broke one of its rules at frame 99: the lock of path 3 is set");
  EXPECT_EQ(checked, 5) << "nothing runs after the fault";
}

TEST_F(FrameCheckTest, EveryFramePlayedIsChecked) {
  int checked = 0;
  runner_->SetFrameCheck([&] {
    ++checked;
    return std::string();
  });
  const RunResult result = Play(
      "frames 3\n"
      "press Btn\n"
      "until log clicked 1\n"
      "scene Fixture\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.message;
  // The until adds no frame because the press has already logged the click, so the count is 4 when
  // the scene command plays the fifth.
  EXPECT_EQ(checked, 3 + 1 + 1) << "frames, the press's frame, and the new scene's first frame";
}

}  // namespace
}  // namespace ih::app_test
