/*
 * Gives argument lists to ParseCommandLine and checks the fields of the CommandLine it returns, or
 * the message it leaves when it returns nothing. The tests of accepted forms also pin the defaults
 * of options that were not given, and a table covers the refusals: missing partners, options of
 * another mode, values out of range and repeats. The parser only reads text here, so the files and
 * folders named need not exist. The last test checks the usage text on its own.
 */
#include "app/command_line.h"

#include <vector>

#include <gtest/gtest.h>

namespace ih {
namespace {

// The message is copied out on success and on failure alike, so tests that expect success can
// leave `error` out. The arguments are string literals, so the views outlive the call.
std::optional<CommandLine> Parse(std::vector<std::string_view> args, std::string* error = nullptr) {
  std::string message;
  auto line = ParseCommandLine(args, message);
  if (error) *error = message;
  return line;
}

// No arguments at all is a valid command line and means window play. An unset seed is an empty
// optional, so it stays distinct from a given seed of 0.
TEST(CommandLine, ReadsTheWindowForm) {
  auto line = Parse({});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->mode, CommandLine::Mode::Window);
  EXPECT_FALSE(line->seed);
  EXPECT_TRUE(line->dataDir.empty());
  EXPECT_TRUE(line->screenshot.empty());
  EXPECT_EQ(line->width, 1280);
  EXPECT_EQ(line->height, 720);
  EXPECT_FALSE(line->offscreen);

  // 4294967295 is the largest value of 32 unsigned bits. The table of refusals below holds its
  // neighbour, 4294967296.
  line = Parse({"--data-dir", "/tmp/gym", "--seed", "4294967295"});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->mode, CommandLine::Mode::Window);
  EXPECT_EQ(line->dataDir, "/tmp/gym");
  EXPECT_EQ(line->seed, 4294967295u);
}

// The options are deliberately out of order, with --seed ahead of --headless, because their order
// must not matter. "a b.ihs" arrives as one argument and is not split at the space.
TEST(CommandLine, ReadsTheHeadlessForm) {
  const auto line = Parse({"--seed", "7", "--headless", "--script", "a b.ihs", "--frame-time", "0.02",
                           "--ads-interstitial", "empty", "--ads-rewarded", "error", "--data-dir", "d"});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->mode, CommandLine::Mode::Headless);
  EXPECT_EQ(line->script, "a b.ihs");
  EXPECT_EQ(line->seed, 7u);
  EXPECT_FLOAT_EQ(line->frameTime, 0.02f);
  EXPECT_EQ(line->interstitial, AdBehaviour::Empty);
  EXPECT_EQ(line->rewarded, AdBehaviour::Error);
  EXPECT_EQ(line->dataDir, "d");
}

// 86400 is accepted for --stop-after as given. Without the option `stopAfter` stays empty instead
// of holding a number, while `sampleEvery` falls back to a default.
TEST(CommandLine, ReadsTheSoakOptions) {
  auto line = Parse({"--headless", "--script", "soak.ihs", "--samples", "out/samples.txt", "--sample-every",
                     "60", "--stop-after", "86400"});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->samples, "out/samples.txt");
  EXPECT_EQ(line->sampleEvery, 60);
  EXPECT_EQ(line->stopAfter, 86400);

  line = Parse({"--headless", "--script", "soak.ihs", "--samples", "s.txt"});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->sampleEvery, 3600) << "a game hour unless told";
  EXPECT_FALSE(line->stopAfter);
}

TEST(CommandLine, ReadsTheScreenshotForms) {
  auto line = Parse({"--screenshot", "shots/menu.png", "--frames", "30", "--width", "640", "--height", "360",
                     "--density", "2.625", "--offscreen"});
  ASSERT_TRUE(line);
  // A picture run keeps the Window mode. What marks it is the `screenshot` field not being empty,
  // so code that tells the two apart has to look there and not at `mode`.
  EXPECT_EQ(line->mode, CommandLine::Mode::Window);
  EXPECT_EQ(line->screenshot, "shots/menu.png");
  EXPECT_EQ(line->frames, 30);
  EXPECT_EQ(line->width, 640);
  EXPECT_EQ(line->height, 360);
  // 2.625 is 2 + 1/2 + 1/8 and exact in binary, so it can be compared with plain equality; 0.02
  // and 0.05 are not and need the float comparison.
  EXPECT_EQ(line->density, 2.625f);
  EXPECT_TRUE(line->offscreen);

  // With --screenshot, a script is allowed in the window and brings --frame-time with it. `frames`
  // stays empty, since --frames and --script exclude each other.
  line = Parse({"--script", "gate.ihs", "--screenshot", "gate.png", "--frame-time", "0.05", "--seed", "3"});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->mode, CommandLine::Mode::Window);
  EXPECT_EQ(line->script, "gate.ihs");
  EXPECT_FALSE(line->frames);
  EXPECT_FLOAT_EQ(line->frameTime, 0.05f);
}

TEST(CommandLine, DefaultsForAHeadlessRun) {
  const auto line = Parse({"--headless", "--script", "s.ihs"});
  ASSERT_TRUE(line);
  EXPECT_FLOAT_EQ(line->frameTime, 1.0f / 60.0f);
  EXPECT_EQ(line->interstitial, AdBehaviour::Ready);
  EXPECT_EQ(line->rewarded, AdBehaviour::Ready);
}

// Help wins even after an unknown argument, so the parser cannot settle on the first error it
// meets. Likewise `--headless` without a script would be refused if --version did not follow.
TEST(CommandLine, HelpAndVersionWinOverAnythingElse) {
  EXPECT_EQ(Parse({"--help"})->mode, CommandLine::Mode::Help);
  EXPECT_EQ(Parse({"--nonsense", "-h"})->mode, CommandLine::Mode::Help);
  EXPECT_EQ(Parse({"--headless", "--version"})->mode, CommandLine::Mode::Version);
}

// Both tools have a mode of their own and take just one value. Here it lands in a field separate
// from those of the playing modes.
TEST(CommandLine, ReadsTheSceneDumpTool) {
  const auto line = Parse({"--dump-scene", "GamePlay"});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->mode, CommandLine::Mode::DumpScene);
  EXPECT_EQ(line->sceneName, "GamePlay");
  const auto reference = Parse({"--write-field-reference", "docs/scene-fields.md"});
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->mode, CommandLine::Mode::WriteFieldReference);
  EXPECT_EQ(reference->referenceFile, "docs/scene-fields.md");
}

// Each row pairs arguments with a part of the message they must give. Where a row could break more
// than one rule, the text also pins which rule is reported: an empty --screenshot with --frames is
// called an empty text, not a missing --screenshot, so the parser has to tell a given empty value
// from none.
TEST(CommandLine, RejectsBadArgumentsSayingWhich) {
  // Some rows sit just outside a limit: 0.000999 is under 0.001, and --frames 0 is under 1.
  // "12abc" shows that text after the digits is not ignored. "nan" compares false with both
  // limits, so a check for "below the least or above the most" would let it through. After
  // --data-dir, "--seed" counts as the next option and not as a value, yet "-1" after --seed is
  // read as a value and refused as a number.
  const std::pair<std::vector<std::string_view>, const char*> cases[] = {
      {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
      {{"extra"}, "unknown argument \"extra\""},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--script", "s.ihs"}, "--script without --headless needs --screenshot FILE"},
      {{"--frame-time", "0.02"}, "--frame-time is only for --headless runs"},
      {{"--frames", "3"}, "--frames needs --screenshot FILE"},
      {{"--screenshot", "a.png", "--frames", "2", "--script", "s"},
       "--frames and --script do not go together"},
      {{"--screenshot", "a.png", "--frames", "0"}, "--frames takes a whole number from 1 to 10000000"},
      {{"--headless", "--script", "s", "--screenshot", "a.png"}, "--screenshot is only for the window"},
      {{"--headless", "--script", "s", "--width", "800"}, "--width is only for the window"},
      {{"--headless", "--script", "s", "--offscreen"}, "--offscreen is only for the window"},
      {{"--width", "10"}, "--width takes a whole number from 64 to 8192, not \"10\""},
      {{"--height", "tall"}, "--height takes a whole number"},
      {{"--density", "0.5"}, "--density takes pixels per device-independent pixel from 1 to 4, not \"0.5\""},
      {{"--density", "dense"}, "--density takes pixels per device-independent pixel from 1 to 4"},
      {{"--headless", "--script", "s", "--density", "2"}, "--density is only for the window"},
      {{"--offscreen", "--offscreen"}, "--offscreen is given twice"},
      {{"--seed"}, "--seed needs a value"},
      {{"--data-dir", "--seed", "1"}, "--data-dir needs a value"},
      {{"--data-dir", ""}, "--data-dir takes a folder, not an empty text"},
      {{"--headless", "--script", "s", "--data-dir", ""}, "--data-dir takes a folder, not an empty text"},
      {{"--seed", "-1"}, "--seed takes a whole number"},
      {{"--seed", "4294967296"}, "--seed takes a whole number"},
      {{"--seed", "12abc"}, "--seed takes a whole number"},
      {{"--headless", "--script", "s", "--frame-time", "0"}, "--frame-time takes seconds from 0.001 to 0.1"},
      {{"--headless", "--script", "s", "--frame-time", "0.5"}, "to 0.1"},
      {{"--headless", "--script", "s", "--frame-time", "1e-38"}, "--frame-time takes seconds from 0.001"},
      {{"--headless", "--script", "s", "--frame-time", "0.000999"}, "--frame-time takes seconds from 0.001"},
      {{"--headless", "--script", "s", "--frame-time", "nan"}, "--frame-time"},
      {{"--screenshot", ""}, "--screenshot takes a file, not an empty text"},
      {{"--screenshot", "", "--frames", "3"}, "--screenshot takes a file, not an empty text"},
      {{"--headless", "--script", ""}, "--script takes a file, not an empty text"},
      {{"--headless", "--script", "s", "--frame-time", "inf"}, "--frame-time"},
      {{"--ads-rewarded", "sometimes"}, "--ads-rewarded takes ready, empty or error"},
      {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
      {{"--headless", "--headless", "--script", "s"}, "--headless is given twice"},
      {{"--dump-scene"}, "--dump-scene takes one value and no other option"},
      {{"--dump-scene", "GamePlay", "--seed", "2"}, "--dump-scene takes one value"},
      {{"--seed", "2", "--dump-scene", "GamePlay"}, "--dump-scene takes one value"},
      {{"--samples", "s.txt"}, "--samples is only for --headless runs"},
      {{"--screenshot", "a.png", "--stop-after", "60"}, "--stop-after is only for --headless runs"},
      {{"--headless", "--script", "s", "--sample-every", "60"}, "--sample-every needs --samples FILE"},
      {{"--headless", "--script", "s", "--samples", ""}, "--samples takes a file"},
      {{"--headless", "--script", "s", "--samples", "f", "--sample-every", "0"},
       "--sample-every takes a whole number from 1 to 86400"},
      {{"--headless", "--script", "s", "--stop-after", "1.5"}, "--stop-after takes a whole number"},
  };
  for (const auto& [args, message] : cases) {
    std::string error;
    // The expected message is printed on failure because the rows have no names, and it shows
    // which one was accepted.
    EXPECT_FALSE(Parse(args, &error)) << message;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

// Each part is searched for separately, so the forms may be reordered. A part of several words,
// such as "--width W --height H", must stay on one line with single spaces. The list is kept by
// hand: a new option is checked only once it is added here.
TEST(CommandLine, UsageShowsEveryForm) {
  const std::string usage = Usage();
  for (const char* part :
       {"ironhall [--data-dir DIR] [--seed N]", "--headless --script FILE", "--help | --version",
        "--frame-time S", "--ads-interstitial", "--ads-rewarded", "--screenshot FILE", "--frames N",
        "--width W --height H", "--offscreen", "--dump-scene NAME", "--write-field-reference FILE",
        "--samples FILE", "--sample-every SECONDS", "--stop-after SECONDS"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace ih
