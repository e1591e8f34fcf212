// Index: the headless run; RunApp.
#include "app/app_main.h"

#include <signal.h>

#include <csignal>
#include <fstream>

#include "app/command_line.h"
#include "app/exit_codes.h"
#include "app/field_reference.h"
#include "app/game_session.h"
#include "app/run_samples.h"
#include "app/run_support.h"
#include "app/script/scene_dump.h"
#include "app/window_run.h"
#include "customers/gym_invariants.h"
#include "scenes/game_scenes.h"

namespace ih {

namespace {

// ---- The headless run ------------------------------------------------------------------------

// A headless run asked to stop (SIGTERM, SIGINT) ends after the frame it is in, so what that
// frame wrote is committed like any other, and it says so.
volatile std::sig_atomic_t stopSignal = 0;

// Runs in signal context, where little more than a store to a volatile sig_atomic_t is allowed, so
// it only notes the number. Saving and printing wait until RunHeadless reads it after the runner
// returns.
void NoteStopSignal(int signal) {
  stopSignal = signal;
}

// Both signals share one handler, and the number it stores tells them apart later. The braces zero
// the structure, so no flags are set, and the empty mask adds no other signal to those blocked
// while the handler runs.
void StopOnSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT}) ::sigaction(signal, &action, nullptr);
}

int ReportStopped(const CommandLine& line, const RunResult& result, GameSession& session, std::ostream& err) {
  const int signal = stopSignal;
  const char* name = signal == SIGINT ? "SIGINT" : "SIGTERM";
  // Only a successful save lets the message promise that progress is kept. The exit code is the
  // same either way: 130 for SIGINT (128 + 2), 143 for SIGTERM (128 + 15).
  if (SaveBeforeQuitting(session.Settings(), err)) {
    err << "ironhall: " << Where(line.script, result.line) << "stopped by " << name
        << "; everything played until then is saved" << std::endl;
  } else {
    err << "ironhall: " << Where(line.script, result.line) << "stopped by " << name << std::endl;
  }
  return kExitSignalBase + signal;
}

int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& err) {
  // The script is checked before the store opens, so a mistyped script changes nothing saved.
  Script script;
  if (!LoadScriptReporting(line.script, script, err)) return kExitUnreadable;
  ReportPassedOverDataVariables(line, err);
  std::string error;
  std::unique_ptr<GameSession> session = GameSession::Open(line.dataDir, SessionOptionsFor(line), error);
  // Start is reached only with a session in hand, and the one message serves a failure of either
  // step.
  if (!session || !session->Start(line.frameTime, error)) {
    err << "ironhall: " << error << std::endl;
    return kExitUnreadable;
  }
  ReportOpenNotices(*session, err);
  std::ofstream samplesFile;
  if (!line.samples.empty()) {
    samplesFile.open(line.samples, std::ios::out | std::ios::trunc);
    if (!samplesFile) {
      err << "ironhall: cannot write the samples to " << line.samples.string() << std::endl;
      return kExitUnreadable;
    }
  }
  World& world = session->GetWorld();
  RunSampler sampler(samplesFile, line.sampleEvery);
  GymInvariants invariants(world);
  ScriptRunner runner(*session, out, line.frameTime);
  if (line.checkInvariants || samplesFile.is_open()) {
    // These two are copied into the callback because they leave scope before Run calls it. The
    // sampler, the invariants and the world are captured by reference and outlive the run.
    const bool check = line.checkInvariants;
    const bool sample = samplesFile.is_open();
    runner.SetFrameCheck([&, check, sample]() -> std::string {
      // The sample comes first, so the sampler also sees the frame in which a rule breaks.
      if (sample) sampler.AfterFrame(world);
      return check ? invariants.AfterFrame() : std::string();
    });
  }
  if (line.stopAfter) runner.SetTimeLimit(*line.stopAfter);
  StopOnSignals();
  runner.SetStopSignal(&stopSignal);
  const RunResult result = runner.Run(script);
  // A noted signal takes precedence over the script's own result, so a run cut short is not
  // reported as passed or failed.
  if (stopSignal != 0) return ReportStopped(line, result, *session, err);
  SaveBeforeQuitting(session->Settings(), err);
  return ReportRun(line.script, result, out, err);
}

int RunDumpScene(const CommandLine& line, std::ostream& out, std::ostream& err) {
  std::string error;
  if (!DumpSceneFromData(line.sceneName, DefaultAssetsDirectory(), out, error)) {
    err << "ironhall: " << error << std::endl;
    return kExitUnreadable;
  }
  return kExitPassed;
}

int RunWriteFieldReference(const CommandLine& line, std::ostream& out, std::ostream& err) {
  std::string error;
  if (!WriteFieldReference(line.referenceFile, error)) {
    err << "ironhall: " << error << std::endl;
    return kExitUnreadable;
  }
  out << "wrote " << line.referenceFile.string() << std::endl;
  return kExitPassed;
}

}  // namespace

// ---- RunApp ----------------------------------------------------------------------------------

std::filesystem::path DemoScriptPath() {
  // With "/game/assets/" the path has no file name, so one step up gives "/game/assets" and the
  // next "/game", which leads to "/game/examples/demo.ihs". Without the extra step the result
  // would lie inside assets.
  std::filesystem::path assets = DefaultAssetsDirectory();
  if (!assets.has_filename()) assets = assets.parent_path();  // given as ".../assets/"
  return assets.parent_path() / "examples" / "demo.ihs";
}

// Looks at the raw arguments, because RunApp asks after parsing has failed, when there is no mode
// to consult. `--width 5` counts as play, `--headless --width 5` does not.
bool AsksToPlayInAWindow(std::span<const std::string_view> args) {
  for (std::string_view arg : args)
    if (arg == "--headless" || arg == "--screenshot" || arg == "--dump-scene" ||
        arg == "--write-field-reference" || arg == "--help" || arg == "--version")
      return false;
  return true;
}

int RunApp(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           const ErrorShower& showError) {
  std::string error;
  const std::optional<CommandLine> line = ParseCommandLine(args, error);
  if (!line) {
    const std::string text = "ironhall: " + error + "\n\n" + Usage();
    err << text;
    // An empty ErrorShower, the default argument, tests as false, so callers without a message box
    // get the text on `err` alone.
    if (showError && AsksToPlayInAWindow(args)) showError(text);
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
      return RunHeadless(*line, out, err);
    case CommandLine::Mode::DumpScene:
      return RunDumpScene(*line, out, err);
    case CommandLine::Mode::WriteFieldReference:
      return RunWriteFieldReference(*line, out, err);
    case CommandLine::Mode::Window:
      // Screenshots keep the Window mode as well, so RunInWindow receives both kinds of run.
      break;
  }
  return RunInWindow(*line, out, err, showError);
}

}  // namespace ih
