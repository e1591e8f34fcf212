// Buying the gym gate writes "cash", then "FirstInstal", then "Level" and "Points". A game killed
// between those writes must come back with all of the purchase or none of it, never the cash
// taken and the gate still closed. The game runs in a child process over a real store; the child
// stops at the moment the chosen write has been made and the test kills it with SIGKILL.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/game_session.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "platform/settings/forwarding_settings_store.h"
#include "platform/settings/settings_test_support.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih::app_test {
namespace {

using settings_test::RunSql;
using settings_test::TempDir;

constexpr float kFrameTime = 1.0f / 60.0f;

// Once armed, tells the parent the key of the n-th write after it has been made, and waits there
// for the kill.
class StopAtWrite final : public ForwardingSettingsStore {
 public:
  StopAtWrite(std::unique_ptr<SettingsStore> inner, int reportFd)
      : ForwardingSettingsStore(std::move(inner)), reportFd_(reportFd) {}

  void Arm(int nthWrite) { remaining_ = nthWrite; }

  void SetInt(std::string_view key, int value) override {
    ForwardingSettingsStore::SetInt(key, value);
    Count(key);
  }
  void SetFloat(std::string_view key, float value) override {
    ForwardingSettingsStore::SetFloat(key, value);
    Count(key);
  }
  void SetString(std::string_view key, std::string_view value) override {
    ForwardingSettingsStore::SetString(key, value);
    Count(key);
  }

  [[noreturn]] void ReportAndWait(std::string_view what) {
    const std::string line = std::string(what) + "\n";
    if (write(reportFd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(6);
    for (;;) pause();
  }

 private:
  void Count(std::string_view key) {
    if (remaining_ > 0 && --remaining_ == 0) ReportAndWait(key);
  }
  int reportFd_;
  int remaining_ = 0;
};

bool Play(ScriptRunner& runner, std::string_view text) {
  Script script;
  ScriptError error;
  return ParseScript(text, script, error) && runner.Run(script).exitCode == kExitPassed;
}

// Runs in the child: a new game, the player at the gate's purchase point, then the purchase.
// With nthWrite 0 it stops after the purchase's frame has ended instead. Never returns.
[[noreturn]] void BuyTheGateUntilKilled(const std::filesystem::path& dataDir, int reportFd, int nthWrite) {
  std::string error;
  std::unique_ptr<SqliteSettingsStore> file = SqliteSettingsStore::Open(dataDir, error);
  if (!file) _exit(2);
  auto watched = std::make_unique<StopAtWrite>(std::move(file), reportFd);
  StopAtWrite& stopper = *watched;
  SessionOptions options;
  options.assetsDir = IH_ASSETS_DIR;
  std::unique_ptr<GameSession> session = GameSession::Create(std::move(watched), std::move(options), error);
  if (!session || !session->Start(kFrameTime, error)) _exit(3);
  std::ostringstream out;
  ScriptRunner runner(*session, out, kFrameTime);
  if (!Play(runner, "press NewGameBtn\nframes 1\ngoto gate\nframes 3\nexpect shown BuyBtn\n")) _exit(4);
  stopper.Arm(nthWrite);
  if (!Play(runner, "press BuyBtn\n")) _exit(5);
  stopper.ReportAndWait("frame ended");
}

// Reads the child's report up to its line end; empty when the child ended without one.
std::string ReadReport(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

struct KillCase {
  int nthWrite;
  const char* killedAt;  // the key written last before the kill
  bool purchaseSaved;
};

TEST(GatePurchaseKill, AKilledGameKeepsAllOfThePurchaseOrNoneOfIt) {
  const KillCase cases[] = {
      {1, "cash", false},   {2, "FirstInstal", false}, {3, "Level", false},
      {4, "Points", false}, {0, "frame ended", true},
  };
  for (const KillCase& c : cases) {
    SCOPED_TRACE(std::string("killed at ") + c.killedAt);
    TempDir dir;
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      BuyTheGateUntilKilled(dir.Path(), report[1], c.nthWrite);
    }
    close(report[1]);
    const std::string killedAt = ReadReport(report[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status);
    ASSERT_EQ(killedAt, c.killedAt);

    EXPECT_EQ(RunSql(dir.StoreFile(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    std::string error;
    auto store = SqliteSettingsStore::Open(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    const bool none = !store->HasKey("FirstInstal") && !store->HasKey("Level") && !store->HasKey("Points") &&
                      store->GetInt("cash") == 4000;
    const bool all = store->GetInt("FirstInstal") == 1 && store->GetInt("Level") == 1 &&
                     store->GetInt("Points") == 10 && store->GetInt("cash") == 1000;
    EXPECT_TRUE(none || all) << "cash " << store->GetInt("cash") << ", FirstInstal "
                             << store->GetInt("FirstInstal", -1) << ", Level " << store->GetInt("Level", -1)
                             << ", Points " << store->GetInt("Points", -1);
    EXPECT_EQ(all, c.purchaseSaved);
  }
}

}  // namespace
}  // namespace ih::app_test
