// The game started in surroundings a player's machine may give it: the data directory's
// variables unset, relative or pointing at the wrong thing, a store that is a link or a named
// pipe, and the game's own files missing, cut short or replaced by a folder. Each case starts the
// real program as a child process and looks at what the player gets: the exit code, the message,
// and that nothing saved was lost. A case that does not end within its deadline is a hang.
//
// The read-only folder needs permissions to hold: run as root, the child gives up root first.
// The full disk is a small tmpfs that the child mounts, filled, in a mount namespace of its own;
// where it may not make one, that case is passed over.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/exit_codes.h"
#include "platform/settings/settings_test_support.h"
#include "platform/settings/sqlite_settings_store.h"
#include "support/deep_json.h"

namespace ih::app_test {
namespace {

namespace fs = std::filesystem;
using settings_test::FilesStartingWith;
using settings_test::HotJournalOfAnotherDatabase;
using settings_test::LogOfARunningStore;
using settings_test::ReadBytes;
using settings_test::RunSql;
using settings_test::TempDir;
using settings_test::WriteBytes;
using ::testing::HasSubstr;

// Counted on the steady clock from just after the fork, so a change of the wall clock cannot
// shorten or stretch it.
constexpr auto kDeadline = std::chrono::seconds(20);
// Serves as user id, group id and new owner of files: ExecChild switches to it, and the read-only
// case hands it the saved game by the same number.
constexpr uid_t kNobody = 65534;
// The child's exit when it was to give up root and could not (a container without that right);
// the case then says nothing about the game and is passed over.
constexpr int kCannotDropRoot = 121;
// The same for a full disk that the child could not mount.
constexpr int kCannotMount = 123;

// ---- The child ---------------------------------------------------------------------------------

struct ChildRun {
  // Set when the deadline passed and the child was killed; code then keeps its -1.
  bool hung = false;
  // Stays -1 unless the child exited by itself. An exit status lies between 0 and 255, so -1
  // cannot be mistaken for one, and a child ended by a signal fails the comparison with the
  // expected code.
  int code = -1;
  std::string output;  // standard output and error together
};

// How one child is to be started. The arrange step of a case fills it in, and ExecChild acts on it
// between fork and execve, so the test process itself is left as it was.
struct Launch {
  std::vector<std::string> args;
  // Handed to execve as the whole environment, so nothing of the tester's own HOME or XDG settings
  // reaches the game.
  std::map<std::string, std::string> env;  // on top of a bare environment (PATH only)
  // Relative paths given to the child resolve from here, which lets a case look for files made in
  // the wrong place.
  fs::path cwd;
  // Has an effect only when the tests run as root; another user is already bound by folder
  // permissions.
  bool withoutRoot = false;
  // Above 0: the child may write no file past this many bytes, as on a disk that is full.
  rlim_t fileSizeLimit = 0;
  // Mounted over this folder in the child: a small disk holding a copy of fullDiskGame's files,
  // filled to the last byte.
  fs::path fullDisk;
  // Copied under its own last name: with fullDisk at <root>/disk and this at <root>/game, the
  // child finds the files in <root>/disk/game.
  fs::path fullDiskGame;
  // Sent to the child once its output holds signalWhen.
  int signal = 0;
  // Searched for in the whole output so far at each poll, so it need not be the last thing
  // printed.
  std::string signalWhen;
};

// Writes 4096-byte blocks until one fails or takes nothing, then single bytes until that fails
// too. The file stays in place, because removing it would give the room back.
void FillDisk(const fs::path& folder) {
  // A failed open leaves fd negative, which skips both loops and the close.
  const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const std::string block(4096, 'x');
  while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
  }
  // What a block would not take, a byte may.
  while (fd >= 0 && ::write(fd, "x", 1) > 0) {
  }
  // Closing does not free the space; the file's name in the folder keeps it taken.
  if (fd >= 0) ::close(fd);
}

// Gives the child its own view of the mounts and puts a 256 KiB tmpfs over launch.fullDisk. The
// parent never sees that disk, and it goes away with the child's mount namespace, so nothing has
// to be unmounted.
void MountFullDisk(const Launch& launch) {
  // The order matters: first a separate namespace, then the whole tree made private, then the
  // mount. Where the root mount is shared, leaving out the middle step would let the new mount
  // spread back to the machine's own namespace.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", launch.fullDisk.c_str(), "tmpfs", 0, "size=256k") != 0)
    ::_exit(kCannotMount);
  // The error-code form keeps a file system error from throwing in the forked child, where an
  // exception would unwind into the copied test code.
  std::error_code ec;
  // The copy goes in before the filler; the other way round there would be no room for the saved
  // game.
  if (!launch.fullDiskGame.empty())
    fs::copy(launch.fullDiskGame, launch.fullDisk / launch.fullDiskGame.filename(),
             fs::copy_options::recursive, ec);
  FillDisk(launch.fullDisk);
}

// Turns the forked child into the game. The steps run in a fixed order: output redirected, disk
// mounted, folder changed, root given up, limit set, program started. It leaves through execve or
// _exit and never returns into the test; 120 stands for a failed chdir and 122 for a failed
// execve. _exit is used because exit would flush stream buffers and run exit handlers copied from
// the parent.
[[noreturn]] void ExecChild(const Launch& launch, int outFd) {
  ::dup2(outFd, STDOUT_FILENO);
  ::dup2(outFd, STDERR_FILENO);
  // Must come before root is given up, since making a mount needs that right.
  if (!launch.fullDisk.empty()) MountFullDisk(launch);
  // Comes after the mount, so that a working folder on the mounted disk would be entered as the
  // child sees it.
  if (::chdir(launch.cwd.c_str()) != 0) ::_exit(120);
  // Without root there is nothing to give up, and the case runs as the present user.
  if (launch.withoutRoot && ::geteuid() == 0) {
    // The group goes first: once the user id has changed, the process no longer has the right to
    // change its group.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(kCannotDropRoot);
    // Changing user makes a process undumpable, which keeps LeakSanitizer (in a sanitizer
    // build) from stopping its threads to look for leaks at exit.
    ::prctl(PR_SET_DUMPABLE, 1);
  }
  // Both the ignored signal and the limit survive execve, so they hold for the game though they
  // are set here.
  if (launch.fileSizeLimit > 0) {
    // A write past the limit then fails with an error, as on a full disk, instead of a signal.
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are equal, so the game cannot raise its own limit again without
    // privileges.
    const rlimit limit{launch.fileSizeLimit, launch.fileSizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(123);
  }
  // The complete environment starts with PATH, and the case's variables follow it. The strings
  // must stay alive until execve, because envp only points into them.
  std::vector<std::string> envText = {"PATH=/usr/bin:/bin"};
  for (const auto& [name, value] : launch.env) envText.push_back(name + "=" + value);
  // Pointers are taken after the last string has been added. Growing envText later could move the
  // strings and leave the pointers dangling.
  std::vector<char*> envp;
  for (std::string& entry : envText) envp.push_back(entry.data());
  // execve finds the end of the list by this null pointer; the argument list below needs the same.
  envp.push_back(nullptr);
  // The program's path is both argv[0] and the file that is executed, so launch.args begin at
  // argv[1].
  std::vector<std::string> argText = {IH_IRONHALL_EXE};
  argText.insert(argText.end(), launch.args.begin(), launch.args.end());
  std::vector<char*> argv;
  for (std::string& arg : argText) argv.push_back(arg.data());
  argv.push_back(nullptr);
  ::execve(argv[0], argv.data(), envp.data());
  ::_exit(122);
}

// Starts the child and polls it until it ends or the deadline passes. Its output goes to a file
// instead of a pipe: a child that prints a lot cannot block on a full pipe, and the parent can
// read what is there while the child still runs.
ChildRun RunChild(const Launch& launch, const fs::path& outputFile) {
  ChildRun run;
  // Opened before the fork, with the parent's rights, so a child that gave up root can still write
  // through the inherited descriptor. O_CLOEXEC closes this descriptor at execve, while the dup2
  // copies on standard output and error stay open.
  const int outFd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // Without an output file no child is started; the run comes back with code -1 and no text.
  if (outFd < 0) return run;
  const pid_t pid = ::fork();
  // ExecChild does not return, so everything below runs in the parent.
  if (pid == 0) ExecChild(launch, outFd);
  ::close(outFd);
  // One deadline covers the child's whole life; sending it a signal does not extend it.
  const auto until = std::chrono::steady_clock::now() + kDeadline;
  int status = 0;
  bool signalled = false;
  // With WNOHANG waitpid gives 0 while the child is still running, and its pid once it has ended
  // and status is filled in.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    // The signal waits for the text, so the child is known to have come that far, however slow the
    // machine is.
    if (launch.signal != 0 && !signalled &&
        ReadBytes(outputFile).find(launch.signalWhen) != std::string::npos) {
      ::kill(pid, launch.signal);
      // Keeps the signal to a single one; the text stays in the output and would match again at
      // the next poll.
      signalled = true;
    }
    // SIGKILL cannot be caught, so the blocking waitpid that follows is sure to end, and it leaves
    // no zombie behind.
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      // Tells a child killed here from one that ended by itself, since status now describes our
      // own kill.
      run.hung = true;
      break;
    }
    // Short against the 20-second deadline, yet it keeps the parent from spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // WEXITSTATUS has a meaning only after a normal exit, which is why WIFEXITED is asked first.
  if (!run.hung && WIFEXITED(status)) run.code = WEXITSTATUS(status);
  // Read after the child has been reaped, so its last words are included.
  run.output = ReadBytes(outputFile);
  return run;
}

// ---- The surroundings ----------------------------------------------------------------------------

// One temporary root per case: home/, a copy of the assets when the case changes them, the
// scripts, and whatever the case puts in the way.
class Surroundings {
 public:
  Surroundings() {
    // The child may run as another user, who must reach everything under the root.
    fs::permissions(Root(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // Only home itself is made; the game has to create .local/share/ironhall below it.
    fs::create_directories(Home());
    // A working folder apart from home, empty at the start, so anything made there by a relative
    // path stands out.
    fs::create_directories(Root() / "cwd");
    // The default script. It writes 4321, a value no case saves beforehand, so finding it later
    // proves that the script ran and was saved. The temporary stream closes at the end of the
    // statement, so the file is complete before a child reads it.
    std::ofstream(Script()) << "frames 2\nset cash int 4321\nframes 1\n";
  }
  const fs::path& Root() const { return temp_.Path(); }
  fs::path Home() const { return Root() / "home"; }
  // Where the game saves when XDG_DATA_HOME gives no usable folder and HOME is set.
  fs::path HomeData() const { return Home() / ".local" / "share" / "ironhall"; }
  fs::path Script() const { return Root() / "play.ihs"; }
  // Exists only after CopyAssets; until then the child uses the assets it finds by itself.
  fs::path Assets() const { return Root() / "assets"; }
  // Not created by the constructor: a case either saves a game in it, makes it by hand, or leaves
  // it to the child.
  fs::path Data() const { return Root() / "data"; }

  // A game in progress, saved in dir: the game's own keys and the gate bought.
  static void SaveAGame(const fs::path& dir) {
    // The store closes when the function returns, so the child can open it. A failed ASSERT leaves
    // this function only; the test loop looks for that failure after arranging.
    std::string error;
    auto store = SqliteSettingsStore::Open(dir, error);
    ASSERT_TRUE(store) << error;
    // Differs from the 4321 of the default script, so a check can tell the old save from a new
    // one.
    store->SetInt("cash", 777);
    store->SetInt("FirstInstal", 1);
    store->SetString("GymName", "Iron Hall");
  }
  // A copy of the game that the case keeps running while the child starts: it holds its store.
  std::unique_ptr<SqliteSettingsStore> held;

  // The game's files, to be damaged by the case.
  void CopyAssets() const { fs::copy(IH_ASSETS_DIR, Assets(), fs::copy_options::recursive); }
  // Opening the stream truncates the file, so this replaces the constructor's script and does not
  // add to it.
  void Play(const std::string& script) const { std::ofstream(Script()) << script; }

  // The base of the other launches. The script path is args[2], which one case relies on to
  // replace it.
  Launch Headless(std::map<std::string, std::string> env) const {
    // emplace leaves a HOME that the case passed in alone. A case that wants none must erase it
    // from the finished Launch.
    env.emplace("HOME", Home().string());
    Launch launch;
    launch.args = {"--headless", "--script", Script().string()};
    launch.env = std::move(env);
    launch.cwd = Root() / "cwd";
    return launch;
  }
  Launch HeadlessIn(const fs::path& dataDir) const {
    Launch launch = Headless({});
    // Appended at the end, so the positions of the earlier arguments stay as Headless set them.
    launch.args.insert(launch.args.end(), {"--data-dir", dataDir.string()});
    return launch;
  }
  // Points the child at the copied assets, so the case must call CopyAssets first. The damage is
  // done to the copy, never to the assets the other tests share.
  Launch WithAssets(const fs::path& dataDir) const {
    Launch launch = HeadlessIn(dataDir);
    launch.env["IRONHALL_ASSETS"] = Assets().string();
    return launch;
  }

 private:
  TempDir temp_;
};

// Gives nullopt when the store does not open or has no cash, so a lost save is not taken for a
// balance of 0. It opens a store of its own, so whatever blocks the store has to be cleared away
// before the call.
std::optional<int> SavedCash(const fs::path& dir) {
  std::string error;
  auto store = SqliteSettingsStore::Open(dir, error);
  if (!store || !store->HasKey("cash")) return std::nullopt;
  return store->GetInt("cash");
}

// Keeps the first half, rounded down: 1001 bytes become 500. A JSON object cut there has lost its
// closing brace.
void Truncate(const fs::path& file) {
  const std::string bytes = ReadBytes(file);
  WriteBytes(file, bytes.substr(0, bytes.size() / 2));
}

void ReplaceWithFolder(const fs::path& file) {
  // The file has to go first, because a folder cannot be created under a name that a file holds.
  fs::remove(file);
  fs::create_directory(file);
}

void ReplaceWithPipe(const fs::path& file) {
  // Removing a name that does not exist is no error, so this also works where there was no file
  // yet. Opening a pipe to read blocks until a writer comes, and none does here, so a child that
  // simply opens it runs into the deadline.
  fs::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
}

// A child that draws off screen loads Mesa's software GL, whose blocks LeakSanitizer (in a
// sanitizer build) reports at exit as leaks; they are the GL stack's, not the game's, and these
// cases are about the files the game writes.
Launch DrawingOffScreen(Launch launch) {
  // A build without the sanitizer does not read this variable.
  launch.env["ASAN_OPTIONS"] = "detect_leaks=0";
  return launch;
}

// ---- The cases ------------------------------------------------------------------------------------

struct Case {
  // Names the case in the failure trace and in the line printed when it is passed over.
  const char* what;
  // Puts the surroundings in place and says how the game is started in them.
  std::function<Launch(Surroundings&)> arrange;
  // Compared exactly, so a crash or a failed start of the child does not count as a refusal.
  int code;
  // Each text is looked for on its own; their order in the output is not checked.
  std::vector<std::string> says;  // each is in the output
  // What must hold afterwards: the save where it belongs, or the thing in the way untouched.
  std::function<void(const Surroundings&)> check;
};

// A headless run sent the signal once it has written its first value and is playing on.
Case StoppedBy(const char* what, int signal, const std::string& name) {
  // The expected code is an exit status, and RunChild records one only after a normal exit. The
  // game therefore has to catch the signal, save and leave by itself; being ended by the signal
  // would give -1.
  return {what,
          [signal](Surroundings& s) {
            s.Play("frames 2\nset cash int 4321\nframes 1000000\nframes 1000000\nframes 1000000\n");
            Launch launch = s.HeadlessIn(s.Data());
            launch.signal = signal;
            launch.signalWhen = "> frames 1000000";
            return launch;
          },
          kExitSignalBase + signal,
          {"play.ihs:3: stopped by " + name + "; everything played until then is saved"},
          [](const Surroundings& s) { EXPECT_EQ(SavedCash(s.Data()), 4321); }};
}

// Builds the table without touching the disk: the arrange and check functions run later, each with
// the Surroundings of its own case. A nullptr check means that the exit code and the messages say
// enough.
std::vector<Case> Cases() {
  using S = Surroundings;
  return {
      {"XDG_DATA_HOME unset: the game saves under HOME",
       [](S& s) { return s.Headless({}); },
       kExitPassed,
       {"script passed"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.HomeData()), 4321); }},
      {"XDG_DATA_HOME and HOME unset: nowhere to save, and it says so",
       [](S& s) {
         Launch launch = s.Headless({});
         // Done on the finished Launch, because Headless puts HOME in when it is absent.
         launch.env.erase("HOME");
         return launch;
       },
       kExitUnreadable,
       {"no data directory: set XDG_DATA_HOME or HOME, or pass --data-dir DIR"},
       nullptr},
      {"XDG_DATA_HOME relative: passed over for HOME, nothing made in the working folder",
       [](S& s) {
         // Taken literally, this would land in cwd/relative/data, the child's working folder,
         // which the check below looks at.
         return s.Headless({{"XDG_DATA_HOME", "relative/data"}});
       },
       kExitPassed,
       {"XDG_DATA_HOME is not an absolute path (relative/data), so it is passed over",
        "the game is saved in ", "home/.local/share/ironhall", "script passed"},
       [](const S& s) {
         EXPECT_EQ(SavedCash(s.HomeData()), 4321);
         // Looks for the first folder of the path, so even a half-made directory tree would be
         // noticed.
         EXPECT_FALSE(fs::exists(s.Root() / "cwd" / "relative"));
       }},
      {"XDG_DATA_HOME a file: refused, the file untouched",
       [](S& s) {
         // The game's folder would be notes/ironhall, and nothing can be created beneath a plain
         // file.
         WriteBytes(s.Root() / "notes", "not a folder");
         return s.Headless({{"XDG_DATA_HOME", (s.Root() / "notes").string()}});
       },
       kExitUnreadable,
       {"cannot create the data directory", "notes/ironhall"},
       [](const S& s) { EXPECT_EQ(ReadBytes(s.Root() / "notes"), "not a folder"); }},
      {"XDG_DATA_HOME a read-only folder holding a saved game: refused, the game kept",
       [](S& s) {
         const fs::path data = s.Root() / "readonly";
         S::SaveAGame(data / "ironhall");
         // As root the test has just made files that root owns. Handing them to the user the child
         // becomes makes the owner bits below apply to it, so the refusal comes from the missing
         // write permission and not from foreign ownership.
         if (::geteuid() == 0) {
           for (const auto& entry : fs::recursive_directory_iterator(data))
             EXPECT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
         }
         // Set after the game is saved, since saving needs to write here. The folder loses its
         // write bits, which stops files from being created in it, while the saved game stays
         // readable.
         fs::permissions(data / "ironhall", fs::perms::owner_read | fs::perms::owner_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
         Launch launch = s.Headless({{"XDG_DATA_HOME", data.string()}});
         launch.withoutRoot = true;
         return launch;
       },
       kExitUnreadable,
       {"cannot write in the data directory", "Permission denied"},
       [](const S& s) {
         // The check opens the store itself, which needs the folder writable again.
         fs::permissions(s.Root() / "readonly" / "ironhall", fs::perms::owner_all, fs::perm_options::add);
         EXPECT_EQ(SavedCash(s.Root() / "readonly" / "ironhall"), 777);
       }},
      {"the data directory a link to a disk not connected: refused, nothing created",
       [](S& s) {
         fs::create_directories(s.Root() / "xdg");
         // The target's parent, unplugged, is never made, so the link dangles like one to a disk
         // that is not mounted.
         fs::create_directory_symlink(s.Root() / "unplugged" / "ironhall", s.Root() / "xdg" / "ironhall");
         return s.Headless({{"XDG_DATA_HOME", (s.Root() / "xdg").string()}});
       },
       kExitUnreadable,
       {"is a link to", "which is not there (is its disk connected?)"},
       [](const S& s) {
         // Testing the parent shows that the game did not create the link's target path either.
         EXPECT_FALSE(fs::exists(s.Root() / "unplugged"));
         EXPECT_TRUE(fs::is_symlink(s.Root() / "xdg" / "ironhall"));
       }},
      {"settings.db a link to another disk: followed, the game saved there",
       [](S& s) {
         S::SaveAGame(s.Root() / "disk");
         fs::create_directories(s.Data());
         // Only settings.db is linked; the data directory itself is a real folder.
         fs::create_symlink(s.Root() / "disk" / "settings.db", s.Data() / "settings.db");
         // The expect line proves that the game read through the link before the new value is
         // written.
         s.Play("expect key cash = 777\nset cash int 4321\nframes 1\n");
         return s.HeadlessIn(s.Data());
       },
       kExitPassed,
       {"script passed"},
       [](const S& s) {
         // A save that replaced the file by renaming would have put a plain file where the link
         // was.
         EXPECT_TRUE(fs::is_symlink(s.Data() / "settings.db"));
         // Reads the target folder directly, not through the link.
         EXPECT_EQ(SavedCash(s.Root() / "disk"), 4321);
       }},
      {"settings.db a named pipe: refused at once, never waited on",
       [](S& s) {
         fs::create_directories(s.Data());
         ReplaceWithPipe(s.Data() / "settings.db");
         return s.HeadlessIn(s.Data());
       },
       kExitUnreadable,
       {"settings.db is not an Iron Hall settings store (it is a named pipe, not a file)"},
       [](const S& s) { EXPECT_TRUE(fs::is_fifo(s.Data() / "settings.db")); }},
      {"the store's log a named pipe: refused, the saved game kept",
       [](S& s) {
         S::SaveAGame(s.Data());
         // Placed after SaveAGame has closed its store, so the pipe takes the place of the log the
         // game would want to use.
         ReplaceWithPipe(s.Data() / "settings.db-wal");
         return s.HeadlessIn(s.Data());
       },
       kExitUnreadable,
       {"settings.db-wal is in the way"},
       [](const S& s) {
         EXPECT_TRUE(fs::is_fifo(s.Data() / "settings.db-wal"));
         // Taken away before SavedCash, because the test's own opening of the store would meet the
         // same pipe.
         fs::remove(s.Data() / "settings.db-wal");
         EXPECT_EQ(SavedCash(s.Data()), 777);
       }},
      {"a translation table missing",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         // The script run here is the default one, which would set cash to 4321. Finding 777
         // afterwards shows that the game stopped before playing it.
         fs::remove(s.Assets() / "i18n" / "pt-BR.json");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"pt-BR.json: cannot be read (it is missing)"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"a translation table cut short",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         // Together with the case before, this shows that a fault in either language's table stops
         // the start.
         Truncate(s.Assets() / "i18n" / "en-US.json");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"en-US.json: not valid JSON"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"the menu scene missing",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         // The menu is the scene the game starts in, so no button has to be pressed to meet the
         // fault.
         fs::remove(s.Assets() / "scenes" / "MainMenu.json");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"scene \"MainMenu\" cannot be loaded", "MainMenu.json: cannot be read (it is missing)"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"the game scene cut short: Continue stops with the file named, the game kept",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         Truncate(s.Assets() / "scenes" / "GamePlay.json");
         // The menu still loads from the intact files; the cut scene is met only when the button
         // asks for it, so the fault appears in the middle of a run.
         s.Play("press ContinueBtn\nframes 3\n");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"scene \"GamePlay\" cannot be loaded", "GamePlay.json: not valid JSON"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"a template of the game scene cut short",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         // The error must name the template itself, not the scene that uses it.
         Truncate(s.Assets() / "templates" / "building" / "billboard.json");
         s.Play("press ContinueBtn\nframes 3\n");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"billboard.json: not valid JSON"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"a template replaced by a folder",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         ReplaceWithFolder(s.Assets() / "templates" / "building" / "billboard.json");
         s.Play("press ContinueBtn\nframes 3\n");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"billboard.json: cannot be read (it is a folder, not a file)"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"a scene fragment that is a named pipe: refused, never waited on",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         // A fragment read while the game scene loads, so the script has to press ContinueBtn to
         // reach it.
         ReplaceWithPipe(s.Assets() / "scenes" / "gameplay" / "routes.json");
         s.Play("press ContinueBtn\nframes 3\n");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"routes.json: cannot be read (it is a named pipe, not a file)"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"a declaration file replaced by a folder",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         // Read at the start, so the default script is enough to bring the fault out.
         ReplaceWithFolder(s.Assets() / "materials.json");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"materials.json: cannot be read (it is a folder, not a file)"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"a scene fragment nested ten thousand objects deep: refused with the file and the depth",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         // Far past the limit of 64 levels, so the refusal has to come from counting depth, not
         // from running out of stack.
         WriteBytes(s.Assets() / "scenes" / "gameplay" / "routes.json",
                    R"({"objects": [)" + test::DeepChildren(10000) + "]}");
         s.Play("press ContinueBtn\nframes 3\n");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"routes.json: nests deeper than 64 levels"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"a template holding an array a million deep: refused with the file and the depth",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         // A reader that calls itself once per level would exhaust its stack on a million levels
         // and crash instead of giving a message.
         WriteBytes(s.Assets() / "templates" / "building" / "billboard.json",
                    R"({"about": )" + test::DeepArray(1000000) + "}");
         s.Play("press ContinueBtn\nframes 3\n");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"billboard.json: nests deeper than 64 levels"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"a translation table giving a term twice: refused with the file and the term",
       [](S& s) {
         s.CopyAssets();
         S::SaveAGame(s.Data());
         // Many JSON readers accept a repeated key and keep one value in silence, here "Loja" or
         // "Mercado".
         WriteBytes(s.Assets() / "i18n" / "pt-BR.json", R"({"Shop": "Loja", "Shop": "Mercado"})");
         return s.WithAssets(s.Data());
       },
       kExitUnreadable,
       {"pt-BR.json: gives the key \"Shop\" twice"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"a script that is a device that never ends: refused, not read",
       [](S& s) {
         Launch launch = s.HeadlessIn(s.Data());
         // Replaces the script path that Headless put at index 2. The device never reports an end
         // of file, so reading it to the end would not finish.
         launch.args[2] = "/dev/zero";
         return launch;
       },
       kExitUnreadable,
       {"/dev/zero: cannot be read (it is a device, not a file)"},
       nullptr},
      {"a script that is a named pipe: refused, never waited on",
       [](S& s) {
         ReplaceWithPipe(s.Script());
         return s.HeadlessIn(s.Data());
       },
       kExitUnreadable,
       {"play.ihs: cannot be read (it is a named pipe, not a file)"},
       nullptr},
      {"a frame time too short for any game frame: refused",
       [](S& s) {
         Launch launch = s.HeadlessIn(s.Data());
         // The number is above zero, so a check for a positive value alone would let it through.
         launch.args.insert(launch.args.end(), {"--frame-time", "1e-38"});
         return launch;
       },
       kExitUnreadable,
       {"--frame-time takes seconds from 0.001 to 0.1, not \"1e-38\""},
       nullptr},
      {"a wait of more frames than a command may run: refused before it runs",
       [](S& s) {
         // At 0.001 seconds a frame this is about 100,000,000 frames, ten times the limit. At the
         // longest frame time of 0.1 it would be 1,000,000 and within it.
         s.Play("wait 100000\n");
         Launch launch = s.HeadlessIn(s.Data());
         launch.args.insert(launch.args.end(), {"--frame-time", "0.001"});
         return launch;
       },
       kExitUnreadable,
       {"wait 100000: ", "frames, more than the 10000000 one command may run"},
       nullptr},
      {"a screenshot into /dev/full: refused, not reported as written",
       [](S& s) {
         Launch launch = s.Headless({});
         // Replaces the arguments completely, so neither --headless nor the script remains.
         // /dev/full can be opened, but each write to it fails for lack of space; the check also
         // makes sure that the device was not replaced by a file.
         launch.args = {"--screenshot", "/dev/full", "--frames", "1",          "--width",
                        "320",          "--height",  "180",      "--offscreen"};
         return DrawingOffScreen(launch);
       },
       kExitUnreadable,
       {"cannot write /dev/full: it is not a plain file"},
       [](const S&) { EXPECT_TRUE(fs::is_character_file("/dev/full")); }},
      {"a screenshot on a full disk: refused, the picture before it kept whole, nothing left over",
       [](S& s) {
         // Stands for an earlier screenshot, which a failed new one must not damage.
         WriteBytes(s.Root() / "shot.png", "the picture before");
         Launch launch = s.Headless({});
         launch.args = {"--screenshot", (s.Root() / "shot.png").string(),
                        "--frames",     "1",
                        "--width",      "320",
                        "--height",     "180",
                        "--offscreen"};
         // Less than the picture needs. The limit holds for each file the child writes, so its
         // messages in output.txt must fit in 4096 bytes too.
         launch.fileSizeLimit = 4096;
         return DrawingOffScreen(launch);
       },
       kExitUnreadable,
       {"cannot write ", "shot.png: File too large"},
       [](const S& s) {
         EXPECT_EQ(ReadBytes(s.Root() / "shot.png"), "the picture before");
         // A temporary file next to the target would start with this prefix; a failed write has to
         // remove it.
         for (const auto& entry : fs::directory_iterator(s.Root()))
           EXPECT_FALSE(entry.path().filename().string().starts_with(".shot.png")) << entry.path();
       }},
      {"an empty screenshot name: a usage error, not the game in a window",
       [](S& s) {
         Launch launch = s.Headless({});
         // The empty text is a real argument of its own, not a missing one.
         launch.args = {"--screenshot", ""};
         return launch;
       },
       kExitUnreadable,
       {"--screenshot takes a file, not an empty text"},
       [](const S& s) { EXPECT_FALSE(fs::exists(s.HomeData())); }},
      {"a rollback journal of another database beside the saved game: kept aside, the game plays on",
       [](S& s) {
         S::SaveAGame(s.Data());
         // SQLite rolls a hot journal back into the database beside it when it opens, which here
         // would write another database's pages over the saved game.
         WriteBytes(s.Data() / "settings.db-journal", HotJournalOfAnotherDatabase(s.Root()));
         // The game reads both saved keys itself, which shows that the journal was not applied.
         s.Play("expect key cash = 777\nexpect key GymName = \"Iron Hall\"\n");
         return s.HeadlessIn(s.Data());
       },
       kExitPassed,
       {"settings.db-journal was beside the saved game", "It was kept aside as ", "script passed"},
       [](const S& s) {
         EXPECT_FALSE(fs::exists(s.Data() / "settings.db-journal"));
         // Exactly one file is expected, so the journal was neither deleted nor set aside twice.
         EXPECT_EQ(FilesStartingWith(s.Data(), "settings.db.foreign-").size(), 1u);
       }},
      {"another game's log copied beside the saved game: kept aside, the game plays on",
       [](S& s) {
         S::SaveAGame(s.Data());
         // SQLite takes up a log it finds beside a database, so a foreign one has to be recognised
         // before the store is opened for play.
         WriteBytes(s.Data() / "settings.db-wal", LogOfARunningStore(s.Root() / "other", 5555));
         s.Play("expect key cash = 777\nexpect key GymName = \"Iron Hall\"\n");
         return s.HeadlessIn(s.Data());
       },
       kExitPassed,
       {"settings.db-wal is not this saved game's log (it was written by another store)", "script passed"},
       [](const S& s) {
         EXPECT_FALSE(fs::exists(s.Data() / "settings.db-wal"));
         // The log is moved to another name that keeps its ending, not thrown away.
         EXPECT_THAT(FilesStartingWith(s.Data(), "settings.db.foreign-"),
                     ::testing::Contains(::testing::EndsWith("-wal")));
         EXPECT_EQ(SavedCash(s.Data()), 777);
       }},
      {"a backup put back beside the log of a game that crashed: the log kept aside",
       [](S& s) {
         S::SaveAGame(s.Data());
         // Taken before the store is written again, so the backup is an older state than the one
         // the log will belong to.
         fs::copy_file(s.Data() / "settings.db", s.Root() / "backup.db");
         S::SaveAGame(s.Data());
         // Made from this very store, unlike the case before, so telling stores apart is not
         // enough to reject it. The bytes are held in memory while the backup is copied back, then
         // written beside it.
         const std::string log = LogOfARunningStore(s.Data(), 5555);
         fs::copy_file(s.Root() / "backup.db", s.Data() / "settings.db",
                       fs::copy_options::overwrite_existing);
         WriteBytes(s.Data() / "settings.db-wal", log);
         s.Play("expect key cash = 777\n");
         return s.HeadlessIn(s.Data());
       },
       kExitPassed,
       {"is not this saved game's log (it continues another state of this store", "script passed"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      {"the saved game reached by a hard link while another copy plays it: refused",
       [](S& s) {
         S::SaveAGame(s.Root() / "first");
         std::string error;
         // Kept in Surroundings so that the store stays open while the child runs; a local
         // variable would close it before the launch.
         s.held = SqliteSettingsStore::Open(s.Root() / "first", error);
         fs::create_directories(s.Data());
         // Two paths now lead to one file, and the second folder has no lock file of its own, so a
         // lock found by path alone would miss the running copy.
         fs::create_hard_link(s.Root() / "first" / "settings.db", s.Data() / "settings.db");
         return s.HeadlessIn(s.Data());
       },
       kExitUnreadable,
       {"settings.db is in use by another running copy of Iron Hall"},
       [](const S& s) {
         // The store is null if it could not be opened while arranging, and the next lines would
         // then use a null pointer.
         ASSERT_TRUE(s.held);
         EXPECT_EQ(s.held->GetInt("cash"), 777);
         // The refused child must not have disturbed the copy that is playing.
         EXPECT_EQ(s.held->LastError(), "");
       }},
      {"settings.db.lock a folder: refused, naming the lock",
       [](S& s) {
         S::SaveAGame(s.Data());
         // Clears the name in case saving the game left a lock file there.
         fs::remove(s.Data() / "settings.db.lock");
         fs::create_directory(s.Data() / "settings.db.lock");
         return s.HeadlessIn(s.Data());
       },
       kExitUnreadable,
       {"settings.db.lock, the store's lock, is a folder"},
       [](const S& s) {
         // The folder would block SavedCash just as it blocked the game.
         fs::remove(s.Data() / "settings.db.lock");
         EXPECT_EQ(SavedCash(s.Data()), 777);
       }},
      {"settings.db.lock a dangling link: refused, nothing made at its target",
       [](S& s) {
         S::SaveAGame(s.Data());
         fs::remove(s.Data() / "settings.db.lock");
         // The folder elsewhere does not exist, so the check can also see whether the game made it
         // to reach the target.
         fs::create_symlink(s.Root() / "elsewhere" / "lock", s.Data() / "settings.db.lock");
         return s.HeadlessIn(s.Data());
       },
       kExitUnreadable,
       {"settings.db.lock, the store's lock, is a link to", "no lock was made at the link's target"},
       [](const S& s) {
         EXPECT_FALSE(fs::exists(s.Root() / "elsewhere"));
         // Removes the link itself, so that SavedCash can make an ordinary lock.
         fs::remove(s.Data() / "settings.db.lock");
         EXPECT_EQ(SavedCash(s.Data()), 777);
       }},
      {"a settings table whose values are declared REAL: refused, left untouched",
       [](S& s) {
         fs::create_directories(s.Data());
         // A REAL column turns the stored integer 5555 into a floating-point value, so the table's
         // declaration has to be checked, not just its name and columns.
         RunSql(s.Data() / "settings.db",
                "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value REAL) "
                "WITHOUT ROWID; INSERT INTO settings VALUES ('cash', 0, 5555)");
         // The comparison is made on raw bytes, so a change that left the values alone would show
         // as well.
         WriteBytes(s.Root() / "before", ReadBytes(s.Data() / "settings.db"));
         return s.HeadlessIn(s.Data());
       },
       kExitUnreadable,
       {"settings.db is not an Iron Hall settings store (its settings table is not declared as the game's",
        "it was left untouched"},
       [](const S& s) { EXPECT_EQ(ReadBytes(s.Data() / "settings.db"), ReadBytes(s.Root() / "before")); }},
      {"saved values that cannot be read: each named with what is used instead, the game plays on",
       [](S& s) {
         S::SaveAGame(s.Data());
         // One wrong value of each sort: text where an integer belongs, and a blob of two bytes
         // where text belongs.
         RunSql(s.Data() / "settings.db",
                "UPDATE settings SET value = 'lots' WHERE key = 'cash'; "
                "UPDATE settings SET value = X'0102' WHERE key = 'GymName'");
         // Writes no cash, unlike the default script, so the unreadable value is still in place
         // when the game needs it.
         s.Play("frames 2\n");
         return s.HeadlessIn(s.Data());
       },
       kExitPassed,
       {"the setting \"cash\" cannot be read (an integer setting holding the text \"lots\"); the game uses "
        "its "
        "default for it until it is written again",
        "the setting \"GymName\" cannot be read (a text setting holding a blob of 2 bytes)", "script passed"},
       nullptr},
      {"quitting while the disk refuses writes: what was not saved is said",
       [](S& s) {
         S::SaveAGame(s.Data());
         // Both values are set after the disk starts refusing, so both must be named. The message
         // lists Level before cash, the reverse of the order in which they are set.
         s.Play("disk refuse\nset cash int 5\nset Level int 3\n");
         return s.HeadlessIn(s.Data());
       },
       kExitPassed,
       {"the game quits with progress that is not saved: could not save \"Level\", \"cash\": the disk is "
        "full"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Data()), 777); }},
      StoppedBy("a headless run ended by SIGTERM: what it played is saved, and it says so", SIGTERM,
                "SIGTERM"),
      StoppedBy("a headless run ended by SIGINT (Ctrl+C): the same", SIGINT, "SIGINT"),
      {"a full disk under the saved game: refused, saying the disk is full and the room needed",
       [](S& s) {
         // The original lies outside the mounted folder, where the parent can read it afterwards;
         // the child works on the copy.
         S::SaveAGame(s.Root() / "game");
         // The mount needs an existing folder to cover. Seen from the parent it stays empty.
         fs::create_directories(s.Root() / "disk");
         // This path exists only in the child's own namespace, once the copy has been made there.
         Launch launch = s.HeadlessIn(s.Root() / "disk" / "game");
         launch.fullDisk = s.Root() / "disk";
         launch.fullDiskGame = s.Root() / "game";
         return launch;
       },
       kExitUnreadable,
       {"the disk is full (", "free); the store needs about 3.9 MB free"},
       [](const S& s) { EXPECT_EQ(SavedCash(s.Root() / "game"), 777); }},
  };
}

TEST(HostileSurroundings, EachEndsWithAClearMessageOrADocumentedFallbackAndNothingSavedIsLost) {
  // The cases run one after another in a single test, and the trace tells which one failed.
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    // New for each case, so no file carries over. It lives until the end of the loop body, past
    // the check, which still needs its folders.
    Surroundings surroundings;
    const Launch launch = c.arrange(surroundings);
    // An ASSERT that fails in a helper returns from that helper alone, so the loop has to ask for
    // it here instead of starting the game in half-built surroundings.
    if (::testing::Test::HasFatalFailure()) continue;
    const ChildRun run = RunChild(launch, surroundings.Root() / "output.txt");
    // A hang ends the whole test, so the cases after it are not run.
    ASSERT_FALSE(run.hung) << run.output;
    // The launch is looked at as well as the code, so a 121 from a case that never had to give up
    // root is still a failure.
    if (launch.withoutRoot && run.code == kCannotDropRoot) {
      std::cout << "passed over (root cannot be given up here): " << c.what << std::endl;
      continue;
    }
    // Exit 123 is also used when the file size limit cannot be set; asking for fullDisk keeps that
    // from being passed over as a missing mount.
    if (!launch.fullDisk.empty() && run.code == kCannotMount) {
      std::cout << "passed over (no small disk can be mounted here): " << c.what << std::endl;
      continue;
    }
    EXPECT_EQ(run.code, c.code) << run.output;
    // Each missing text is reported by itself, together with the output.
    for (const std::string& text : c.says) EXPECT_THAT(run.output, HasSubstr(text));
    // A refusal is a message, never a crash report.
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("terminate called")));
    // Catches a sanitizer's report even when the exit code happens to be the expected one.
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("Sanitizer")));
    // A run that fails must not also claim that it wrote the picture.
    if (c.code != kExitPassed) {
      EXPECT_THAT(run.output, ::testing::Not(HasSubstr("screenshot written")));
    }
    // Runs after the child has ended, so the check can open the store without meeting the child's
    // lock.
    if (c.check) c.check(surroundings);
  }
}

}  // namespace
}  // namespace ih::app_test
