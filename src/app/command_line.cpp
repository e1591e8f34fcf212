// Index: option values; the option table; ParseCommandLine; Usage.
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "app/number_text.h"
#include "platform/core/time.h"

namespace ih {

namespace {

// ---- Option values ---------------------------------------------------------------------------

bool ReadSeed(std::string_view text, CommandLine& line, std::string& error) {
  std::uint32_t seed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    error = "--seed takes a whole number from 0 to 4294967295, not \"" + std::string(text) + "\"";
    return false;
  }
  line.seed = seed;
  return true;
}

bool ReadFrameTime(std::string_view text, CommandLine& line, std::string& error) {
  // The engine caps a frame at this length, so a longer one would make `wait` miscount.
  float seconds = 0.0f;
  if (!ParseFloat(text, seconds) || seconds <= 0.0f || seconds > Time::kMaxFrameTime) {
    error = "--frame-time takes seconds above 0 and at most " + FormatFloat(Time::kMaxFrameTime) +
            ", not \"" + std::string(text) + "\"";
    return false;
  }
  line.frameTime = seconds;
  return true;
}

bool ReadBehaviour(std::string_view option, std::string_view text, AdBehaviour& behaviour,
                   std::string& error) {
  const auto parsed = ParseAdBehaviour(text);
  if (!parsed) {
    error = std::string(option) + " takes ready, empty or error, not \"" + std::string(text) + "\"";
    return false;
  }
  behaviour = *parsed;
  return true;
}

// ---- The option table ------------------------------------------------------------------------

using ValueReader = bool (*)(std::string_view value, CommandLine& line, std::string& error);

struct ValueOption {
  std::string_view name;
  bool headlessOnly;
  ValueReader read;
};

constexpr std::array kValueOptions{
    ValueOption{"--script", true,
                [](std::string_view v, CommandLine& l, std::string&) {
                  l.script = std::filesystem::path(v);
                  return true;
                }},
    ValueOption{"--data-dir", false,
                [](std::string_view v, CommandLine& l, std::string&) {
                  l.dataDir = std::filesystem::path(v);
                  return true;
                }},
    ValueOption{"--seed", false, ReadSeed},
    ValueOption{"--frame-time", true, ReadFrameTime},
    ValueOption{"--ads-interstitial", false,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  return ReadBehaviour("--ads-interstitial", v, l.interstitial, e);
                }},
    ValueOption{"--ads-rewarded", false,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  return ReadBehaviour("--ads-rewarded", v, l.rewarded, e);
                }},
};

const ValueOption* FindValueOption(std::string_view name) {
  const auto found = std::find_if(kValueOptions.begin(), kValueOptions.end(),
                                  [&](const ValueOption& o) { return o.name == name; });
  return found == kValueOptions.end() ? nullptr : &*found;
}

bool CheckCombination(const CommandLine& line, const std::set<std::string_view>& given, std::string& error) {
  if (line.mode == CommandLine::Mode::Headless) {
    if (line.script.empty()) error = "--headless needs --script FILE";
    return error.empty();
  }
  for (const ValueOption& option : kValueOptions) {
    if (option.headlessOnly && given.contains(option.name)) {
      error = std::string(option.name) + " is only for --headless runs";
      return false;
    }
  }
  return true;
}

}  // namespace

// ---- ParseCommandLine ------------------------------------------------------------------------

std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args, std::string& error) {
  // Help and version answer whatever else is given, so `ironhall --bad --help` still helps.
  for (std::string_view arg : args) {
    CommandLine answer;
    if (arg == "--help" || arg == "-h") answer.mode = CommandLine::Mode::Help;
    if (arg == "--version") answer.mode = CommandLine::Mode::Version;
    if (answer.mode != CommandLine::Mode::Window) return answer;
  }
  CommandLine line;
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!given.insert(arg).second) {
      error = std::string(arg) + " is given twice";
      return std::nullopt;
    }
    if (arg == "--headless") {
      line.mode = CommandLine::Mode::Headless;
      continue;
    }
    const ValueOption* option = FindValueOption(arg);
    if (!option) {
      error = "unknown argument \"" + std::string(arg) + "\"";
      return std::nullopt;
    }
    // An option in place of the value is a forgotten value, not a file named "--seed".
    if (i + 1 == args.size() || args[i + 1].starts_with("--")) {
      error = std::string(arg) + " needs a value";
      return std::nullopt;
    }
    if (!option->read(args[++i], line, error)) return std::nullopt;
  }
  if (!CheckCombination(line, given, error)) return std::nullopt;
  return line;
}

// ---- Usage -----------------------------------------------------------------------------------

std::string Usage() {
  return "usage:\n"
         "  ironhall [--data-dir DIR] [--seed N]\n"
         "      play in a window\n"
         "  ironhall --headless --script FILE [--data-dir DIR] [--seed N] [--frame-time S]\n"
         "      play a script without a window; exit 0 when every expect held, 1 at the first\n"
         "      that failed, 2 when the script or the game's data cannot be read\n"
         "  ironhall --help | --version\n"
         "options:\n"
         "  --data-dir DIR      where settings.db is kept (default: $XDG_DATA_HOME/ironhall)\n"
         "  --seed N            the run's random seed, 0 to 4294967295 (default 1 headless)\n"
         "  --frame-time S      seconds per headless frame, above 0 and at most 0.1 (default 1/60)\n"
         "  --ads-interstitial ready|empty|error\n"
         "  --ads-rewarded ready|empty|error\n"
         "                      what the simulated ad network does with that ad type (default ready)\n";
}

}  // namespace ih
