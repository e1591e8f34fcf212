#include "kill_campaign/commit_log.h"

#include <unistd.h>

#include <charconv>
#include <fstream>

namespace ih::campaign {
namespace {

constexpr std::string_view kLineEnd = " |";

// Splits off the next word; the rest stays in text.
std::string_view NextWord(std::string_view& text) {
  const std::size_t space = text.find(' ');
  const std::string_view word = text.substr(0, space);
  text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
  return word;
}

template <typename Number>
bool ReadNumber(std::string_view word, Number& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

// A record is one line, whatever the message it carries.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

bool HasText(char kind) {
  return kind == 'S' || kind == 'P' || kind == 'E';
}

}  // namespace

std::string FormatRecord(const LogRecord& record) {
  std::string line(1, record.kind);
  if (record.kind != 'B') line += " " + std::to_string(record.life);
  if (record.kind == 'C') line += " " + std::to_string(record.frame);
  if (record.kind == 'B' || record.kind == 'O' || record.kind == 'C') line += " " + record.digest.Text();
  if (HasText(record.kind)) line += " " + OneLine(record.text);
  return line + std::string(kLineEnd) + "\n";
}

std::optional<LogRecord> ParseRecord(std::string_view line) {
  if (!line.ends_with(kLineEnd)) return std::nullopt;
  line.remove_suffix(kLineEnd.size());
  LogRecord record;
  const std::string_view kind = NextWord(line);
  if (kind.size() != 1) return std::nullopt;
  record.kind = kind[0];
  if (record.kind != 'B' && !ReadNumber(NextWord(line), record.life)) return std::nullopt;
  if (record.kind == 'C' && !ReadNumber(NextWord(line), record.frame)) return std::nullopt;
  if (record.kind == 'B' || record.kind == 'O' || record.kind == 'C') {
    const std::optional<StateDigest> digest = StateDigest::Parse(NextWord(line));
    if (!digest) return std::nullopt;
    record.digest = *digest;
  }
  if (HasText(record.kind)) record.text = std::string(line);
  return record;
}

bool CommitLogWriter::Write(const LogRecord& record) const {
  const std::string line = FormatRecord(record);
  return ::write(fd_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

std::vector<LogRecord> CommitLogReader::ReadNew() {
  std::vector<LogRecord> records;
  std::ifstream in(file_, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(offset_));
  std::string line;
  while (std::getline(in, line)) {
    if (in.eof()) {
      // No newline after it: the writer was killed in the middle of the line. The next life's
      // lines follow it, so it is passed over for good.
      ++tornLines_;
      offset_ += line.size();
      break;
    }
    offset_ += line.size() + 1;
    if (line.empty()) continue;  // the campaign ends a cut line so that the log reads well
    if (std::optional<LogRecord> record = ParseRecord(line)) {
      records.push_back(std::move(*record));
    } else {
      ++tornLines_;
    }
  }
  return records;
}

}  // namespace ih::campaign
