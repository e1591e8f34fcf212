// The command line: any arguments are either refused with a message or read into options that
// keep their documented ranges and combinations.

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/script/script.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"
#include "platform/core/time.h"

namespace ih::fuzz {
namespace {

std::string CheckAccepted(const CommandLine& line) {
  if (line.mode == CommandLine::Mode::Headless && line.script.empty()) return "--headless without a script";
  if (!(line.frameTime > 0.0f && line.frameTime <= Time::kMaxFrameTime)) return "a frame time out of range";
  if (line.width < CommandLine::kMinSize || line.width > CommandLine::kMaxSize ||
      line.height < CommandLine::kMinSize || line.height > CommandLine::kMaxSize)
    return "a window size out of range";
  if (line.frames && (*line.frames < 1 || *line.frames > kMaxScriptFrames))
    return "a frame count out of range";
  if (line.frames && line.screenshot.empty()) return "--frames without --screenshot";
  return {};
}

}  // namespace

std::string FuzzCommandLine(FuzzInput input) {
  // No input at all stands for no arguments at all.
  const std::vector<std::string> words =
      input.empty() ? std::vector<std::string>() : SplitAtZeros(AsText(input));
  const std::vector<std::string_view> args(words.begin(), words.end());
  std::string error;
  const std::optional<CommandLine> line = ParseCommandLine(args, error);
  if (!line) return error.empty() ? "arguments refused without a message" : std::string();
  if (!error.empty()) return "arguments accepted with the message \"" + error + "\"";
  if (Usage().empty()) return "no usage text";
  return CheckAccepted(*line);
}

}  // namespace ih::fuzz
