// The play script reader: any text is either refused with a line and a reason, or read into
// commands whose numbers keep the documented limits and whose texts are UTF-8.

#include <cmath>
#include <string>

#include "app/script/script.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

namespace ih::fuzz {
namespace {

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xd0 shifted right by 5 is 6, so two bytes.
    // A stray continuation byte such as 0x80 matches no case and gets 0.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xe  ? 3
                       : (lead >> 3) == 0x1e ? 4
                                             : 0;
    // Checked before the loop below, so that text[i + k] stays inside the text; a length of 0
    // would also leave i standing still for ever.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::string CheckCommand(const ScriptCommand& command, int lines) {
  const std::string where = "line " + std::to_string(command.line) + ": ";
  if (command.line < 1 || command.line > lines) return where + "a line number outside the script";
  if (!IsUtf8(command.name) || !IsUtf8(command.expected) || !IsUtf8(command.text))
    return where + "a text that is not UTF-8 was accepted";
  // The number is held to the frame limits for Frames commands only; other kinds pass with any
  // number.
  if (command.kind == CommandKind::Frames && (command.number < 0 || command.number > kMaxScriptFrames))
    return where + "frames " + std::to_string(command.number) + " accepted";
  // NaN compares false with both bounds, so only isfinite catches it.
  if (!std::isfinite(command.seconds) || command.seconds < 0.0f || command.seconds > kMaxScriptSeconds)
    return where + "seconds " + std::to_string(command.seconds) + " accepted";
  if (!std::isfinite(command.axes.x) || !std::isfinite(command.axes.y))
    return where + "an axis that is not finite";
  return {};
}

}  // namespace

std::string FuzzScriptReader(FuzzInput input) {
  const std::string_view text = AsText(input);
  Script script;
  ScriptError error;
  // Counting from 1 gives an empty text one line and "a\n" two, so an error just after the last
  // newline is still in range.
  int lines = 1;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  if (!ParseScript(text, script, error)) {
    if (error.reason.empty()) return "a script refused without a reason";
    if (error.line < 1 || error.line > lines) return "a script refused at line " + std::to_string(error.line);
    return {};
  }
  int previous = 0;
  for (const ScriptCommand& command : script.commands) {
    if (std::string problem = CheckCommand(command, lines); !problem.empty()) return problem;
    // Lines must strictly rise, so two commands from one line are reported too. CheckCommand has
    // already required at least 1, so the first command always passes against 0.
    if (command.line <= previous) return "commands out of line order";
    previous = command.line;
  }
  return {};
}

}  // namespace ih::fuzz
