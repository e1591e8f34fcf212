#pragma once
// A play script: one command a line, checked whole before anything runs, so that a typing
// mistake on line 40 is reported at once and not after a minute of play. docs/scripting.md is
// the reference for every command; script_lexer.h gives the rules for words and quotes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ads/ad_types.h"
#include "platform/settings/setting_value.h"

namespace ih {

enum class CommandKind {
  Scene,
  Frames,
  Wait,
  Goto,
  Press,
  Type,
  Cash,
  Set,
  AdsBehaviour,
  AdsFinish,
  AdsSkip,
  Disk,
  Move,
  Look,
  Hold,
  Key,
  Dump,
  Restart,
  Call,
  ExpectShown,
  ExpectHidden,
  ExpectInteractable,
  ExpectDisabled,
  ExpectText,
  ExpectTerm,
  ExpectTexture,
  ExpectKey,
  ExpectNoKey,
  ExpectCash,
  ExpectLevel,
  ExpectPoints,
  ExpectLog,
  ExpectCount,
  ExpectScene,
  ExpectField,
  ExpectNear,
  ExpectFar,
  ExpectPressable,
  ExpectUnpressable,
};

// How an expectation compares a number: `=`, `>=` or `<=`.
enum class Comparison { Equal, AtLeast, AtMost };

// One checked command. Only the arguments its kind takes are filled.
struct ScriptCommand {
  int line = 0;
  std::string text;  // the command as written, without its comment, for the run's echo
  CommandKind kind = CommandKind::Frames;
  std::string name;      // object, scene, settings key, tag, key name or log line
  std::string expected;  // expected text, term, stored or field value as written; the text of
                         // `type`; the other object of `expect near` and `expect far`
  std::string field;     // expect field: COMPONENT.FIELD, with [i] and .member below it
  int number = 0;        // frames, cash, count, level or points
  Comparison comparison = Comparison::Equal;  // expect count and expect field
  float seconds = 0.0f;                       // wait, move, hold; the time an `until` allows; the metres of
                                              // `expect near` and `expect far`
  bool until = false;    // `until CONDITION SECONDS`: run frames until the expectation holds
  glm::vec2 axes{0.0f};  // move (joystick) and look (delta)
  SettingValue value;    // set
  AdType adType = AdType::Interstitial;
  AdBehaviour adBehaviour = AdBehaviour::Ready;
  bool refuse = false;  // disk

  bool IsExpect() const { return kind >= CommandKind::ExpectShown; }
};

struct Script {
  std::vector<ScriptCommand> commands;
};

// Where a script went wrong; line 0 when the file itself could not be read.
struct ScriptError {
  int line = 0;
  std::string reason;
};

// Limits that keep a mistyped number from running the game for hours.
inline constexpr int kMaxScriptFrames = 10'000'000;
inline constexpr float kMaxScriptSeconds = 100'000.0f;
// The longest scenario is some tens of kilobytes; a script is read whole, so a file past this
// (or a device that never ends) is refused rather than read.
inline constexpr std::uintmax_t kLargestScript = 4u * 1024u * 1024u;

// Checks every line; on the first bad one returns false and says which line and why.
bool ParseScript(std::string_view text, Script& script, ScriptError& error);
bool LoadScript(const std::filesystem::path& file, Script& script, ScriptError& error);

// Checks one command's words (the first is the command) and fills `command`.
bool ParseCommand(const std::vector<std::string>& words, ScriptCommand& command, std::string& error);

}  // namespace ih
