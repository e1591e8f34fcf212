/*
 * Drives the script reader from both ends: text goes straight to ParseScript, files on disk go
 * through LoadScript, and both fill a Script with commands or a ScriptError with a line and a
 * reason. Tests of good input check the fields each command carries; tests of bad input check the
 * line number and a fragment of the reason. Parse errors name a line counted from 1, while
 * failures to read the file itself leave the line at 0. The file tests work in a temporary
 * directory of their own.
 */
#include "app/script/script.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/temp_dir.h"

namespace ih {
namespace {

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function returning void. A failed parse
// therefore still returns to the caller, which is why the tests assert the number of commands
// before indexing into them.
Script ParseOk(std::string_view text) {
  Script script;
  ScriptError error;
  EXPECT_TRUE(ParseScript(text, script, error)) << "line " << error.line << ": " << error.reason;
  return script;
}

TEST(ScriptParse, KeepsLineNumbersPastBlanksAndComments) {
  const Script script = ParseOk(
      "# a demo\n"
      "scene MainMenu\n"
      "\n"
      "   # indented comment\n"
      "press NewGameBtn  # start\r\n"
      "frames 1");
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0].line, 2);
  EXPECT_EQ(script.commands[1].line, 5);
  EXPECT_EQ(script.commands[1].text, "press NewGameBtn");
  EXPECT_EQ(script.commands[2].line, 6);
}

TEST(ScriptParse, SkipsByteOrderMarkAndEchoesQuotedWords) {
  // The escape \xBF ends at the "t" because that is no hex digit. A command starting with a letter
  // from a to f, such as frames, would be swallowed into the escape and need a split literal.
  const Script script = ParseOk("\xEF\xBB\xBFtype NameField \"Iron \\\"Hall\\\"\"\n");
  ASSERT_EQ(script.commands.size(), 1u);
  EXPECT_EQ(script.commands[0].kind, CommandKind::Type);
  // The argument is stored with its quotes and backslashes resolved, while the command's text
  // keeps them as the script has them.
  EXPECT_EQ(script.commands[0].expected, "Iron \"Hall\"");
  EXPECT_EQ(script.commands[0].text, "type NameField \"Iron \\\"Hall\\\"\"");
}

TEST(ScriptParse, FillsTheArgumentsEachCommandTakes) {
  const Script script = ParseOk(
      "frames 12\n"
      "wait 0.5\n"
      "cash -20\n"
      "set CustomerSpwnTimer float 12.5\n"
      "set gymName text \"Iron Hall\"\n"
      "ads rewarded error\n"
      "ads skip\n"
      "move 0 1 2\n"
      "look -3.5 1\n"
      "hold E 0.25\n"
      "expect key cash = 5000\n"
      "expect count Customer = 3\n"
      "expect level = 2\n"
      "expect log \"firstInstall0\"\n");
  // Commands keep script order, so c[n] is line n + 1 of the text above. Fields are shared between
  // kinds: number serves frames, cash and the counts, and name serves keys, objects and log text.
  const auto& c = script.commands;
  ASSERT_EQ(c.size(), 14u);
  EXPECT_EQ(c[0].number, 12);
  EXPECT_FLOAT_EQ(c[1].seconds, 0.5f);
  EXPECT_EQ(c[2].number, -20);
  EXPECT_EQ(c[3].name, "CustomerSpwnTimer");
  EXPECT_EQ(c[3].value, SettingValue(12.5f));
  EXPECT_EQ(c[4].value, SettingValue(std::string("Iron Hall")));
  EXPECT_EQ(c[5].kind, CommandKind::AdsBehaviour);
  EXPECT_EQ(c[5].adType, AdType::Rewarded);
  EXPECT_EQ(c[5].adBehaviour, AdBehaviour::Error);
  EXPECT_EQ(c[6].kind, CommandKind::AdsSkip);
  // The first two numbers of move are the axes and the third is its duration, so "move 0 1 2"
  // gives (0, 1) for 2 seconds. Move axes must lie from -1 to 1, but look accepts -3.5.
  EXPECT_EQ(c[7].axes, glm::vec2(0.0f, 1.0f));
  EXPECT_FLOAT_EQ(c[7].seconds, 2.0f);
  EXPECT_EQ(c[8].axes, glm::vec2(-3.5f, 1.0f));
  EXPECT_EQ(c[9].name, "E");
  EXPECT_EQ(c[10].kind, CommandKind::ExpectKey);
  EXPECT_EQ(c[10].name, "cash");
  // The value expected of a key stays text, unlike the counts and the level below, which are
  // parsed into number.
  EXPECT_EQ(c[10].expected, "5000");
  EXPECT_EQ(c[11].name, "Customer");
  EXPECT_EQ(c[11].number, 3);
  EXPECT_EQ(c[12].kind, CommandKind::ExpectLevel);
  EXPECT_EQ(c[12].number, 2);
  EXPECT_EQ(c[13].name, "firstInstall0");
  EXPECT_TRUE(c[13].IsExpect());
  EXPECT_FALSE(c[9].IsExpect());
}

struct BadLine {
  const char* line;
  // A fragment to be found anywhere in the error's reason, not the whole message.
  const char* reason;
};

TEST(ScriptParse, ReadsRestartAndCall) {
  const Script script = ParseOk(
      "restart\n"
      "restart pt_BR.UTF-8\n"
      "call GameManager GameManager.loadadNotification\n"
      "call SettingPanel SettingsPanel.VolumeBtn -1\n");
  const auto& c = script.commands;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].kind, CommandKind::Restart);
  // A restart without a locale is valid and leaves the name empty.
  EXPECT_EQ(c[0].name, "");
  EXPECT_EQ(c[1].name, "pt_BR.UTF-8");
  EXPECT_EQ(c[2].kind, CommandKind::Call);
  EXPECT_EQ(c[2].name, "GameManager");
  EXPECT_EQ(c[2].expected, "GameManager.loadadNotification");
  // The last argument of call is optional and reads as 0 when left out. The object goes into name
  // and the operation into expected.
  EXPECT_EQ(c[2].number, 0);
  EXPECT_EQ(c[3].number, -1);
  EXPECT_FALSE(c[3].IsExpect());
}

TEST(ScriptParse, RejectsBadLinesWithTheirNumber) {
  // The numeric cases sit on both sides of a rule: 3000000000 is whole but above the 32-bit
  // maximum of 2147483647, and 12.5 is small but not whole. In the UTF-8 case, C3 opens a two-byte
  // sequence that 28 cannot continue.
  const BadLine cases[] = {
      {"frobnicate", "unknown command \"frobnicate\""},
      {"press", "takes 1 argument, here 0"},
      {"press A B", "takes 1 argument, here 2"},
      {"type NameField", "takes 2 arguments"},
      {"frames -1", "not a whole number"},
      {"frames ten", "not a whole number"},
      {"frames 99999999999", "not a whole number"},
      {"wait -0.5", "seconds"},
      {"wait nan", "seconds"},
      {"cash 3000000000", "32-bit"},
      {"cash 12.5", "32-bit"},
      {"set cash bool 1", "int, float or text"},
      {"set cash int 1.5", "32-bit"},
      {"set speed float fast", "not a number"},
      {"ads banner ready", "interstitial or rewarded"},
      {"ads interstitial maybe", "ready, empty or error"},
      {"ads finish now", "expected: ads"},
      {"ads", "expected: ads"},
      {"move 2 0 1", "from -1 to 1"},
      {"key Esc", "no key named \"Esc\""},
      {"key", "takes 1 argument, here 0"},
      {"expect", "expect what"},
      {"expect bogus X", "unknown expectation"},
      {"expect shown", "expected: expect shown NAME"},
      {"expect cash 5", "expected: expect cash = N"},
      {"expect cash == 5", "expected \"=\""},
      {"expect cash = five", "32-bit"},
      {"expect text Label \"Hello\"", "expected: expect text NAME = \"TEXT\""},
      {"expect count Crate = -1", "whole number"},
      {"type F \"open", "not closed"},
      {"press \xC3\x28", "not valid UTF-8"},
      {"restart C", "not a locale"},
      {"restart pt_BR now", "expected: restart"},
      {"call GameManager", "expected: call NAME"},
      {"call GameManager loadadNotification", "Component.Operation"},
      {"call GameManager GameManager.UIBtn x", "32-bit"},
  };
  for (const BadLine& c : cases) {
    Script script;
    ScriptError error;
    const std::string text = std::string("scene MainMenu\n# comment\n\n") + c.line + "\nframes 1\n";
    EXPECT_FALSE(ParseScript(text, script, error)) << c.line;
    EXPECT_EQ(error.line, 4) << c.line;
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.line << ": " << error.reason;
  }
}

TEST(ScriptParse, LeavesTheScriptUntouchedOnError) {
  Script script = ParseOk("frames 1\n");
  ScriptError error;
  // The first line is valid and the second is not. The script still holds the earlier frames 1, so
  // commands parsed before the error must not leak into the caller's script.
  EXPECT_FALSE(ParseScript("frames 2\nbad\n", script, error));
  ASSERT_EQ(script.commands.size(), 1u);
  EXPECT_EQ(script.commands[0].number, 1);
}

TEST(ScriptLoad, ReadsAFileAndNamesAMissingOne) {
  app_test::TempDir temp;
  const std::filesystem::path& dir = temp.Path();
  { std::ofstream(dir / "ok.ihs") << "frames 3\nexpect scene Fixture\n"; }
  Script script;
  ScriptError error;
  EXPECT_TRUE(LoadScript(dir / "ok.ihs", script, error)) << error.reason;
  EXPECT_EQ(script.commands.size(), 2u);

  EXPECT_FALSE(LoadScript(dir / "missing.ihs", script, error));
  EXPECT_EQ(error.line, 0);
  EXPECT_NE(error.reason.find("missing.ihs"), std::string::npos) << error.reason;

  EXPECT_FALSE(LoadScript(dir, script, error));
  EXPECT_NE(error.reason.find("folder"), std::string::npos) << error.reason;
}

TEST(ScriptLoad, ReadsOnlyAPlainFileOfAScriptsSize) {
  app_test::TempDir temp;
  const std::filesystem::path& dir = temp.Path();
  // Opening a pipe that has no writer blocks, and /dev/zero has no end, so a loader that read
  // before checking what it was given would hang here rather than fail.
  ASSERT_EQ(::mkfifo((dir / "pipe.ihs").c_str(), 0644), 0);
  { std::ofstream(dir / "huge.ihs") << std::string(kLargestScript + 1, '#'); }
  // The temporary directory has a random name, so its files are matched from the file name on. The
  // huge file is one long comment, one byte over the limit of 4194304, which leaves its size as
  // the reason to refuse it.
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {"/dev/zero", "/dev/zero: cannot be read (it is a device, not a file)"},
      {dir / "pipe.ihs", "pipe.ihs: cannot be read (it is a named pipe, not a file)"},
      {dir / "huge.ihs", "huge.ihs: cannot be read (it is larger than the 4194304 bytes"},
  };
  for (const auto& [file, expected] : cases) {
    Script script;
    ScriptError error;
    EXPECT_FALSE(LoadScript(file, script, error)) << file;
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.reason.find(expected), std::string::npos) << error.reason;
  }
}

}  // namespace
}  // namespace ih
