#pragma once
// Plays a checked script against a game session, one command after another, and stops at the
// first command that fails. Each command is echoed as "> COMMAND" before it runs, and the log
// lines the game wrote meanwhile follow it, indented, so they read under the command that
// caused them. (Give the session no echo of its own, or every line prints twice.)
//
// A name the scene does not have fails the command with exit code 1, for actions (press, type,
// goto, dump) as for expects: the scene may simply not have that object yet, and the script's
// line says where. Exit code 2 is kept for what cannot be read: a scene that fails to load,
// and a settings store that refuses writes.

#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include "app/exit_codes.h"
#include "app/game_session.h"
#include "app/script/script.h"

namespace ih {

struct RunResult {
  int exitCode = kExitPassed;
  int line = 0;             // the failing command's line; 0 when the run passed
  std::string expectation;  // the failing command as written
  std::string message;      // what was found, or why the command could not run
  int commandsRun = 0;
  int expectsHeld = 0;
  bool stoppedAtTimeLimit = false;  // the rest of the script was not played
};

// What one command came to.
struct CommandOutcome {
  int code = kExitPassed;
  std::string message;

  static CommandOutcome Ok() { return {}; }
  static CommandOutcome Failed(std::string why) { return {kExitFailed, std::move(why)}; }
  static CommandOutcome Unreadable(std::string why) { return {kExitUnreadable, std::move(why)}; }
  bool ok() const { return code == kExitPassed; }
};

class ScriptRunner {
 public:
  // Echoes and dumps go to `out`. Every frame lasts `frameTime` seconds of unscaled time.
  ScriptRunner(GameSession& session, std::ostream& out, float frameTime);

  RunResult Run(const Script& script);
  CommandOutcome Execute(const ScriptCommand& command);

  // A check run after every frame the script plays; what it returns, when not empty, fails
  // the command that ran the frame.
  using FrameCheck = std::function<std::string()>;
  void SetFrameCheck(FrameCheck check) { frameCheck_ = std::move(check); }

  // Ends the run, as passed, after the first command that leaves this much game time played:
  // a soak repeats its cycle more often than it needs and stops at the game time it was given.
  void SetTimeLimit(double seconds) { timeLimit_ = seconds; }
  // The run stops after the frame in which *signal becomes non-zero (set by a signal handler).
  void SetStopSignal(const volatile std::sig_atomic_t* signal) { stopSignal_ = signal; }

 private:
  // Frames (script_runner.cpp).
  CommandOutcome RunFrames(long long count, const FrameInput& input);
  CommandOutcome CheckFrame();
  // Runs frames until the expectation holds, for at most its seconds.
  CommandOutcome RunUntil(const ScriptCommand& command);
  long long FramesFor(float seconds) const;
  CommandOutcome CheckFrameCount(float seconds, long long& frames) const;
  CommandOutcome RunFor(float seconds, const FrameInput& input);
  CommandOutcome EnterScene(const std::string& name);
  CommandOutcome Restart(const std::string& locale);
  CommandOutcome Ads(const ScriptCommand& command);
  CommandOutcome Disk(bool refuse);
  CommandOutcome CloseAd(bool watchedToEnd);

  // Acting on the scene (script_actions.cpp).
  CommandOutcome Goto(const std::string& name);
  CommandOutcome Press(const std::string& name);
  CommandOutcome Call(const std::string& name, const std::string& operation, int index);
  CommandOutcome Key(const std::string& key);
  CommandOutcome Type(const std::string& name, const std::string& text);
  CommandOutcome Cash(int cash);
  CommandOutcome Set(const std::string& key, const SettingValue& value);
  CommandOutcome Dump(const std::string& name);

  // Prints the log lines written since the last call.
  void PrintNewLogLines();

  GameSession& session_;
  std::ostream& out_;
  float frameTime_;
  FrameCheck frameCheck_;
  double timeLimit_ = 0.0;  // 0: none
  const volatile std::sig_atomic_t* stopSignal_ = nullptr;
  bool quitNoted_ = false;
  std::size_t printedLogLines_ = 0;
};

// Checks one expect command against the session (script_expect.cpp).
CommandOutcome CheckExpectation(GameSession& session, const ScriptCommand& command);

// Why a press of the button on this object would not land now (hidden, switched off, not
// interactable, under an open modal panel, under an ad); empty when it would.
std::string WhyNotPressable(GameSession& session, const Object& object);

}  // namespace ih
