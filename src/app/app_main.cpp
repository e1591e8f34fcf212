// Index: reporting; the headless run; RunApp.
#include "app/app_main.h"

#include <random>

#include "app/command_line.h"
#include "app/exit_codes.h"
#include "app/game_session.h"
#include "app/script_runner.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/game_scenes.h"

namespace ih {

namespace {

// ---- Reporting -------------------------------------------------------------------------------

std::string Where(const std::filesystem::path& file, int line) {
  return file.string() + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": ";
}

int Report(const std::filesystem::path& file, const RunResult& result, std::ostream& out, std::ostream& err) {
  if (result.exitCode == kExitPassed) {
    out << "script passed: " << result.commandsRun << " commands, " << result.expectsHeld
        << " expectations held" << std::endl;
  } else {
    const char* what = result.exitCode == kExitFailed ? "failed: " : "cannot go on: ";
    err << Where(file, result.line) << what << result.expectation << ": " << result.message << std::endl;
  }
  return result.exitCode;
}

// ---- The headless run ------------------------------------------------------------------------

struct HeadlessRun {
  std::filesystem::path script;
  std::filesystem::path dataDir;
  bool inMemory = false;  // the window's stand-in demo never touches a saved game
  SessionOptions options;
  float frameTime = CommandLine::kDefaultFrameTime;
};

std::unique_ptr<GameSession> OpenSession(HeadlessRun& run, std::string& error) {
  if (run.inMemory) return GameSession::Create(std::make_unique<MemorySettingsStore>(), run.options, error);
  return GameSession::Open(run.dataDir, run.options, error);
}

int RunHeadless(HeadlessRun run, std::ostream& out, std::ostream& err) {
  // The script is checked before the store opens, so a mistyped script changes nothing saved.
  Script script;
  ScriptError scriptError;
  if (!LoadScript(run.script, script, scriptError)) {
    err << (scriptError.line > 0 ? Where(run.script, scriptError.line) : std::string()) << scriptError.reason
        << std::endl;
    return kExitUnreadable;
  }
  std::string error;
  std::unique_ptr<GameSession> session = OpenSession(run, error);
  if (!session || !session->Start(run.frameTime, error)) {
    err << "ironhall: " << error << std::endl;
    return kExitUnreadable;
  }
  ScriptRunner runner(*session, out, run.frameTime);
  return Report(run.script, runner.Run(script), out, err);
}

HeadlessRun MakeRun(const CommandLine& line) {
  HeadlessRun run;
  run.script = line.script;
  run.dataDir = line.dataDir;
  run.frameTime = line.frameTime;
  run.options.assetsDir = DefaultAssetsDirectory();
  run.options.ads.interstitial = line.interstitial;
  run.options.ads.rewarded = line.rewarded;
  run.options.seed = line.seed.value_or(CommandLine::kDefaultSeed);
  return run;
}

}  // namespace

// ---- RunApp ----------------------------------------------------------------------------------

std::filesystem::path DemoScriptPath() {
  std::filesystem::path assets = DefaultAssetsDirectory();
  if (!assets.has_filename()) assets = assets.parent_path();  // given as ".../assets/"
  return assets.parent_path() / "examples" / "demo.ihs";
}

int RunApp(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<CommandLine> line = ParseCommandLine(args, error);
  if (!line) {
    err << "ironhall: " << error << "\n\n" << Usage();
    return kExitUnreadable;
  }
  switch (line->mode) {
    case CommandLine::Mode::Help:
      out << Usage();
      return kExitPassed;
    case CommandLine::Mode::Version:
      out << "ironhall " << IH_VERSION << std::endl;
      return kExitPassed;
    case CommandLine::Mode::Headless:
      return RunHeadless(MakeRun(*line), out, err);
    case CommandLine::Mode::Window:
      break;
  }
  HeadlessRun demo = MakeRun(*line);
  demo.script = DemoScriptPath();
  demo.inMemory = true;
  if (!line->seed) demo.options.seed = std::random_device{}();
  out << "The window arrives with the front end. Until then ironhall plays its demo script "
      << demo.script.string() << " without one (seed " << demo.options.seed
      << ", settings kept in memory only).\n"
      << std::endl;
  return RunHeadless(std::move(demo), out, err);
}

}  // namespace ih
