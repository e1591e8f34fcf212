// Index: option values; the option table; ParseCommandLine; Usage.
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "app/script/number_text.h"
#include "app/script/script.h"
#include "platform/core/time.h"
#include "platform/i18n/device_locale.h"

namespace ih {

namespace {

// ---- Option values ---------------------------------------------------------------------------

bool ReadSeed(std::string_view text, CommandLine& line, std::string& error) {
  // from_chars reads no sign or leading space for an unsigned type and reports a number past 32
  // bits as an error. It stops quietly at the first character that is no digit, so "12x" is caught
  // only by comparing `end` with the end of the text.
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
  // The lower bound is written as a negated comparison so that a NaN fails it too: every ordered
  // comparison with NaN is false, and `seconds < kMinFrameTime` would let one through.
  if (!ParseFloat(text, seconds) || !(seconds >= CommandLine::kMinFrameTime) ||
      seconds > Time::kMaxFrameTime) {
    error = "--frame-time takes seconds from " + FormatFloat(CommandLine::kMinFrameTime) + " to " +
            FormatFloat(Time::kMaxFrameTime) + ", not \"" + std::string(text) + "\"";
    return false;
  }
  line.frameTime = seconds;
  return true;
}

bool ReadDensity(std::string_view text, CommandLine& line, std::string& error) {
  float density = 0.0f;
  if (!ParseFloat(text, density) || density < CommandLine::kMinDensity ||
      density > CommandLine::kMaxDensity) {
    error = "--density takes pixels per device-independent pixel from " +
            FormatFloat(CommandLine::kMinDensity) + " to " + FormatFloat(CommandLine::kMaxDensity) +
            ", not \"" + std::string(text) + "\"";
    return false;
  }
  line.density = density;
  return true;
}

// Both bounds are allowed values, and `value` is written only on success, so a default already in
// it survives a refusal. `--sample-every 0` is refused with "takes a whole number from 1 to
// 86400", the numbers coming from the same arguments as the test.
bool ReadWholeNumber(std::string_view option, std::string_view text, int low, int high, int& value,
                     std::string& error) {
  int number = 0;
  if (!ParseInt(text, number) || number < low || number > high) {
    error = std::string(option) + " takes a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not \"" + std::string(text) + "\"";
    return false;
  }
  value = number;
  return true;
}

// The option's name is passed in because the interstitial and rewarded options share this reader
// and differ only in the field they fill and the name in the message.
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

// Where an option belongs: with every form, only without a window, or only with one.
enum class Use { Any, Headless, Window };

// One row of the table: the argument as typed, dashes included, the runs it belongs to, and the
// reader that checks and stores its value. The reader is a plain function pointer, so the lambdas
// in the table may capture nothing and must name their own option in messages.
struct ValueOption {
  std::string_view name;
  Use use;
  ValueReader read;
};

// Parsing and both combination checks walk this table, so a new option with a value needs a row
// here and its text in Usage. Row order decides which misplaced option is named first: a
// screenshot given both --sample-every and --samples is told about --samples.
constexpr std::array kValueOptions{
    ValueOption{"--script", Use::Any,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  // An empty path stands for "no script" in the later checks, so an empty value
                  // let through here would look as if the option had not been given.
                  if (v.empty()) {
                    e = "--script takes a file, not an empty text";
                    return false;
                  }
                  l.script = std::filesystem::path(v);
                  return true;
                }},
    ValueOption{"--data-dir", Use::Any,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  // An empty folder name would quietly mean the player's own data directory.
                  if (v.empty()) {
                    e = "--data-dir takes a folder, not an empty text";
                    return false;
                  }
                  l.dataDir = std::filesystem::path(v);
                  return true;
                }},
    ValueOption{"--seed", Use::Any, ReadSeed},
    ValueOption{"--frame-time", Use::Any, ReadFrameTime},
    ValueOption{"--ads-interstitial", Use::Any,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  return ReadBehaviour("--ads-interstitial", v, l.interstitial, e);
                }},
    ValueOption{"--ads-rewarded", Use::Any,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  return ReadBehaviour("--ads-rewarded", v, l.rewarded, e);
                }},
    ValueOption{"--locale", Use::Any,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  // LocaleCode serves only as a test here. The text is stored as typed, so whoever
                  // reads the locale later still has to reduce it to a code.
                  if (LocaleCode(v).empty()) {
                    e = "--locale takes a language such as en_US or pt_BR.UTF-8, not \"" + std::string(v) +
                        "\"";
                    return false;
                  }
                  l.locale = std::string(v);
                  return true;
                }},
    ValueOption{"--samples", Use::Headless,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  // RunHeadless takes an empty path to mean that no samples are wanted, so an
                  // empty value would drop them without a word.
                  if (v.empty()) {
                    e = "--samples takes a file, not an empty text";
                    return false;
                  }
                  l.samples = std::filesystem::path(v);
                  return true;
                }},
    ValueOption{"--sample-every", Use::Headless,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  return ReadWholeNumber("--sample-every", v, 1, CommandLine::kMaxSampleEvery, l.sampleEvery,
                                         e);
                }},
    ValueOption{"--stop-after", Use::Headless,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  // Read into a plain int first, because the field is an optional and must stay
                  // unset, meaning no time limit, when the value is refused.
                  int seconds = 0;
                  if (!ReadWholeNumber("--stop-after", v, 1, CommandLine::kMaxStopAfter, seconds, e))
                    return false;
                  l.stopAfter = seconds;
                  return true;
                }},
    ValueOption{"--screenshot", Use::Window,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  // An empty file name would quietly start the game in the window instead.
                  if (v.empty()) {
                    e = "--screenshot takes a file, not an empty text";
                    return false;
                  }
                  l.screenshot = std::filesystem::path(v);
                  return true;
                }},
    ValueOption{"--frames", Use::Window,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  // Goes through a local for the same reason as --stop-after: CheckWindow asks
                  // whether `frames` is set at all, so a refused value must not set it.
                  int frames = 0;
                  if (!ReadWholeNumber("--frames", v, 1, kMaxScriptFrames, frames, e)) return false;
                  l.frames = frames;
                  return true;
                }},
    ValueOption{"--width", Use::Window,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  return ReadWholeNumber("--width", v, CommandLine::kMinSize, CommandLine::kMaxSize, l.width,
                                         e);
                }},
    ValueOption{"--density", Use::Window, ReadDensity},
    ValueOption{"--height", Use::Window,
                [](std::string_view v, CommandLine& l, std::string& e) {
                  return ReadWholeNumber("--height", v, CommandLine::kMinSize, CommandLine::kMaxSize,
                                         l.height, e);
                }},
};

// Options that take no value.
constexpr std::array<std::pair<std::string_view, Use>, 3> kFlags{{
    {"--headless", Use::Headless},
    {"--offscreen", Use::Window},
    {"--check-invariants", Use::Any},
}};

// Matches the whole argument, so abbreviations and the `--seed=5` form are unknown. The pointer
// leads into the constant table and stays valid for the program's life; null means there is no
// such option.
const ValueOption* FindValueOption(std::string_view name) {
  const auto found = std::find_if(kValueOptions.begin(), kValueOptions.end(),
                                  [&](const ValueOption& o) { return o.name == name; });
  return found == kValueOptions.end() ? nullptr : &*found;
}

bool IsFlag(std::string_view name) {
  return std::any_of(kFlags.begin(), kFlags.end(), [&](const auto& flag) { return flag.first == name; });
}

// Success is judged by `error` being empty at the end, so it must be empty on entry; the option
// readers keep to this by writing it only when they fail.
bool CheckHeadless(const CommandLine& line, const std::set<std::string_view>& given, std::string& error) {
  if (line.script.empty()) {
    error = "--headless needs --script FILE";
    return false;
  }
  for (const ValueOption& option : kValueOptions) {
    // Asks which names were typed rather than what the fields hold, because the fields have
    // defaults: `--width 1280` leaves the line just as it was, yet is still out of place here.
    if (option.use == Use::Window && given.contains(option.name)) {
      error = std::string(option.name) + " is only for the window; leave out --headless";
      return false;
    }
  }
  // Flags are not in the value table, so the loop above cannot catch this one. If the next test
  // fails as well, its message replaces this one.
  if (line.offscreen) error = "--offscreen is only for the window; leave out --headless";
  if (given.contains("--sample-every") && line.samples.empty())
    error = "--sample-every needs --samples FILE, where the samples are written";
  return error.empty();
}

// Like CheckHeadless, relies on `error` being empty on entry. It covers play and screenshots,
// which share the Window mode and are told apart by whether a screenshot file was named.
bool CheckWindow(const CommandLine& line, const std::set<std::string_view>& given, std::string& error) {
  const bool screenshot = !line.screenshot.empty();
  for (const ValueOption& option : kValueOptions) {
    if (option.use == Use::Headless && given.contains(option.name)) {
      error = std::string(option.name) + " is only for --headless runs";
      return false;
    }
  }
  // The first broken rule in this chain gives the message, so the order matters. `--script a.ihs
  // --frames 3` with no picture is told about the missing --screenshot; once that is added, the
  // clash between the two is reported.
  if (!screenshot && !line.script.empty()) {
    error = "--script without --headless needs --screenshot FILE, which is written at its end";
  } else if (!screenshot && line.frames) {
    error = "--frames needs --screenshot FILE, which is written after them";
  } else if (line.frames && !line.script.empty()) {
    error = "--frames and --script do not go together: the screenshot follows one or the other";
  } else if (!screenshot && given.contains("--frame-time")) {
    // The frame time has a default, so only the typed names show that it was asked for.
    error = "--frame-time is only for --headless runs and screenshots";
  } else if (line.checkInvariants && line.script.empty()) {
    error = "--check-invariants needs --script FILE: it checks the frames a script plays";
  }
  return error.empty();
}

// Tools for designers and contributors stand alone: `--dump-scene NAME`,
// `--write-field-reference FILE`.
std::optional<CommandLine> ParseTool(std::span<const std::string_view> args, std::string& error) {
  // The caller makes sure that args[0] is the tool's name, so the list is not empty here.
  // `--dump-scene --seed` has two arguments but is refused too, since its second is an option and
  // not a value.
  if (args.size() != 2 || args[1].starts_with("--")) {
    error = std::string(args[0]) + " takes one value and no other option";
    return std::nullopt;
  }
  CommandLine line;
  if (args[0] == "--dump-scene") {
    line.mode = CommandLine::Mode::DumpScene;
    line.sceneName = std::string(args[1]);
  } else {
    // IsTool admits just two names, so whatever is not --dump-scene is --write-field-reference. A
    // third tool would need its own branch here as well as a place in IsTool.
    line.mode = CommandLine::Mode::WriteFieldReference;
    line.referenceFile = std::filesystem::path(args[1]);
  }
  return line;
}

bool IsTool(std::string_view arg) {
  return arg == "--dump-scene" || arg == "--write-field-reference";
}

bool CheckCombination(const CommandLine& line, const std::set<std::string_view>& given, std::string& error) {
  if (line.mode == CommandLine::Mode::Headless) return CheckHeadless(line, given, error);
  return CheckWindow(line, given, error);
}

}  // namespace

// ---- ParseCommandLine ------------------------------------------------------------------------

std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args, std::string& error) {
  // Help and version answer whatever else is given, so `ironhall --bad --help` still helps.
  for (std::string_view arg : args) {
    // A fresh CommandLine starts in Window mode, so a mode still at Window means this argument
    // asked for neither. The answer carries nothing but the mode, and because the scan ignores
    // positions, `--script --help` prints the help too.
    CommandLine answer;
    if (arg == "--help" || arg == "-h") answer.mode = CommandLine::Mode::Help;
    if (arg == "--version") answer.mode = CommandLine::Mode::Version;
    if (answer.mode != CommandLine::Mode::Window) return answer;
  }
  if (std::any_of(args.begin(), args.end(), IsTool)) {
    const auto tool = std::find_if(args.begin(), args.end(), IsTool);
    // A tool must come first. In `--seed 3 --dump-scene MainMenu` the message names --dump-scene,
    // because that is the argument which allows no company.
    if (tool != args.begin()) {
      error = std::string(*tool) + " takes one value and no other option";
      return std::nullopt;
    }
    return ParseTool(args, error);
  }
  CommandLine line;
  // Holds the option names seen so far, both to find repeats and to tell the checks what was
  // typed. The views point into the caller's arguments, which outlast this call.
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Only names are entered, since values are stepped over below, so `--script a --data-dir a` is
    // no repeat.
    if (!given.insert(arg).second) {
      error = std::string(arg) + " is given twice";
      return std::nullopt;
    }
    if (IsFlag(arg)) {
      if (arg == "--headless") line.mode = CommandLine::Mode::Headless;
      if (arg == "--offscreen") line.offscreen = true;
      if (arg == "--check-invariants") line.checkInvariants = true;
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
    // The increment moves onto the value, and the loop's own step then goes on to the next option.
    // A single dash does not count as an option, so `--seed -5` gets this far and is refused by
    // ReadSeed with its range.
    if (!option->read(args[++i], line, error)) return std::nullopt;
  }
  // Waits until everything is read, because options may come in any order: `--frames 3
  // --screenshot a.png` is valid although --frames arrives before the option it needs.
  if (!CheckCombination(line, given, error)) return std::nullopt;
  return line;
}

// ---- Usage -----------------------------------------------------------------------------------

std::string Usage() {
  // One long literal with the limits and defaults typed in by hand. A change to a constant in
  // CommandLine, such as kMaxSize behind "64 to 8192", must be repeated here, while the readers'
  // messages follow the constants by themselves. RunApp prints this to `out` when help is asked
  // for and to `err` after a command line it cannot use.
  return "usage:\n"
         "  ironhall [--data-dir DIR] [--seed N] [--width W --height H] [--density D] [--offscreen]\n"
         "      play in a window, starting on the menu\n"
         "  ironhall --screenshot FILE [--frames N | --script FILE [--frame-time S]] [--data-dir DIR]\n"
         "           [--seed N] [--width W --height H] [--density D] [--offscreen]\n"
         "      draw N frames (default 1), or play the script, then write the picture as a PNG;\n"
         "      off screen when there is no display. Exit codes as for --headless\n"
         "  ironhall --headless --script FILE [--data-dir DIR] [--seed N] [--frame-time S]\n"
         "           [--check-invariants] [--samples FILE [--sample-every SECONDS]]\n"
         "           [--stop-after SECONDS]\n"
         "      play a script without a window; exit 0 when every expect held, 1 at the first\n"
         "      that failed, 2 when the script or the game's data cannot be read\n"
         "  ironhall --dump-scene NAME\n"
         "      load the scene (MainMenu or GamePlay) as a new game finds it and print every\n"
         "      object with its fields; exit 2 when it fails to load\n"
         "  ironhall --write-field-reference FILE\n"
         "      write the reference of every component's fields (docs/scene-fields.md)\n"
         "  ironhall --help | --version\n"
         "options:\n"
         "  --data-dir DIR      where settings.db is kept (default: $XDG_DATA_HOME/ironhall;\n"
         "                      a screenshot without it keeps its settings in memory only)\n"
         "  --seed N            the run's random seed, 0 to 4294967295 (default 1 for scripts\n"
         "                      and screenshots, a new one each time for play)\n"
         "  --frame-time S      seconds per scripted frame, above 0 and at most 0.1 (default 1/60)\n"
         "  --width W, --height H\n"
         "                      the window's size in pixels, 64 to 8192 (default 1280x720)\n"
         "  --density D         the screen's pixels per device-independent pixel, 1 to 4, as a\n"
         "                      phone's (2.625 for a 2400x1080 phone); default: the display's\n"
         "  --offscreen         draw without a display, with SDL's offscreen video driver\n"
         "  --check-invariants  check the gym's own rules after every frame of the script (path\n"
         "                      locks, customers on their way, nobody stuck, objects bounded);\n"
         "                      the first broken one fails the run with exit 1 and its frame\n"
         "  --samples FILE      write a line to FILE every game hour of the run: the hour, the\n"
         "                      game time, the frame, the number of objects and the resident\n"
         "                      memory (scripts/soak_samples.sh reads them)\n"
         "  --sample-every SECONDS\n"
         "                      game seconds between samples, 1 to 86400 (default 3600)\n"
         "  --stop-after SECONDS\n"
         "                      end the run, as passed, after the first command that leaves this\n"
         "                      many seconds of game time played (a soak's length)\n"
         "  --ads-interstitial ready|empty|error\n"
         "  --ads-rewarded ready|empty|error\n"
         "                      what the simulated ad network does with that ad type (default ready)\n"
         "  --locale NAME       the device's language for a first run, such as pt_BR.UTF-8 (default:\n"
         "                      the system's for play, none for scripts and screenshots)\n";
}

}  // namespace ih
