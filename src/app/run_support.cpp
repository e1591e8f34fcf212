/*
 * Holds the steps the two ways of running share around a session: options are built from the
 * command line before it opens, notices and script errors are reported next, then frames are
 * played, and last comes the save or the script's result. The functions keep no state of their
 * own. Messages go to the stream the caller passes, and return values tell the caller what to do
 * next.
 */
#include "app/run_support.h"

#include <sstream>

#include "platform/settings/default_data_directory.h"
#include "scenes/game_scenes.h"

namespace ih {

SessionOptions SessionOptionsFor(const CommandLine& line) {
  SessionOptions options;
  options.assetsDir = DefaultAssetsDirectory();
  options.ads.interstitial = line.interstitial;
  options.ads.rewarded = line.rewarded;
  options.seed = line.seed.value_or(CommandLine::kDefaultSeed);
  // A script may have the disk refuse writes; play never does.
  options.simulatedDisk = !line.script.empty();
  // The named locale becomes the whole list; without one the list stays empty.
  if (line.locale) options.deviceLocales = {*line.locale};
  return options;
}

void ReportPassedOverDataVariables(const CommandLine& line, std::ostream& err) {
  if (!line.dataDir.empty()) return;
  const std::string passedOver = PassedOverDataVariables();
  if (passedOver.empty()) return;
  // The text may hold several lines, so it is split to give each its own "ironhall: " prefix.
  std::istringstream lines(passedOver);
  for (std::string text; std::getline(lines, text);) err << "ironhall: " << text << "\n";
  const std::filesystem::path directory = DefaultDataDirectory();
  if (!directory.empty()) err << "ironhall: the game is saved in " << directory.string() << "\n";
  err.flush();
}

bool LoadScriptReporting(const std::filesystem::path& file, Script& script, std::ostream& err) {
  ScriptError scriptError;
  if (LoadScript(file, script, scriptError)) return true;
  // A line of 0 or less belongs to no script line, so the reason is printed without the
  // "FILE:LINE: " prefix.
  err << (scriptError.line > 0 ? Where(file, scriptError.line) : std::string()) << scriptError.reason
      << std::endl;
  return false;
}

std::optional<std::string> PlayUntilClosed(const std::function<bool()>& runFrame, const World& world) {
  while (runFrame()) {
    // Checked only after a frame that returned true; a scene error left by the closing frame is
    // not reported, since the player is leaving anyway.
    if (!world.SceneError().empty())
      return "scene \"" + world.SceneName() + "\" cannot be loaded: " + world.SceneError();
  }
  return std::nullopt;
}

bool SaveBeforeQuitting(SettingsStore& store, std::ostream& err) {
  // The end of the outermost batch commits whatever is owed, refused writes included.
  store.BeginBatch();
  store.EndBatch();
  const std::string unsaved = store.Unsaved();
  if (unsaved.empty()) return true;
  err << "ironhall: the game quits with progress that is not saved: " << unsaved << std::endl;
  return false;
}

std::string ReportOpenNotices(const GameSession& session, std::ostream& err) {
  std::string shown;
  for (const std::string& notice : session.OpenNotices()) {
    err << "ironhall: " << notice << "\n";
    // The blank line goes only between notices: "a" and "b" come back as "a\n\nb", while err gets
    // two prefixed lines.
    shown += (shown.empty() ? "" : "\n\n") + notice;
  }
  err.flush();
  return shown;
}

std::string Where(const std::filesystem::path& file, int line) {
  return file.string() + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": ";
}

int ReportRun(const std::filesystem::path& file, const RunResult& result, std::ostream& out,
              std::ostream& err) {
  if (result.exitCode == kExitPassed) {
    out << "script passed" << (result.stoppedAtTimeLimit ? " up to its time limit" : "") << ": "
        << result.commandsRun << " commands, " << result.expectsHeld << " expectations held" << std::endl;
  } else {
    // Only two wordings exist: any code other than passed or failed reads as "cannot go on".
    const char* what = result.exitCode == kExitFailed ? "failed: " : "cannot go on: ";
    err << Where(file, result.line) << what << result.expectation << ": " << result.message << std::endl;
  }
  return result.exitCode;
}

}  // namespace ih
