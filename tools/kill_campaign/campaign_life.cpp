/*
 * Plays the game in the child process and reports to the campaign only through log records and an
 * exit status. The store is opened and its state logged first, then it is wrapped so that commits
 * are logged, and the session is built on the wrapper. From there a script runner drives the game,
 * and the same wrapper tells which steps are already saved.
 */
#include "kill_campaign/campaign_life.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <ostream>
#include <string>

#include "app/game_session.h"
#include "app/script/script_runner.h"
#include "kill_campaign/campaign_plan.h"
#include "kill_campaign/commit_log.h"
#include "kill_campaign/commit_log_store.h"

namespace ih::campaign {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

class Life {
 public:
  explicit Life(const LifeOptions& options) : options_(options), log_(options.logFd) {}

  [[noreturn]] void Run() {
    std::string error;
    std::unique_ptr<SqliteSettingsStore> file = SqliteSettingsStore::Open(options_.dataDir, error);
    if (!file) Fail(error);
    // Written before the game can change anything: the campaign compares this digest with the
    // state it verified after the previous kill.
    Note({'O', options_.life, 0, DigestOf(file->Values().All()), {}});
    auto logged = std::make_unique<CommitLogStore>(std::move(file), log_, options_.life,
                                                   [this](const std::string& why) { Fail(why); });
    // Taken before the pointer is moved into the session; the step tests and the frame source
    // still need the wrapper afterwards.
    CommitLogStore& store = *logged;
    SessionOptions session;
    session.assetsDir = options_.assetsDir;
    session.seed = options_.seed;
    // An interstitial on screen holds every press, at moments the plan cannot foresee.
    session.ads.interstitial = AdBehaviour::Empty;
    std::unique_ptr<GameSession> game = GameSession::Create(std::move(logged), std::move(session), error);
    if (!game) Fail(error);
    World& world = game->GetWorld();
    store.SetFrameSource([&world] { return world.GetTime().FrameCount(); });
    if (!game->Start(kFrameTime, error)) Fail(error);
    PlayForever(*game, store);
  }

 private:
  [[noreturn]] void PlayForever(GameSession& game, const SettingsStore& store) {
    std::ostream quiet(nullptr);
    ScriptRunner runner(game, quiet, kFrameTime);
    // Buying the gate sets this key to 1, so a life killed before that purchase starts a new game
    // again.
    bool goOn = store.GetInt("FirstInstal", 0) == 1;
    for (;;) {
      MustPlay(runner, goOn ? "press ContinueBtn\nframes 1\nexpect scene GamePlay\n"
                            : "press NewGameBtn\nframes 1\nexpect scene GamePlay\n");
      if (!goOn) Note({'G', options_.life, 0, {}, {}});
      for (const CampaignStep& step : CampaignPlan()) {
        if (step.done && step.done(store)) continue;
        const RunResult result = runner.Run(step.script);
        if (result.exitCode == kExitUnreadable) Fail(step.name + ": " + result.message);
        if (result.exitCode != kExitPassed) {
          // The campaign cuts this text at the first ": ", so a failure in "clean window 2" is
          // counted under that name and the rest is its reason.
          Note({'P', options_.life, 0, {}, step.name + ": " + result.expectation + ": " + result.message});
          continue;
        }
        const RunResult checked = runner.Run(step.checks);
        if (checked.exitCode != kExitPassed)
          Fail(step.name + ": once played, " + checked.expectation + ": " + checked.message);
        Note({'S', options_.life, 0, {}, step.name});
      }
      MustPlay(runner, "scene MainMenu\n");
      goOn = false;  // the game is as far as the plan goes: the next round is a new game
    }
  }

  void MustPlay(ScriptRunner& runner, const std::string& lines) {
    Script script;
    ScriptError error;
    if (!ParseScript(lines, script, error)) Fail("bad script: " + error.reason);
    const RunResult result = runner.Run(script);
    if (result.exitCode != kExitPassed) Fail(result.expectation + ": " + result.message);
  }

  // A failed write cannot go through Fail, which needs the same log.
  void Note(const LogRecord& record) {
    if (!log_.Write(record)) _exit(kLifeFailed);
  }

  // _exit skips the destructors and the exit handlers inherited through fork. Should the record
  // not get written, the exit status still shows that the kill did not end this life.
  [[noreturn]] void Fail(const std::string& why) {
    log_.Write({'E', options_.life, 0, {}, why});
    _exit(kLifeFailed);
  }

  const LifeOptions& options_;
  CommitLogWriter log_;
};

}  // namespace

void LiveUntilKilled(const LifeOptions& options) {
  // A campaign that dies itself must not leave its game playing on for ever.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The death signal covers only a parent that dies after the prctl call; one that died between
  // fork and that call shows up here as a different parent id.
  if (getppid() != options.parent) _exit(kLifeFailed);
  Life(options).Run();
}

}  // namespace ih::campaign
