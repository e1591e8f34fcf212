#pragma once
// The command line:
//
//   ironhall [--data-dir DIR] [--seed N] [--width W --height H] [--density D] [--offscreen]
//                                                           play in a window
//   ironhall --screenshot FILE [--frames N | --script FILE [--frame-time S]] [--data-dir DIR]
//            [--seed N] [--width W --height H] [--density D] [--offscreen]
//                                                           draw the game and write a PNG
//   ironhall --headless --script FILE [--data-dir DIR] [--seed N] [--frame-time S]
//            [--check-invariants] [--samples FILE [--sample-every SECONDS]] [--stop-after SECONDS]
//   ironhall --dump-scene NAME                             print the scene as loaded, object by object
//   ironhall --write-field-reference FILE                  write the designers' reference of fields
//   ironhall --help | --version
//
// --check-invariants (with a script, headless or for a screenshot) checks the gym's own rules
// after every frame and fails the run at the first that breaks (customers/gym_invariants.h).
// --samples FILE (headless) writes a line every game hour, or every --sample-every seconds of
// game time: the time, the number of objects and the process's resident memory, so a long run
// shows whether anything grows (app/run_samples.h). --stop-after SECONDS ends a headless run,
// as passed, after the first command that leaves that much game time played.
// Every form also takes --ads-interstitial and --ads-rewarded with ready, empty or error:
// what the simulated ad network does with that ad type until a script says otherwise; and
// --locale NAME, the device's language (such as pt_BR.UTF-8) in place of the system's.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ads/ad_types.h"

namespace ih {

struct CommandLine {
  enum class Mode { Window, Headless, Help, Version, DumpScene, WriteFieldReference };
  static constexpr float kDefaultFrameTime = 1.0f / 60.0f;
  // A thousand frames a second is past any screen; shorter frames only make `wait` run for days.
  static constexpr float kMinFrameTime = 0.001f;
  static constexpr std::uint32_t kDefaultSeed = 1;
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr int kMinSize = 64;
  static constexpr int kMaxSize = 8192;

  Mode mode = Mode::Window;
  std::filesystem::path script;
  std::filesystem::path dataDir;  // empty: the platform's user data directory
  std::optional<std::uint32_t> seed;
  float frameTime = kDefaultFrameTime;
  // The window: its size, whether it is drawn off screen (SDL's offscreen video driver, no
  // display needed), and a screenshot to write after `frames` frames or at the script's end.
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  bool offscreen = false;
  // The UI drawn as on a screen of this density; none: the display's own.
  static constexpr float kMinDensity = 1.0f;
  static constexpr float kMaxDensity = 4.0f;
  std::optional<float> density;
  std::filesystem::path screenshot;  // empty: play
  std::optional<int> frames;
  // The device's language for a first run. Without it play asks the system; scripts and
  // screenshots take none, so they run alike on every machine.
  std::optional<std::string> locale;
  bool checkInvariants = false;
  static constexpr int kDefaultSampleEvery = 3600;  // a game hour
  static constexpr int kMaxSampleEvery = 86'400;
  std::filesystem::path samples;  // empty: no samples
  int sampleEvery = kDefaultSampleEvery;
  static constexpr int kMaxStopAfter = 10'000'000;  // game seconds: some 115 game days
  std::optional<int> stopAfter;                     // game seconds after which the script stops, as passed
  AdBehaviour interstitial = AdBehaviour::Ready;
  AdBehaviour rewarded = AdBehaviour::Ready;
  std::string sceneName;                // for --dump-scene
  std::filesystem::path referenceFile;  // for --write-field-reference
};

// Reads the arguments after the program's name. On failure returns nothing and `error` says
// which argument is wrong; the caller prints it with the usage and exits with 2.
std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args, std::string& error);

std::string Usage();

}  // namespace ih
