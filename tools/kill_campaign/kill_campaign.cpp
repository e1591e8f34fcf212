// Index: the chain of logged frames; one kill; the campaign; the figures.
#include "kill_campaign/kill_campaign.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "kill_campaign/campaign_life.h"
#include "kill_campaign/commit_log.h"
#include "kill_campaign/store_check.h"

namespace ih::campaign {
namespace {

namespace fs = std::filesystem;

constexpr int kLongLifeEvery = 10;
constexpr int kLongLifeFactor = 30;

// ---- The chain of logged frames ------------------------------------------------------------

// The states the store may hold after a kill: the last one logged, and the one before it when
// the last is a commit the kill may have cut short.
class FrameChain {
 public:
  explicit FrameChain(StateDigest start) : last_(start) {}

  void Committing(StateDigest next) {
    before_ = last_;
    last_ = next;
  }
  // A life opened the store: nothing before that can be in it any more.
  void Opened(StateDigest found) {
    last_ = found;
    before_.reset();
  }
  // 0 or 1 frames lost, or nothing for a state of no frame that may be there.
  std::optional<int> FramesLost(StateDigest found) const {
    if (found == last_) return 0;
    if (before_ && found == *before_) return 1;
    return std::nullopt;
  }
  StateDigest Last() const { return last_; }

 private:
  StateDigest last_;
  std::optional<StateDigest> before_;
};

// ---- One kill --------------------------------------------------------------------------------

class Campaign {
 public:
  Campaign(const CampaignOptions& options, std::ostream& out)
      : options_(options),
        out_(out),
        logFile_(options.dataDir / "kill-campaign.log"),
        scratch_(options.dataDir / "campaign-check"),
        reader_(logFile_),
        random_(options.seed),
        chain_(StateDigest{}) {}

  CampaignFigures Run() {
    if (!Begin()) return figures_;
    for (int kill = 1; kill <= options_.kills; ++kill) {
      if (!KillOnce(kill)) break;
    }
    std::error_code ec;
    fs::remove_all(scratch_, ec);
    figures_.tornLines = reader_.TornLines();
    if (logFd_ >= 0) close(logFd_);
    return figures_;
  }

 private:
  bool Begin() {
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);
    logFd_ = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (logFd_ < 0) return Failed(0, "cannot write " + logFile_.string());
    const StoreCheck found = CheckStore(options_.dataDir, scratch_);
    if (!found.problem.empty()) return Failed(0, "the store before the first life: " + found.problem);
    chain_ = FrameChain(found.digest);
    verified_ = found.digest;
    return CommitLogWriter(logFd_).Write({'B', 0, 0, found.digest, {}});
  }

  // Returns false when the campaign cannot go on.
  bool KillOnce(int kill) {
    const pid_t child = fork();
    if (child < 0) return Failed(kill, "cannot start a life");
    if (child == 0) {
      // The log descriptor was opened close-on-exec; a life never executes anything, so it stays.
      LiveUntilKilled({options_.dataDir, options_.assetsDir, kill,
                       options_.seed + static_cast<std::uint32_t>(kill), logFd_, getppid()});
    }
    // Every tenth life may live longer: the steps that take game minutes (a machine worn out by
    // four workouts, then repaired) are reached only by a life that lives through them.
    const int longer = kill % kLongLifeEvery == 0 ? kLongLifeFactor : 1;
    std::uniform_int_distribution<int> delay(0, options_.maxDelayMs * 1000 * longer);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random_)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ++figures_.kills;
    const bool diedByTheKill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const bool read = ReadRecords(kill);
    if (!diedByTheKill && read)
      Failed(kill, "the life ended by itself with status " + std::to_string(status));
    return Verify(kill);
  }

  // Follows the life's records; false after an "E" record.
  bool ReadRecords(int kill) {
    bool fine = true;
    const int tornBefore = reader_.TornLines();
    const std::vector<LogRecord> records = reader_.ReadNew();
    if (reader_.TornLines() != tornBefore && write(logFd_, "\n", 1) != 1)
      fine = Failed(kill, "cannot write the log");
    for (const LogRecord& record : records) {
      switch (record.kind) {
        case 'O':
          if (!(record.digest == verified_))
            fine = Failed(kill, "the life opened " + record.digest.Text() + ", not the state left, " +
                                    verified_.Text());
          chain_.Opened(record.digest);
          break;
        case 'C':
          chain_.Committing(record.digest);
          ++figures_.framesCommitted;
          break;
        case 'G':
          ++figures_.gamesStarted;
          break;
        case 'S':
          ++figures_.stepsPlayed[record.text];
          break;
        case 'P':
          CountPassedOver(record.text);
          break;
        case 'E':
          fine = Failed(kill, record.text);
          break;
        default:
          break;
      }
    }
    return fine;
  }

  bool Verify(int kill) {
    const StoreCheck found = CheckStore(options_.dataDir, scratch_);
    if (!found.problem.empty()) return Failed(kill, found.problem);
    for (const std::string& broken : found.brokenInvariants) Failed(kill, broken);
    const std::optional<int> lost = chain_.FramesLost(found.digest);
    if (!lost) {
      Failed(kill, "the store holds " + found.digest.Text() +
                       ", the state at the end of no frame that may be "
                       "there (the last logged is " +
                       chain_.Last().Text() + ")");
    } else {
      ++(*lost == 0 ? figures_.heldLastFrame : figures_.heldFrameBefore);
    }
    verified_ = found.digest;
    chain_.Opened(found.digest);
    return true;
  }

  // "step: why"; a step's name holds no ": ".
  void CountPassedOver(const std::string& text) {
    const std::size_t colon = text.find(": ");
    auto& [times, firstReason] = figures_.stepsPassedOver[text.substr(0, colon)];
    if (times++ == 0 && colon != std::string::npos) firstReason = text.substr(colon + 2);
  }

  bool Failed(int kill, const std::string& why) {
    ++figures_.failures;
    out_ << "kill " << kill << ": " << why << "\n";
    return false;
  }

  const CampaignOptions& options_;
  std::ostream& out_;
  fs::path logFile_;
  fs::path scratch_;
  CommitLogReader reader_;
  std::mt19937 random_;
  FrameChain chain_;
  StateDigest verified_;
  int logFd_ = -1;
  CampaignFigures figures_;
};

}  // namespace

// ---- The campaign ----------------------------------------------------------------------------

CampaignFigures RunKillCampaign(const CampaignOptions& options, std::ostream& out) {
  return Campaign(options, out).Run();
}

// ---- The figures -----------------------------------------------------------------------------

void PrintFigures(const CampaignOptions& options, const CampaignFigures& figures, std::ostream& out) {
  out << "kill campaign: " << figures.kills << " kills of " << options.kills << ", each 0 to "
      << options.maxDelayMs << " ms into its life, every " << kLongLifeEvery << "th 0 to "
      << options.maxDelayMs * kLongLifeFactor << " ms (seed " << options.seed << "), in "
      << options.dataDir.string() << "\n"
      << "  failures: " << figures.failures << "\n"
      << "  frames lost per kill: at most " << (figures.heldFrameBefore > 0 ? 1 : 0)
      << " (the store held the last frame logged after " << figures.heldLastFrame
      << " kills, and the frame before it after " << figures.heldFrameBefore
      << ", whose commit the kill cut short)\n"
      << "  frames committed: " << figures.framesCommitted << "; new games started: " << figures.gamesStarted
      << "; log lines cut short by a kill: " << figures.tornLines << "\n"
      << "  steps played through:";
  for (const auto& [step, times] : figures.stepsPlayed) out << " " << step << " " << times << ";";
  out << "\n  steps passed over (their lines failed), with the first reason:";
  for (const auto& [step, passedOver] : figures.stepsPassedOver)
    out << "\n    " << step << " " << passedOver.first << " (" << passedOver.second << ")";
  out << "\n";
}

}  // namespace ih::campaign
