/*
 * Plays short scripts against a fixture session and checks the RunResult that comes back: exit
 * code, failing line, message and counts. Most tests go through Play and then look at the world,
 * the log or the printed transcript. The session lives on between Play calls in a test, so later
 * calls see the scene, store and ads as earlier ones left them; tables that need a clean start
 * call SetUp for each case. The last tests build their own GameSession and ScriptRunner, because
 * they need a 1 ms frame time or a store that refuses writes.
 */
#include "app/script/script_runner.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "app/fixture_session.h"
#include "platform/core/time.h"

namespace ih::app_test {
namespace {

using ScriptRunnerTest = FixtureRun;

// Matches whole lines, so a longer line that merely contains the text is not counted.
long Count(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

// Twelve expects and one frames command give 13 commands run but 12 expectations held. The
// transcript echoes the words after splitting, which is why Hello appears without its quotes.
TEST_F(ScriptRunnerTest, PassesWhenEveryExpectHolds) {
  const RunResult result = Play(
      "expect scene Fixture\n"
      "expect shown Btn\n"
      "expect hidden HiddenBtn\n"
      "expect hidden InnerBtn\n"
      "expect interactable Btn\n"
      "expect disabled LockedBtn\n"
      "expect text Label = \"Hello\"\n"
      "expect text Sign = \"Iron Hall\"\n"
      "expect term Message = \"Loading\"\n"
      "expect count Crate = 2\n"
      "expect nokey cash\n"
      "expect texture Tile = tiles\n"
      "frames 2\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.line << ": " << result.message;
  EXPECT_EQ(result.commandsRun, 13);
  EXPECT_EQ(result.expectsHeld, 12);
  EXPECT_NE(Printed().find("> expect text Label = Hello\n"), std::string::npos) << Printed();
}

// A script and how it must end. The line is counted from 1 and is 0 for a script that passes;
// message is a part of the real one, and an empty message matches whatever comes back.
struct FailureCase {
  const char* script;
  int exitCode;
  int line;
  const char* message;
};

TEST_F(ScriptRunnerTest, StopsAtTheFirstFailureWithItsLineAndWhatWasFound) {
  const FailureCase cases[] = {
      {"expect shown HiddenBtn", kExitFailed, 1, "found hidden"},
      {"expect shown InnerBtn", kExitFailed, 1, "found hidden (its parent \"Panel\" is hidden)"},
      {"expect hidden Btn", kExitFailed, 1, "found shown"},
      {"expect shown Nowhere", kExitFailed, 1, "no object named \"Nowhere\" in the scene"},
      {"expect interactable LockedBtn", kExitFailed, 1, "found not interactable"},
      {"expect disabled Label", kExitFailed, 1, "\"Label\" has no button"},
      {"expect text Label = Goodbye", kExitFailed, 1, "found \"Hello\""},
      {"expect text Sign = \"Iron Den\"", kExitFailed, 1, "found \"Iron Hall\""},
      {"expect text Spot = x", kExitFailed, 1, "\"Spot\" has no text"},
      {"expect term Message = Other", kExitFailed, 1, "found term \"Loading\""},
      {"expect term Label = Hello", kExitFailed, 1, "has no localized text"},
      {"expect texture Tile = wood", kExitFailed, 1, "found texture \"tiles\""},
      {"expect texture Label = wood", kExitFailed, 1, "\"Label\" has no mesh renderer"},
      {"expect count Crate = 3", kExitFailed, 1, "found 2"},
      {"expect log \"never said\"", kExitFailed, 1, "found no such line"},
      {"expect cash = 1", kExitFailed, 1, "no game manager in the scene"},
      {"expect key cash = 1", kExitFailed, 1, "found no key \"cash\""},
      {"set cash int 5\nexpect nokey cash", kExitFailed, 2, "found int 5"},
      {"expect scene GamePlay", kExitFailed, 1, "found scene \"Fixture\""},
      {"frames 1\npress HiddenBtn", kExitFailed, 2, "\"HiddenBtn\" is hidden"},
      {"press InnerBtn", kExitFailed, 1, "\"InnerBtn\" is hidden"},
      {"press LockedBtn", kExitFailed, 1, "not interactable"},
      {"press Nowhere", kExitFailed, 1, "no object named \"Nowhere\""},
      {"press Label", kExitFailed, 1, "\"Label\" has no button"},
      {"type Nowhere x", kExitFailed, 1, "no object named"},
      {"type Label x", kExitFailed, 1, "has no input field"},
      {"goto Nowhere", kExitFailed, 1, "no object named"},
      {"dump Nowhere", kExitFailed, 1, "no object named"},
      {"cash 10", kExitFailed, 1, "no game manager"},
      {"ads finish", kExitFailed, 1, "no ad is on screen"},
      {"ads skip", kExitFailed, 1, "no ad is on screen"},
      {"scene Nowhere", kExitUnreadable, 1, "scene \"Nowhere\" cannot be loaded: no scene named"},
      {"scene Broken", kExitUnreadable, 1, "bad data in Broken.json"},
      {"frames 1\npress BrokenLoadBtn\nexpect shown Btn", kExitUnreadable, 2, "bad data in Broken.json"},
  };
  for (const FailureCase& c : cases) {
    SetUp();  // a fresh session per case: failures may leave the scene changed
    const RunResult result = Play(c.script);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.script;
    EXPECT_EQ(result.line, c.line) << c.script;
    EXPECT_NE(result.message.find(c.message), std::string::npos) << c.script << " -> " << result.message;
  }
}

// The failing expect is not counted as run, so commandsRun is 1. A single "clicked" in the log
// shows that the second press never happened.
TEST_F(ScriptRunnerTest, RunsNothingAfterTheFailure) {
  const RunResult result = Play(
      "press Btn\n"
      "expect text Label = Wrong\n"
      "press Btn\n");
  EXPECT_EQ(result.exitCode, kExitFailed);
  EXPECT_EQ(result.line, 2);
  EXPECT_EQ(result.expectation, "expect text Label = Wrong");
  EXPECT_EQ(result.commandsRun, 1);
  EXPECT_EQ(Count(GetWorld().GetLog().Lines(), "clicked"), 1);
}

// Each press costs one frame and the expect between them none, hence two frames for three
// commands.
TEST_F(ScriptRunnerTest, PressClicksInTheNextFrameAndRunsIt) {
  const long long before = GetWorld().GetTime().FrameCount();
  const RunResult result = Play(
      "press Btn\n"
      "expect log clicked\n"
      "press Btn\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.message;
  EXPECT_EQ(GetWorld().GetTime().FrameCount(), before + 2);
  EXPECT_EQ(Count(GetWorld().GetLog().Lines(), "clicked"), 2);
  // The log lines a command causes print under it.
  EXPECT_NE(Printed().find("> press Btn\n  clicked\n> expect log clicked\n"), std::string::npos) << Printed();
}

// At the fixture's frame time half a second is 30 frames. A wait of 0.01 s is just 0.6 of a frame
// and still runs a whole one, while 0 runs none. The last number of move is its time in seconds,
// and look takes a single frame.
TEST_F(ScriptRunnerTest, WaitRunsFramesOfTheFrameTime) {
  const std::pair<const char*, long long> cases[] = {
      {"wait 0.5", 30}, {"wait 0", 0}, {"wait 0.01", 1}, {"frames 7", 7}, {"move 0 1 1", 60}, {"look 5 0", 1},
  };
  for (const auto& [script, frames] : cases) {
    // The cases share one session, so each is measured from the frame count it starts at.
    const long long before = GetWorld().GetTime().FrameCount();
    EXPECT_EQ(Play(script).exitCode, kExitPassed) << script;
    EXPECT_EQ(GetWorld().GetTime().FrameCount() - before, frames) << script;
  }
}

// Compares the position exactly, so the player must stand on the spot itself and not merely near
// it.
TEST_F(ScriptRunnerTest, GotoPutsThePlayerWhereTheObjectStands) {
  EXPECT_EQ(Play("goto Spot").exitCode, kExitPassed);
  EXPECT_EQ(GetWorld().Find("FPSPlayer")->Position(), glm::vec3(3.0f, 0.0f, 4.0f));
}

// What was typed is not what the field ends up holding: "Iron Hall" becomes "Iron". A command that
// wrote the text straight into the field would fail here.
TEST_F(ScriptRunnerTest, TypeGoesThroughTheInputFieldsRules) {
  const RunResult result = Play(
      "type NameField \"Iron Hall\"\n"
      "expect text NameField = Iron\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.message;
}

// The stored type decides how the expected word is read. An int refuses 5.0 and a text is matched
// by its characters, so "5" is not "5.0". For a float, 0.10000001 reads as the next float above
// 0.1 and still passes, so the match is not bit for bit, yet 20.5 against 20 fails. A word that is
// no number is simply an expectation that does not hold.
TEST_F(ScriptRunnerTest, ExpectKeyComparesByTheStoredType) {
  const FailureCase cases[] = {
      {"set k int 5\nexpect key k = 5", kExitPassed, 0, ""},
      {"set k int 5\nexpect key k = 5.0", kExitFailed, 2, "found int 5"},
      {"set k float 20\nexpect key k = 20", kExitPassed, 0, ""},
      {"set k float 0.1\nexpect key k = 0.10000001", kExitPassed, 0, ""},
      {"set k float 20\nexpect key k = 20.5", kExitFailed, 2, "found float 20"},
      {"set k float 20\nexpect key k = twenty", kExitFailed, 2, "found float 20"},
      {"set k text \"Iron Hall\"\nexpect key k = \"Iron Hall\"", kExitPassed, 0, ""},
      {"set k text 5\nexpect key k = 5", kExitPassed, 0, ""},
      {"set k text 5\nexpect key k = 5.0", kExitFailed, 2, "found text \"5\""},
  };
  for (const FailureCase& c : cases) {
    SetUp();
    const RunResult result = Play(c.script);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.script << " -> " << result.message;
    EXPECT_EQ(result.line, c.line) << c.script;
    EXPECT_NE(result.message.find(c.message), std::string::npos) << c.script << " -> " << result.message;
  }
}

// Three scripts run on one session. heldAt is read once the ad has been up for 30 frames; the
// refused press must leave the scaled time there, and the press after "ads finish" must move it
// on.
TEST_F(ScriptRunnerTest, AnAdOnScreenHoldsTheGameUntilFinished) {
  RunResult result = Play(
      "press AdBtn\n"
      "expect log \"ad shown\"\n"
      "frames 30\n");
  ASSERT_EQ(result.exitCode, kExitPassed) << result.message;
  EXPECT_TRUE(session_->Ads().IsShowing());
  const double heldAt = GetWorld().GetTime().ScaledTime();

  result = Play("press Btn");
  EXPECT_EQ(result.exitCode, kExitFailed);
  EXPECT_NE(result.message.find("an ad covers the game"), std::string::npos) << result.message;
  EXPECT_EQ(GetWorld().GetTime().ScaledTime(), heldAt);

  result = Play(
      "ads finish\n"
      "press Btn\n"
      "expect log clicked\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.message;
  EXPECT_FALSE(session_->Ads().IsShowing());
  EXPECT_GT(GetWorld().GetTime().ScaledTime(), heldAt);
}

// The ad is still up 4 s after the press and gone after another 1.1 s, so its countdown ends
// between those two points.
TEST_F(ScriptRunnerTest, AnAdClosesByItselfAfterItsCountdown) {
  ASSERT_EQ(Play("press AdBtn\nwait 4").exitCode, kExitPassed);
  EXPECT_TRUE(session_->Ads().IsShowing());
  ASSERT_EQ(Play("wait 1.1").exitCode, kExitPassed);
  EXPECT_FALSE(session_->Ads().IsShowing());
}

// Interstitial and rewarded ads are set apart from each other: making the first ready does not
// undo the error set on the second. The "ads skip" is needed because an ad left on screen would
// refuse the press on RewardBtn.
TEST_F(ScriptRunnerTest, AdsCommandSetsWhatTheNetworkDoes) {
  const RunResult result = Play(
      "ads interstitial empty\n"
      "press AdBtn\n"
      "expect log \"ad failed\"\n"
      "ads interstitial ready\n"
      "ads rewarded error\n"
      "press AdBtn\n"
      "expect log \"ad shown\"\n"
      "ads skip\n"
      "press RewardBtn\n"
      "expect log \"reward failed\"\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.line << ": " << result.message;
}

// The key and the log line both come from before the restart and must still be found after it,
// while the frame count starts over.
TEST_F(ScriptRunnerTest, RestartStartsTheAppAgainOnTheSameStoreAndKeepsTheLog) {
  const RunResult result = Play(
      "set kept int 7\n"
      "press Btn\n"
      "restart\n"
      "expect scene Fixture\n"
      "expect key kept = 7\n"
      "expect log \"clicked\"\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.line << ": " << result.message;
  EXPECT_EQ(GetWorld().GetTime().FrameCount(), 1) << "the restarted app ran its first frame only";
}

// The same label is read before and after, so the change of text comes from the locale given to
// restart.
TEST_F(ScriptRunnerTest, RestartWithALocaleGivesTheFirstRunThatLanguage) {
  const RunResult result = Play(
      "expect text Message = \"Loading...\"\n"
      "restart pt_BR.UTF-8\n"
      "expect text Message = \"Carregando...\"\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.line << ": " << result.message;
}

// The press on Btn would be refused if the ad still covered the game. The ad service must also be
// back in its state from before it was initialized.
TEST_F(ScriptRunnerTest, RestartEndsAnAdOnScreen) {
  const RunResult result = Play(
      "press AdBtn\n"
      "restart\n"
      "press Btn\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.line << ": " << result.message;
  EXPECT_FALSE(session_->Ads().IsInitialized());
}

// The three calls that cannot work come first, and the frame count is read after them, so just the
// frame of the good call is measured. Naming a component the object lacks, a missing object and an
// unknown operation each give their own message.
TEST_F(ScriptRunnerTest, CallRunsAButtonOperationOnTheObjectInTheNextFrame) {
  EXPECT_EQ(Play("call Btn GameManager.UIBtn 0\n").message, "\"Btn\" cannot run \"GameManager.UIBtn\"");
  EXPECT_EQ(Play("call Nothing Object.Hide\n").message, "no object named \"Nothing\" in the scene");
  EXPECT_NE(Play("call Btn Btn.Frobnicate\n").message.find("no operation"), std::string::npos);
  const long long before = GetWorld().GetTime().FrameCount();
  const RunResult hidden = Play("call Label Object.Hide\nexpect hidden Label\n");
  EXPECT_EQ(hidden.exitCode, kExitPassed) << hidden.line << ": " << hidden.message;
  EXPECT_EQ(GetWorld().GetTime().FrameCount(), before + 1);
}

// An empty tag or label prints as a pair of quotes rather than nothing, and a component's fields
// stand two spaces deeper than its name.
TEST_F(ScriptRunnerTest, DumpPrintsTheObjectAndItsFields) {
  ASSERT_EQ(Play("dump LockedBtn\ndump Spot").exitCode, kExitPassed);
  const std::string printed = Printed();
  EXPECT_NE(printed.find("object \"LockedBtn\" tag \"\"\n  active self yes, in scene yes\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("  Button\n    interactable = false\n    label = \"\"\n"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("  position (3, 0, 4)"), std::string::npos) << printed;
}

// Quitting does not end a script: the request is logged, the runner prints a note, and the
// commands that follow still run.
TEST_F(ScriptRunnerTest, NotesAQuitAndGoesOn) {
  Button& quit = GetWorld().Create("QuitBtn").Add<Button>();
  quit.AddListener([this] { GetWorld().App().Quit(); });
  const RunResult result = Play("press QuitBtn\nexpect log Quit\nframes 1\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.message;
  EXPECT_NE(Printed().find("the game asked to quit"), std::string::npos);
}

// Moves the session on to the Manager scene, since commands such as cash fail in the Fixture scene
// for want of a game manager.
class ManagerRunTest : public FixtureRun {
 protected:
  void SetUp() override {
    FixtureRun::SetUp();
    std::string error;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs in the wrong
    // scene.
    ASSERT_TRUE(session_->EnterScene("Manager", kFrameTime, error)) << error;
  }
};

// The command sets the amount instead of adding to it: from 4000, "cash 250" leaves 250. The
// stored key and the label must follow each change, and a negative amount is taken as it is.
TEST_F(ManagerRunTest, CashGoesThroughTheGameManager) {
  const RunResult result = Play(
      "expect cash = 4000\n"
      "cash 250\n"
      "expect cash = 250\n"
      "expect key cash = 250\n"
      "expect text CashLabel = 250\n"
      "cash -20\n"
      "expect text CashLabel = -20\n"
      "expect level = 0\n"
      "expect points = 0\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.line << ": " << result.message;
}

TEST_F(ManagerRunTest, LevelAndPointsComeFromTheStoreAtStart) {
  const RunResult result = Play(
      "set Level int 3\n"
      "set Points int 42\n"
      "scene Manager\n"
      "expect level = 3\n"
      "expect points = 41\n");
  EXPECT_EQ(result.exitCode, kExitFailed);
  EXPECT_EQ(result.line, 5);
  EXPECT_EQ(result.message, "found 42");
}

}  // namespace
}  // namespace ih::app_test

namespace ih::app_test {
namespace {

// A store whose disk refuses every write: values stay readable, and LastError says why.
class RefusingStore final : public SettingsStore {
 public:
  int GetInt(std::string_view key, int defaultValue) const override {
    return values_.GetInt(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue) const override {
    return values_.GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return values_.GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
  void SetInt(std::string_view key, int value) override {
    Refuse([&] { values_.SetInt(key, value); });
  }
  void SetFloat(std::string_view key, float value) override {
    Refuse([&] { values_.SetFloat(key, value); });
  }
  void SetString(std::string_view key, std::string_view value) override {
    Refuse([&] { values_.SetString(key, value); });
  }
  void DeleteAll() override {
    Refuse([&] { values_.DeleteAll(); });
  }
  // Empty until the first write, so a session that only reads sees no error.
  const std::string& LastError() const override { return error_; }

 private:
  // Every setter and DeleteAll goes through here. The write does reach the values in memory, so a
  // later read returns the new value and the refusal shows in LastError alone. Nothing clears the
  // error again.
  template <class Write>
  void Refuse(Write write) {
    write();
    error_ = "disk full";
  }
  // Holds the values for as long as this store lives.
  MemorySettingsStore values_;
  std::string error_;
};

// The frames a command runs are bounded as `frames` is: at the shortest frame time a long wait
// would otherwise run for days.
TEST(ScriptRunnerFrames, ACommandOfMoreFramesThanAnyMayRunIsRefusedBeforeItsFirstFrame) {
  std::string error;
  auto session = GameSession::Create(std::make_unique<MemorySettingsStore>(), FixtureOptions(), error);
  ASSERT_TRUE(session) << error;
  // The session and the runner below get the same frame time, since the runner turns seconds into
  // frames: 20000 s at 1 ms is 20,000,000 frames.
  ASSERT_TRUE(session->Start(0.001f, error)) << error;
  // 10,001 s is 10,001,000 frames of 1 ms, one thousand past the bound.
  const char* const cases[] = {"wait 10001", "move 0 1 20000", "hold Jump 50000",
                               "until scene Nowhere 99999"};
  // An until is judged by the longest it could take, 99,999,000 frames here, even though its
  // condition might hold sooner. The cases can share a session because a refused command runs no
  // frame.
  for (const char* text : cases) {
    std::ostringstream out;
    ScriptRunner runner(*session, out, 0.001f);
    Script script;
    ScriptError scriptError;
    // The lines must parse, so that the refusal comes from the runner and not from the parser.
    ASSERT_TRUE(ParseScript(text, script, scriptError)) << text << ": " << scriptError.reason;
    const long long before = session->GetWorld().GetTime().FrameCount();
    const RunResult result = runner.Run(script);
    EXPECT_EQ(result.exitCode, kExitUnreadable) << text;
    EXPECT_NE(result.message.find("frames, more than the 10000000 one command may run"), std::string::npos)
        << result.message;
    EXPECT_EQ(session->GetWorld().GetTime().FrameCount(), before) << text;
  }
}

TEST(ScriptRunnerStore, AStoreThatRefusesWritesStopsTheRunWithExitTwo) {
  std::string error;
  auto session = GameSession::Create(std::make_unique<RefusingStore>(), FixtureOptions(), error);
  ASSERT_TRUE(session) << error;
  ASSERT_TRUE(session->Start(1.0f / 60.0f, error)) << error;
  std::ostringstream out;
  ScriptRunner runner(*session, out, 1.0f / 60.0f);
  Script script;
  ScriptError scriptError;
  ASSERT_TRUE(ParseScript("frames 1\nset k int 1\nframes 1\n", script, scriptError));
  const RunResult result = runner.Run(script);
  EXPECT_EQ(result.exitCode, kExitUnreadable);
  EXPECT_EQ(result.line, 2);
  EXPECT_EQ(result.message, "the settings store cannot save: disk full");
}

}  // namespace
}  // namespace ih::app_test
