#pragma once
// The kill campaign's log: one line per event, appended with a single write() so that a line is
// on disk before the next step of the game runs, whenever the game is killed. The game in the
// child writes it; the campaign reads what was added after each kill.
//
//   B <digest>                 the campaign: the state found before the first life
//   O <life> <digest>          a life opened the store and found this state
//   C <life> <frame> <digest>  a frame is about to commit; the state once it has
//   G <life>                   a new game was started
//   S <life> <step>            a step of the scripted game was played through
//   P <life> <step>: <why>     a step was passed over: its lines failed, here is the first
//   E <life> <message>         the life cannot go on (a failure of the campaign)
//
// Every line ends with " |", so a line cut short by the kill is known and skipped.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kill_campaign/state_digest.h"

namespace ih::campaign {

struct LogRecord {
  char kind = '?';
  int life = 0;
  long long frame = 0;
  StateDigest digest;
  std::string text;  // the step's name, or the message
};

// Formats one record as its line, newline included.
std::string FormatRecord(const LogRecord& record);
// Reads one line without its newline; nothing for a line cut short or not of this log.
std::optional<LogRecord> ParseRecord(std::string_view line);

class CommitLogWriter {
 public:
  // Takes a descriptor opened for appending; does not own it.
  explicit CommitLogWriter(int fd) : fd_(fd) {}
  // False when the line could not be written whole.
  bool Write(const LogRecord& record) const;

 private:
  int fd_;
};

// Reads the records added since the last call.
class CommitLogReader {
 public:
  explicit CommitLogReader(std::filesystem::path file) : file_(std::move(file)) {}
  std::vector<LogRecord> ReadNew();
  int TornLines() const { return tornLines_; }

 private:
  std::filesystem::path file_;
  std::uintmax_t offset_ = 0;
  int tornLines_ = 0;
};

}  // namespace ih::campaign
