// Index: the run; dispatch; frames and scenes; ads.
#include "app/script/script_runner.h"

#include <cmath>

#include "app/script/number_text.h"

namespace ih {

ScriptRunner::ScriptRunner(GameSession& session, std::ostream& out, float frameTime)
    : session_(session), out_(out), frameTime_(frameTime) {}

// ---- The run ---------------------------------------------------------------------------------

RunResult ScriptRunner::Run(const Script& script) {
  RunResult result;
  PrintNewLogLines();  // what the start of the session wrote
  for (const ScriptCommand& command : script.commands) {
    out_ << "> " << command.text << std::endl;
    CommandOutcome outcome = Execute(command);
    PrintNewLogLines();
    const std::string& storeError = session_.Settings().LastError();
    // Writes the script itself had the disk refuse are the game's to live with, not the run's.
    const SimulatedDisk* disk = session_.Disk();
    if (outcome.ok() && !storeError.empty() && !(disk && disk->Owes()))
      outcome = CommandOutcome::Unreadable("the settings store cannot save: " + storeError);
    if (!outcome.ok()) {
      result.exitCode = outcome.code;
      result.line = command.line;
      result.expectation = command.text;
      result.message = std::move(outcome.message);
      return result;
    }
    ++result.commandsRun;
    if (command.IsExpect()) ++result.expectsHeld;
    if (timeLimit_ > 0.0 && session_.GetWorld().GetTime().UnscaledTime() >= timeLimit_) {
      result.stoppedAtTimeLimit = true;
      out_ << "(" << FormatFloat(static_cast<float>(timeLimit_))
           << " s of game time played: the run stops here)" << std::endl;
      return result;
    }
    if (session_.GetWorld().App().QuitRequested() && !quitNoted_) {
      // A window would close here; headless, the script goes on so it can check what followed.
      quitNoted_ = true;
      out_ << "(the game asked to quit; the headless run goes on)" << std::endl;
    }
  }
  return result;
}

void ScriptRunner::PrintNewLogLines() {
  const std::vector<std::string>& lines = session_.GetWorld().GetLog().Lines();
  for (; printedLogLines_ < lines.size(); ++printedLogLines_) out_ << "  " << lines[printedLogLines_] << "\n";
  out_.flush();
}

// ---- Dispatch --------------------------------------------------------------------------------

CommandOutcome ScriptRunner::Execute(const ScriptCommand& c) {
  if (c.IsExpect()) return c.until ? RunUntil(c) : CheckExpectation(session_, c);
  FrameInput input;
  switch (c.kind) {
    case CommandKind::Scene:
      return EnterScene(c.name);
    case CommandKind::Frames:
      return RunFrames(c.number, input);
    case CommandKind::Wait:
      return RunFor(c.seconds, input);
    case CommandKind::Move:
      input.move = c.axes;
      return RunFor(c.seconds, input);
    case CommandKind::Look:
      input.look = c.axes;
      return RunFrames(1, input);
    case CommandKind::Hold:
      input.keysHeld.push_back(c.name);
      return RunFor(c.seconds, input);
    case CommandKind::Key:
      return Key(c.name);
    case CommandKind::Goto:
      return Goto(c.name);
    case CommandKind::Press:
      return Press(c.name);
    case CommandKind::Type:
      return Type(c.name, c.expected);
    case CommandKind::Cash:
      return Cash(c.number);
    case CommandKind::Set:
      return Set(c.name, c.value);
    case CommandKind::AdsBehaviour:
    case CommandKind::AdsFinish:
    case CommandKind::AdsSkip:
      return Ads(c);
    case CommandKind::Disk:
      return Disk(c.refuse);
    case CommandKind::Dump:
      return Dump(c.name);
    case CommandKind::Restart:
      return Restart(c.name);
    case CommandKind::Call:
      return Call(c.name, c.expected, c.number);
    default:
      return CommandOutcome::Unreadable("the runner has no action for \"" + c.text + "\"");
  }
}

// ---- Frames and scenes -----------------------------------------------------------------------

long long ScriptRunner::FramesFor(float seconds) const {
  // A hair of tolerance keeps 0.5 s at 1/60 s a frame from becoming 31 frames through rounding.
  return static_cast<long long>(std::ceil(static_cast<double>(seconds) / frameTime_ - 1e-4));
}

// As many frames at most as `frames` takes: at a short frame time a long wait would run for days.
CommandOutcome ScriptRunner::CheckFrameCount(float seconds, long long& frames) const {
  frames = FramesFor(seconds);
  if (frames <= kMaxScriptFrames) return CommandOutcome::Ok();
  return CommandOutcome::Unreadable(FormatFloat(seconds) + " s at a frame time of " +
                                    FormatFloat(frameTime_) + " s is " + std::to_string(frames) +
                                    " frames, more than the " + std::to_string(kMaxScriptFrames) +
                                    " one command may run");
}

CommandOutcome ScriptRunner::RunFor(float seconds, const FrameInput& input) {
  long long frames = 0;
  if (CommandOutcome counted = CheckFrameCount(seconds, frames); !counted.ok()) return counted;
  return RunFrames(frames, input);
}

CommandOutcome ScriptRunner::RunFrames(long long count, const FrameInput& input) {
  World& world = session_.GetWorld();
  for (long long i = 0; i < count; ++i) {
    session_.Step(input, frameTime_);
    // A load the game asked for failed at the end of the frame: the scene data is bad.
    if (!world.SceneError().empty())
      return CommandOutcome::Unreadable("scene \"" + world.SceneName() +
                                        "\" cannot be loaded: " + world.SceneError());
    if (CommandOutcome checked = CheckFrame(); !checked.ok()) return checked;
    if (stopSignal_ && *stopSignal_ != 0) return {kExitSignalBase + *stopSignal_, "stopped by a signal"};
  }
  return CommandOutcome::Ok();
}

CommandOutcome ScriptRunner::CheckFrame() {
  if (!frameCheck_) return CommandOutcome::Ok();
  std::string fault = frameCheck_();
  if (fault.empty()) return CommandOutcome::Ok();
  return CommandOutcome::Failed("the gym broke one of its rules at " + fault);
}

CommandOutcome ScriptRunner::RunUntil(const ScriptCommand& c) {
  // The condition is checked before the first frame, so one that already holds runs none.
  long long limit = 0;
  if (CommandOutcome counted = CheckFrameCount(c.seconds, limit); !counted.ok()) return counted;
  CommandOutcome outcome = CheckExpectation(session_, c);
  for (long long frame = 0; frame < limit && !outcome.ok(); ++frame) {
    if (CommandOutcome ran = RunFrames(1, FrameInput{}); !ran.ok()) return ran;
    outcome = CheckExpectation(session_, c);
  }
  if (outcome.ok() || outcome.code != kExitFailed) return outcome;
  return CommandOutcome::Failed("still not so after " + FormatFloat(c.seconds) + " s: " + outcome.message);
}

CommandOutcome ScriptRunner::EnterScene(const std::string& name) {
  std::string error;
  if (!session_.EnterScene(name, frameTime_, error)) return CommandOutcome::Unreadable(error);
  return CheckFrame();
}

// ---- The disk --------------------------------------------------------------------------------

CommandOutcome ScriptRunner::Disk(bool refuse) {
  SimulatedDisk* disk = session_.Disk();
  if (!disk) return CommandOutcome::Failed("this run has no simulated disk");
  disk->Refuse(refuse);
  return CommandOutcome::Ok();
}

// ---- Restart ---------------------------------------------------------------------------------

CommandOutcome ScriptRunner::Restart(const std::string& locale) {
  std::string error;
  std::optional<std::vector<std::string>> locales;
  if (!locale.empty()) locales = std::vector<std::string>{locale};
  if (!session_.Restart(frameTime_, error, std::move(locales))) return CommandOutcome::Unreadable(error);
  return CommandOutcome::Ok();
}

// ---- Ads -------------------------------------------------------------------------------------

CommandOutcome ScriptRunner::Ads(const ScriptCommand& c) {
  switch (c.kind) {
    case CommandKind::AdsFinish:
      return CloseAd(true);
    case CommandKind::AdsSkip:
      return CloseAd(false);
    default:
      session_.Ads().SetNext(c.adType, c.adBehaviour);
      return CommandOutcome::Ok();
  }
}

CommandOutcome ScriptRunner::CloseAd(bool watchedToEnd) {
  SimulatedAdNetwork& ads = session_.Ads();
  if (!ads.IsShowing()) return CommandOutcome::Failed("no ad is on screen");
  if (watchedToEnd) {
    ads.Finish();
  } else {
    ads.Skip();
  }
  // The ad's events reach the game at the start of the next frame; run it, so the script's
  // next line sees what they did.
  return RunFrames(1, FrameInput{});
}

}  // namespace ih
