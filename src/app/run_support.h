#pragma once
// What the headless run and the window share: the session's options from the command line,
// reading a script with its errors reported, and how a scripted run reports its end (a line
// on standard output when it passed, else the file, line, command and what was found on
// standard error).

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"

namespace ih {

SessionOptions SessionOptionsFor(const CommandLine& line);

// When the command line names no data directory and the environment's variables for it are set
// but passed over (relative paths), says so on err, and where the game is saved instead.
void ReportPassedOverDataVariables(const CommandLine& line, std::ostream& err);

// Reads and checks the whole script; on failure prints where and why, and returns false.
bool LoadScriptReporting(const std::filesystem::path& file, Script& script, std::ostream& err);

// "FILE:LINE: ", or "FILE: " for line 0.
std::string Where(const std::filesystem::path& file, int line);

// Runs frames until runFrame returns false (the player closed the game), or until a scene the
// game asked for could not be built: that leaves nothing on screen to play, so play stops and
// the message naming the file comes back, for the player to be shown. What was saved stays.
std::optional<std::string> PlayUntilClosed(const std::function<bool()>& runFrame, const World& world);

// Tries once more to write what the disk refused, and says on err what is still not saved, as
// the game quits; true when everything is on the disk.
bool SaveBeforeQuitting(SettingsStore& store, std::ostream& err);

// Prints what opening the store did beside the saved game (a side file kept aside), "ironhall: "
// and one line each, and returns the lines for a window to show.
std::string ReportOpenNotices(const GameSession& session, std::ostream& err);

// Prints the run's result and returns its exit code.
int ReportRun(const std::filesystem::path& file, const RunResult& result, std::ostream& out,
              std::ostream& err);

}  // namespace ih
