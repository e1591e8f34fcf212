/*
 * Runs the whole program in-process through RunApp and checks what a caller of the binary would
 * see: the exit code, the text on both streams and the messages handed to a callback for the
 * player. RunIronhall calls RunApp without that callback, and RunShowing passes one that records
 * each text. Scripts, stores and sample files are made in a TempDir before the run, and the checks
 * afterwards read the captured text or the files left behind. The failure tests match the part of
 * the message that names the cause, since exit code 2 alone is shared by many different failures.
 */
#include "app/app_main.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/exit_codes.h"
#include "app/temp_dir.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih::app_test {
namespace {

// The two streams are kept apart, so a test can tell a failure reported on standard error from
// ordinary output.
struct AppRun {
  int code = -1;
  std::string out;
  std::string err;
};

// The views point into the strings of `args`, which is taken by value and lives until the return,
// so they stay valid for the whole RunApp call.
AppRun RunIronhall(std::vector<std::string> args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  AppRun run;
  run.code = RunApp(views, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Binary mode writes the bytes unchanged, which matters where they are compared later. The
// temporary stream closes at the end of the statement, so the text is in the file before RunApp
// opens it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(RunApp, HelpAndVersionExitZero) {
  AppRun run = RunIronhall({"--help"});
  EXPECT_EQ(run.code, kExitPassed);
  EXPECT_NE(run.out.find("usage:"), std::string::npos);
  run = RunIronhall({"--version"});
  EXPECT_EQ(run.code, kExitPassed);
  EXPECT_EQ(run.out, std::string("ironhall ") + IH_VERSION + "\n");
}

// `--script` comes last and so has no value. The parser's reason must appear after the program's
// name, and the usage text must go to standard error with it, not to standard output.
TEST(RunApp, BadArgumentsPrintTheReasonAndUsageAndExitTwo) {
  const AppRun run = RunIronhall({"--headless", "--script"});
  EXPECT_EQ(run.code, kExitUnreadable);
  EXPECT_NE(run.err.find("ironhall: --script needs a value"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
}

// The test never creates the data directory, so its absence afterwards proves the order: the
// script is parsed before the store is opened. The unknown command is on the second line, hence
// ":2:" in the message.
TEST(RunApp, ABadScriptStopsBeforeTheStoreIsTouched) {
  TempDir temp;
  const auto script = temp.Path() / "bad.ihs";
  Write(script, "scene MainMenu\nfrobnicate\n");
  const auto data = temp.Path() / "data";
  const AppRun run = RunIronhall({"--headless", "--script", script.string(), "--data-dir", data.string()});
  EXPECT_EQ(run.code, kExitUnreadable);
  EXPECT_NE(run.err.find(script.string() + ":2: unknown command \"frobnicate\""), std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(RunApp, AMissingScriptExitsTwo) {
  TempDir temp;
  const auto script = temp.Path() / "missing.ihs";
  const AppRun run =
      RunIronhall({"--headless", "--script", script.string(), "--data-dir", temp.Path().string()});
  EXPECT_EQ(run.code, kExitUnreadable);
  EXPECT_NE(run.err.find(script.string() + ": cannot be read (it is missing)"), std::string::npos) << run.err;
}

// The script is valid, so the run gets past parsing and the failure has to come from the store.
TEST(RunApp, AStoreThatCannotOpenExitsTwoAndKeepsTheFile) {
  TempDir temp;
  const auto script = temp.Path() / "ok.ihs";
  Write(script, "frames 1\n");
  const auto data = temp.Path() / "data";
  std::filesystem::create_directories(data);
  const std::string notAStore = "these are somebody's notes, not a settings store\n";
  Write(data / "settings.db", notAStore);
  const AppRun run = RunIronhall({"--headless", "--script", script.string(), "--data-dir", data.string()});
  EXPECT_EQ(run.code, kExitUnreadable);
  EXPECT_NE(run.err.find("settings.db"), std::string::npos) << run.err;
  // Whether kept in place or set aside, the bytes are still somewhere in the directory.
  bool kept = false;
  // Files are compared by content, not by name, so a renamed copy counts. The iterator does not go
  // into subfolders: a copy moved into one would not be found.
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    kept = kept || bytes.str() == notAStore;
  }
  EXPECT_TRUE(kept);
}

// What a run printed on standard error and what it put in front of the player.
struct ShownRun {
  int code = -1;
  std::string err;
  std::vector<std::string> shown;
};

// The callback writes into the local `run`, so it may be called only while RunApp is running. Each
// call adds one entry, which lets a test count the messages as well as read them.
ShownRun RunShowing(std::vector<std::string> args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  ShownRun run;
  run.code = RunApp(views, out, err, [&run](const std::string& text) { run.shown.push_back(text); });
  run.err = err.str();
  return run;
}

// Takes off one newline at most: "a\n\n" becomes "a\n". The empty check comes first because back()
// on an empty string is undefined.
std::string WithoutLastNewline(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// A player who starts the game from a launcher sees no terminal: a failure to start playing in
// a window is put in front of them too, in the terminal's words, with the same exit code.
TEST(RunApp, AFailureToStartWindowPlayIsShownInTheTerminalsWords) {
  TempDir temp;
  const auto damaged = temp.Path() / "damaged";
  std::filesystem::create_directories(damaged);
  Write(damaged / "settings.db", "these are somebody's notes, not a settings store\n");
  const auto file = temp.Path() / "a-file";
  Write(file, "not a folder");
  const auto pipe = temp.Path() / "pipe";
  std::filesystem::create_directories(pipe);
  // Opening a named pipe for reading can wait for a writer that never comes, so this case also
  // shows that the program gives up instead of hanging.
  ASSERT_EQ(::mkfifo((pipe / "settings.db").c_str(), 0644), 0);
  const auto unplugged = temp.Path() / "unplugged";
  std::filesystem::create_directories(unplugged);
  // The folder "no-disk" is never made, so the link dangles: a check that follows it finds no
  // file, although the link itself is there.
  std::filesystem::create_symlink(temp.Path() / "no-disk" / "settings.db", unplugged / "settings.db");
  const auto held = temp.Path() / "held";
  std::string error;
  // `running` has to live until the loop below is done. Closing it earlier would release the
  // store, and the case that uses `held` would no longer fail to open it.
  const auto running = SqliteSettingsStore::Open(held, error);  // another copy of the game
  ASSERT_TRUE(running) << error;

  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* says;
  };
  // No case gives --headless or --screenshot, so each one is a start of window play.
  const Case cases[] = {
      {"a damaged store", {"--data-dir", damaged.string()}, "settings.db"},
      {"a data directory that is a file", {"--data-dir", file.string()}, "a-file"},
      {"a store another copy holds", {"--data-dir", held.string()}, "settings.db"},
      {"a store that is a named pipe", {"--data-dir", pipe.string()}, "it is a named pipe, not a file"},
      {"a store linked to a disk not connected",
       {"--data-dir", unplugged.string()},
       "is its disk connected?"},
      {"an empty data directory", {"--data-dir", ""}, "--data-dir takes a folder, not an empty text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ShownRun run = RunShowing(c.args);
    EXPECT_EQ(run.code, kExitUnreadable);
    // Exactly one message is allowed, and the test stops here otherwise, because the next lines
    // read shown[0].
    ASSERT_EQ(run.shown.size(), 1u) << run.err;
    EXPECT_EQ(WithoutLastNewline(run.shown[0]), WithoutLastNewline(run.err));
    EXPECT_NE(run.shown[0].find(c.says), std::string::npos) << run.shown[0];
  }
}

TEST(RunApp, HeadlessRunsAndPicturesPrintTheirFailuresOnly) {
  TempDir temp;
  const auto file = temp.Path() / "a-file";
  Write(file, "not a folder");
  const auto script = temp.Path() / "ok.ihs";
  Write(script, "frames 1\n");
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--headless", "--script", script.string(), "--data-dir", file.string()},
           {"--headless", "--script", script.string(), "--data-dir", ""},
           {"--screenshot", (temp.Path() / "x.png").string(), "--data-dir", file.string(), "--offscreen"}}) {
    const ShownRun run = RunShowing(args);
    EXPECT_EQ(run.code, kExitUnreadable);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty vector.
    EXPECT_TRUE(run.shown.empty()) << run.shown.front();
    EXPECT_NE(run.err.find("ironhall: "), std::string::npos);
  }
}

// A newline at the end of the file adds no empty entry, so the size is the number of lines
// written. A file that cannot be opened gives an empty vector.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The limit of 3 s falls inside the second `wait 2`. That command is still played to its end, so 4
// s pass, two commands count as done and, at one sample a second, four lines are written.
TEST(RunApp, ASoakRunSamplesEveryIntervalAndStopsAtItsGameTime) {
  TempDir temp;
  const auto script = temp.Path() / "soak.ihs";
  // The last line would fail; the run stops, as passed, before it.
  Write(script, "wait 2\nwait 2\nexpect cash = 123456789\n");
  const auto samples = temp.Path() / "samples.txt";
  const AppRun run =
      RunIronhall({"--headless", "--script", script.string(), "--data-dir", (temp.Path() / "data").string(),
                   "--samples", samples.string(), "--sample-every", "1", "--stop-after", "3"});
  EXPECT_EQ(run.code, kExitPassed) << run.err << run.out;
  EXPECT_NE(run.out.find("3 s of game time played: the run stops here"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("script passed up to its time limit: 2 commands"), std::string::npos) << run.out;
  const std::vector<std::string> lines = Lines(samples);
  ASSERT_EQ(lines.size(), 4u) << "one line for each game second of the 4 s played";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::istringstream words(lines[i]);
    std::string sample, time, frame, objects, resident;
    int number = 0;
    double seconds = 0.0;
    long long frameNumber = 0, objectCount = 0, kilobytes = 0;
    // Labels and values alternate on a line. A missing or unreadable value leaves the stream
    // failed, which the next check catches before the numbers are used.
    words >> sample >> number >> time >> seconds >> frame >> frameNumber >> objects >> objectCount >>
        resident >> kilobytes;
    ASSERT_TRUE(words) << lines[i];
    // Joining the labels checks all five, and their order, in one comparison.
    EXPECT_EQ(sample + time + frame + objects + resident, "sampletimeframeobjectsresident_kb") << lines[i];
    EXPECT_EQ(number, static_cast<int>(i) + 1);
    EXPECT_GE(seconds, number);
    // A sample falls on the first frame at or after its second, so it may be a little late. With
    // the default frame of about 0.0167 s, sample 3 has to lie from 3 to just under 3.05.
    EXPECT_LT(seconds, number + 0.05);
    EXPECT_GT(objectCount, 0);
    EXPECT_GT(kilobytes, 0) << "the resident memory is read on Linux";
  }
}

// The parent folder does not exist, so the samples file cannot be created. The script itself is
// valid and would pass.
TEST(RunApp, SamplesThatCannotBeWrittenExitTwo) {
  TempDir temp;
  const auto script = temp.Path() / "ok.ihs";
  Write(script, "frames 1\n");
  const AppRun run =
      RunIronhall({"--headless", "--script", script.string(), "--data-dir", (temp.Path() / "data").string(),
                   "--samples", (temp.Path() / "no-such-folder" / "samples.txt").string()});
  EXPECT_EQ(run.code, kExitUnreadable);
  EXPECT_NE(run.err.find("cannot write the samples"), std::string::npos) << run.err;
}

TEST(RunApp, TheDemoScriptPlaysThrough) {
  TempDir temp;
  const AppRun run = RunIronhall({"--headless", "--script", DemoScriptPath().string(), "--data-dir",
                                  temp.Path().string(), "--seed", "1"});
  EXPECT_EQ(run.code, kExitPassed) << run.err << run.out;
  EXPECT_NE(run.out.find("script passed:"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace ih::app_test
