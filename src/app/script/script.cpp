/*
 * Turns script text into a list of checked commands. `LoadScript` reads the file and hands its
 * text to `ParseScript`, which cuts it at newlines and passes each line to `ParseLine`; there the
 * words are split and then checked by `ParseCommand`. The first failure ends the parse, and the
 * caller's script is replaced only once the last line has passed.
 */
#include "app/script/script.h"

#include "app/script/script_lexer.h"
#include "platform/core/bounded_file.h"

namespace ih {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The word as a script would write it, so the echo of a command reads like its line.
std::string QuoteWord(const std::string& word) {
  // An empty word must be quoted or it would vanish from the echo. The word `a b` becomes `"a b"`,
  // and a quote or backslash inside gains a backslash.
  if (!word.empty() && word.find_first_of(" \t#\"\\") == std::string::npos) return word;
  std::string quoted = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += QuoteWord(word);
  }
  return text;
}

bool ParseLine(std::string_view line, int number, Script& script, ScriptError& error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // written on Windows
  std::string reason;
  std::vector<std::string> words;
  if (!IsValidUtf8(line)) {
    reason = "the line is not valid UTF-8";
  } else if (SplitScriptLine(line, words, reason) && !words.empty()) {
    ScriptCommand command;
    command.line = number;
    command.text = JoinWords(words);
    if (ParseCommand(words, command, reason)) {
      script.commands.push_back(std::move(command));
      return true;
    }
  } else if (reason.empty()) {
    return true;  // a blank or comment line
  }
  // Reached both when the line cannot be split and when `ParseCommand` rejects its words.
  error = {number, reason};
  return false;
}

}  // namespace

bool ParseScript(std::string_view text, Script& script, ScriptError& error) {
  Script parsed;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 1;
  while (true) {
    // With no newline left `end` is npos, so `substr` takes the rest and the loop stops after that
    // line.
    const std::size_t end = text.find('\n');
    if (!ParseLine(text.substr(0, end), number, parsed, error)) return false;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
    ++number;
  }
  script = std::move(parsed);
  return true;
}

bool LoadScript(const std::filesystem::path& file, Script& script, ScriptError& error) {
  std::string text;
  std::string problem;
  if (!ReadBoundedFile(file, kLargestScript, text, problem)) {
    error = {0, problem};
    return false;
  }
  return ParseScript(text, script, error);
}

}  // namespace ih
