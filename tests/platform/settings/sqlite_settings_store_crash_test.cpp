// A game killed at any moment loses no write that had returned. A child process writes keys in
// order and reports each one after its call returns; it is killed without warning, and the file
// must then be sound and hold every key it reported.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/settings/settings_test_support.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih {
namespace {

using settings_test::RunSql;
using settings_test::TempDir;

constexpr int kMaxWrites = 1'000'000;

// Runs in the child: never returns, and never touches the test framework.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dataDir, int reportFd) {
  std::string error;
  auto store = SqliteSettingsStore::Open(dataDir, error);
  if (!store) _exit(2);
  for (int index = 0; index < kMaxWrites; ++index) {
    store->SetInt("k" + std::to_string(index), index);
    if (!store->LastError().empty()) _exit(3);
    if (write(reportFd, &index, sizeof index) != sizeof index) _exit(4);
  }
  _exit(0);
}

// Reads indices from fd until at least count have come (or the child stops); returns the last.
int ReadReports(int fd, int count) {
  int last = -1;
  int index = 0;
  for (int seen = 0; count < 0 || seen < count; ++seen) {
    if (read(fd, &index, sizeof index) != sizeof index) break;
    last = index;
  }
  return last;
}

TEST(SqliteStoreCrash, AKilledGameLosesNoWriteThatHadReturned) {
  // Kills early, and later once the log has been copied into the file a few times, so that a
  // kill can also land in the middle of such a copy.
  for (int killAfter : {1, 250, 4000}) {
    SCOPED_TRACE("killed after " + std::to_string(killAfter) + " reports");
    TempDir dir;
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      WriteUntilKilled(dir.Path(), reports[1]);
    }
    close(reports[1]);
    int lastReported = ReadReports(reports[0], killAfter);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Reports still in the pipe were written before the kill, so they count as well.
    lastReported = std::max(lastReported, ReadReports(reports[0], -1));
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status);
    ASSERT_GE(lastReported, killAfter - 1);

    // The store opens first, on the file and log as the kill left them: its own log must be
    // found to be its own and played back. (Another connection would copy it into the file.)
    std::string error;
    auto store = SqliteSettingsStore::Open(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(store->OpenNotices().empty()) << store->OpenNotices().front();
    EXPECT_EQ(RunSql(dir.StoreFile(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    int missing = 0;
    for (int index = 0; index <= lastReported; ++index) {
      if (store->GetInt("k" + std::to_string(index), -1) != index) ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << lastReported + 1 << " reported writes";
  }
}

}  // namespace
}  // namespace ih
