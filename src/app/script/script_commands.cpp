// Index: argument checks; the command table; ParseCommand.
// Every command is checked here, before the run, against the forms in docs/scripting.md.
#include <algorithm>
#include <array>

#include "app/script/number_text.h"
#include "app/script/script.h"
#include "platform/i18n/device_locale.h"
#include "platform/input/key_names.h"

namespace ih {

namespace {

using Words = std::vector<std::string>;

// ---- Argument checks -------------------------------------------------------------------------

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  // The constant false lets a check store its message and reject the word in a single return
  // statement.
  return false;
}

// Both ends of the range are allowed. `ParseInt` stores the number before the range is tested, so
// after `-1` the count holds -1 although the result is false; use it only on success.
bool ReadCount(const std::string& word, int& count, std::string& error) {
  if (!ParseInt(word, count) || count < 0 || count > kMaxScriptFrames)
    return Fail(error,
                "\"" + word + "\" is not a whole number from 0 to " + std::to_string(kMaxScriptFrames));
  return true;
}

bool ReadSeconds(const std::string& word, float& seconds, std::string& error) {
  // `ParseFloat` already refuses infinities and NaN, so two comparisons are enough to bound the
  // value.
  if (!ParseFloat(word, seconds) || seconds < 0.0f || seconds > kMaxScriptSeconds)
    return Fail(error,
                "\"" + word + "\" is not a number of seconds from 0 to " + FormatFloat(kMaxScriptSeconds));
  return true;
}

// Negative numbers pass, since the only limit is what an int can hold. Cash, level, points, `set
// ... int` and the index of `call` are read this way.
bool ReadInteger(const std::string& word, int& value, std::string& error) {
  if (!ParseInt(word, value)) return Fail(error, "\"" + word + "\" is not a 32-bit whole number");
  return true;
}

// The limit is symmetric and inclusive: with a limit of 1, both -1 and 1 pass while 1.5 is refused
// with "is not a number from -1 to 1".
bool ReadAxis(const std::string& word, float& value, float limit, std::string& error) {
  if (!ParseFloat(word, value) || value < -limit || value > limit)
    return Fail(error,
                "\"" + word + "\" is not a number from " + FormatFloat(-limit) + " to " + FormatFloat(limit));
  return true;
}

// Indexes `words` without a bounds check, so the caller must have settled the word count first, as
// `ParseExpect` does.
bool ExpectEquals(const Words& words, std::size_t at, std::string& error) {
  if (words[at] != "=") return Fail(error, "expected \"=\" where \"" + words[at] + "\" stands");
  return true;
}

// `=`, `>=` or `<=`, for the expectations that compare numbers.
bool ReadComparison(const Words& words, std::size_t at, Comparison& comparison, std::string& error) {
  const std::string& word = words[at];
  if (word == "=") {
    comparison = Comparison::Equal;
  } else if (word == ">=") {
    comparison = Comparison::AtLeast;
  } else if (word == "<=") {
    comparison = Comparison::AtMost;
  } else {
    // `comparison` keeps its earlier value on this path.
    return Fail(error, "expected \"=\", \">=\" or \"<=\" where \"" + word + "\" stands");
  }
  return true;
}

// COMPONENT.FIELD: a component's type name, a dot, and the field as `dump` names it.
bool ReadFieldPath(const std::string& word, std::string& error) {
  // Only the first dot matters. In `Customer.` it is at 8 and the size is 9, so the field is empty
  // and the word is refused; further dots and `[i]` pass unchecked, because the path is resolved
  // against a real component only during the run.
  const std::size_t dot = word.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == word.size())
    return Fail(error, "\"" + word + "\" is not COMPONENT.FIELD (such as Customer.IsRegister)");
  return true;
}

// ---- The commands ----------------------------------------------------------------------------

bool ParseName(const Words& w, ScriptCommand& c, std::string&) {
  // Shared by the commands whose one argument is a name. Whether the scene has such an object is
  // not checked here, since no world is loaded at this point.
  c.name = w[1];
  return true;
}

bool ParseFrames(const Words& w, ScriptCommand& c, std::string& error) {
  return ReadCount(w[1], c.number, error);
}
bool ParseWait(const Words& w, ScriptCommand& c, std::string& error) {
  return ReadSeconds(w[1], c.seconds, error);
}
bool ParseCash(const Words& w, ScriptCommand& c, std::string& error) {
  return ReadInteger(w[1], c.number, error);
}

bool ParseType(const Words& w, ScriptCommand& c, std::string&) {
  c.name = w[1];
  // The text to type travels in `expected`, which doubles as the second string argument of several
  // commands.
  c.expected = w[2];
  return true;
}

bool ParseSet(const Words& w, ScriptCommand& c, std::string& error) {
  c.name = w[1];
  // The type word decides which kind of value is stored, and the runner picks the store's setter
  // from that. So `set KEY float 3` stores the float 3, while `set KEY text 3` stores the string
  // "3".
  const std::string& type = w[2];
  const std::string& text = w[3];
  if (type == "int") {
    int value = 0;
    if (!ReadInteger(text, value, error)) return false;
    c.value = value;
  } else if (type == "float") {
    float value = 0.0f;
    if (!ParseFloat(text, value)) return Fail(error, "\"" + text + "\" is not a number");
    c.value = value;
  } else if (type == "text") {
    c.value = text;
  } else {
    return Fail(error, "the type is int, float or text, not \"" + type + "\"");
  }
  return true;
}

bool ParseMove(const Words& w, ScriptCommand& c, std::string& error) {
  // The chain stops at the first bad word, so the message names the leftmost mistake. `move 0 1
  // 2.5` gives axes (0, 1) held for 2.5 seconds.
  return ReadAxis(w[1], c.axes.x, 1.0f, error) && ReadAxis(w[2], c.axes.y, 1.0f, error) &&
         ReadSeconds(w[3], c.seconds, error);
}

bool ParseLook(const Words& w, ScriptCommand& c, std::string& error) {
  // A look is a delta rather than a stick position, so it is not held to the range -1 to 1 that
  // `move` uses.
  constexpr float kLookLimit = 100'000.0f;
  return ReadAxis(w[1], c.axes.x, kLookLimit, error) && ReadAxis(w[2], c.axes.y, kLookLimit, error);
}

bool ParseHold(const Words& w, ScriptCommand& c, std::string& error) {
  c.name = w[1];
  return ReadSeconds(w[2], c.seconds, error);
}

// A key is named as the input map names it, so a typing mistake is caught before the run.
bool ParseKey(const Words& w, ScriptCommand& c, std::string& error) {
  if (!IsKeyName(w[1]))
    return Fail(error, "no key named \"" + w[1] + "\" (keys are named like E, Escape, Space, F1)");
  c.name = w[1];
  return true;
}

bool ParseDisk(const Words& w, ScriptCommand& c, std::string& error) {
  if (w[1] != "refuse" && w[1] != "accept")
    return Fail(error, "the disk can refuse or accept writes, not \"" + w[1] + "\"");
  // Two words remain after the check above, so one comparison settles the flag.
  c.refuse = w[1] == "refuse";
  return true;
}

bool ParseAds(const Words& w, ScriptCommand& c, std::string& error) {
  // The table leaves the word count to this parser, so `w[1]` may be read only after the size
  // test; a bare `ads` falls through to the form message.
  const bool closing = w.size() >= 2 && (w[1] == "finish" || w[1] == "skip");
  if (closing && w.size() == 2) {
    // Replaces the `AdsBehaviour` kind that `ParseCommand` set from the table.
    c.kind = w[1] == "finish" ? CommandKind::AdsFinish : CommandKind::AdsSkip;
    return true;
  }
  // Testing `closing` again makes `ads finish now` report the accepted forms, instead of
  // complaining that "finish" is no ad type.
  if (closing || w.size() != 3)
    return Fail(error, "expected: ads interstitial|rewarded ready|empty|error, ads finish or ads skip");
  const auto type = ParseAdType(w[1]);
  if (!type) return Fail(error, "the ad type is interstitial or rewarded, not \"" + w[1] + "\"");
  const auto behaviour = ParseAdBehaviour(w[2]);
  if (!behaviour) return Fail(error, "what the network does is ready, empty or error, not \"" + w[2] + "\"");
  c.kind = CommandKind::AdsBehaviour;
  c.adType = *type;
  c.adBehaviour = *behaviour;
  return true;
}

bool ParseRestart(const Words& w, ScriptCommand& c, std::string& error) {
  if (w.size() > 2) return Fail(error, "expected: restart or restart LOCALE");
  // A plain `restart` leaves `name` empty, which is how it differs from a restart with a locale.
  if (w.size() == 2) {
    if (LocaleCode(w[1]).empty())
      return Fail(error, "\"" + w[1] + "\" is not a locale such as en_US or pt_BR.UTF-8");
    c.name = w[1];
  }
  return true;
}

bool ParseCall(const Words& w, ScriptCommand& c, std::string& error) {
  if (w.size() != 3 && w.size() != 4) return Fail(error, "expected: call NAME Component.Operation [INDEX]");
  c.name = w[1];
  c.expected = w[2];
  // Only the dot is required here; the operation itself is looked up when the call runs.
  if (c.expected.find('.') == std::string::npos)
    return Fail(error, "the operation is written Component.Operation, not \"" + c.expected + "\"");
  // Without an index the second half is skipped and `number` keeps the value it came with, 0 in a
  // fresh command.
  return w.size() == 3 || ReadInteger(w[3], c.number, error);
}

// `expect WHAT ...`: the words after `expect`, with the number of words each form takes.
struct ExpectRule {
  std::string_view what;
  CommandKind kind;
  std::size_t words;  // including "expect" and WHAT
  std::string_view form;
};

// The counts take in both leading words: `expect cash = 500` is 4 and `expect text NAME = "TEXT"`
// is 5. `ParseExpect` indexes words on the strength of them, so a changed form needs its count,
// its text and its case in the switch changed together.
constexpr std::array kExpectRules{
    ExpectRule{"shown", CommandKind::ExpectShown, 3, "expect shown NAME"},
    ExpectRule{"hidden", CommandKind::ExpectHidden, 3, "expect hidden NAME"},
    ExpectRule{"interactable", CommandKind::ExpectInteractable, 3, "expect interactable NAME"},
    ExpectRule{"disabled", CommandKind::ExpectDisabled, 3, "expect disabled NAME"},
    ExpectRule{"text", CommandKind::ExpectText, 5, "expect text NAME = \"TEXT\""},
    ExpectRule{"term", CommandKind::ExpectTerm, 5, "expect term NAME = \"TERM\""},
    ExpectRule{"texture", CommandKind::ExpectTexture, 5, "expect texture NAME = TEXTURE"},
    ExpectRule{"key", CommandKind::ExpectKey, 5, "expect key KEY = VALUE"},
    ExpectRule{"nokey", CommandKind::ExpectNoKey, 3, "expect nokey KEY"},
    ExpectRule{"cash", CommandKind::ExpectCash, 4, "expect cash = N"},
    ExpectRule{"level", CommandKind::ExpectLevel, 4, "expect level = N"},
    ExpectRule{"points", CommandKind::ExpectPoints, 4, "expect points = N"},
    ExpectRule{"log", CommandKind::ExpectLog, 3, "expect log \"LINE\""},
    ExpectRule{"count", CommandKind::ExpectCount, 5, "expect count TAG =|>=|<= N"},
    ExpectRule{"scene", CommandKind::ExpectScene, 3, "expect scene NAME"},
    ExpectRule{"field", CommandKind::ExpectField, 6, "expect field NAME COMPONENT.FIELD =|>=|<= VALUE"},
    ExpectRule{"pressable", CommandKind::ExpectPressable, 3, "expect pressable NAME"},
    ExpectRule{"unpressable", CommandKind::ExpectUnpressable, 3, "expect unpressable NAME"},
    ExpectRule{"near", CommandKind::ExpectNear, 5, "expect near NAME OTHER METRES"},
    ExpectRule{"far", CommandKind::ExpectFar, 5, "expect far NAME OTHER METRES"},
};

bool ParseExpect(const Words& w, ScriptCommand& c, std::string& error) {
  // Needed before `w[1]` is read, because the command table does not fix a count for `expect`.
  if (w.size() < 2) return Fail(error, "expect what? (shown, hidden, text, key, cash, log, ...)");
  const auto rule = std::find_if(kExpectRules.begin(), kExpectRules.end(),
                                 [&](const ExpectRule& r) { return r.what == w[1]; });
  if (rule == kExpectRules.end()) return Fail(error, "unknown expectation \"" + w[1] + "\"");
  // From here on the indexes used in the switch are within the words, as each case reads no
  // further than its rule's count.
  if (w.size() != rule->words) return Fail(error, "expected: " + std::string(rule->form));
  // Replaces the `ExpectShown` placeholder from the command table. `IsExpect` compares enum
  // positions, so a new expectation kind must stand after `ExpectShown` in `CommandKind`.
  c.kind = rule->kind;
  switch (rule->kind) {
    case CommandKind::ExpectCash:
    case CommandKind::ExpectLevel:
    case CommandKind::ExpectPoints:
      // In `expect cash = 500`, word 2 is the sign and word 3 the number. These three forms take
      // only `=`.
      return ExpectEquals(w, 2, error) && ReadInteger(w[3], c.number, error);
    case CommandKind::ExpectCount:
      c.name = w[2];
      return ReadComparison(w, 3, c.comparison, error) && ReadCount(w[4], c.number, error);
    case CommandKind::ExpectField:
      c.name = w[2];
      c.field = w[3];
      // Kept as written, because the field's type, and so how to read the value, is not known
      // until a component is at hand.
      c.expected = w[5];
      return ReadFieldPath(w[3], error) && ReadComparison(w, 4, c.comparison, error);
    case CommandKind::ExpectText:
    case CommandKind::ExpectTerm:
    case CommandKind::ExpectTexture:
    case CommandKind::ExpectKey:
      c.name = w[2];
      c.expected = w[4];
      return ExpectEquals(w, 3, error);
    case CommandKind::ExpectNear:
    case CommandKind::ExpectFar:
      c.name = w[2];
      c.expected = w[3];
      if (!ParseFloat(w[4], c.seconds) || !(c.seconds >= 0.0f) || c.seconds > kMaxScriptSeconds)
        return Fail(error,
                    "\"" + w[4] + "\" is not a number of metres from 0 to " + FormatFloat(kMaxScriptSeconds));
      return true;
    // The three-word forms end here, with their single argument at index 2. A longer form without
    // a case of its own would also land here, and its remaining words would be dropped without a
    // message.
    default:
      c.name = w[2];
      return true;
  }
}

// `until CONDITION SECONDS`: CONDITION is any expectation written without its `expect`.
bool ParseUntil(const Words& w, ScriptCommand& c, std::string& error) {
  if (w.size() < 3)
    return Fail(error, "expected: until CONDITION SECONDS, such as: until shown MemberShipPanel 60");
  // Rebuilds the condition as an `expect` command so that one parser serves both. `until shown
  // MemberShipPanel 60` becomes `expect shown MemberShipPanel`, and the 60 is left for `w.back()`.
  Words condition{"expect"};
  condition.insert(condition.end(), w.begin() + 1, w.end() - 1);
  if (!ParseExpect(condition, c, error)) {
    // Must match the start of the message `ParseExpect` builds from a rule's form. `until shown
    // 60` has no name, so "expected: expect shown NAME" is turned into "expected: until shown NAME
    // SECONDS"; messages with another start pass through unchanged.
    constexpr std::string_view kExpectForm = "expected: expect ";
    if (error.starts_with(kExpectForm))
      error = "expected: until " + error.substr(kExpectForm.size()) + " SECONDS";
    return false;
  }
  c.until = true;
  return ReadSeconds(w.back(), c.seconds, error);
}

// ---- The command table -----------------------------------------------------------------------

using ArgumentParser = bool (*)(const Words&, ScriptCommand&, std::string&);

// One row per command word. A nonzero count is enforced before `parse` is called, which is why
// parsers with a fixed count index their words directly; those with 0 have to test the size
// themselves.
struct CommandRule {
  std::string_view word;
  CommandKind kind;
  std::size_t words;  // including the command; 0 when the parser checks the count itself
  ArgumentParser parse;
  std::string_view form;
};

// For `expect` and `until` the kind is a placeholder that `ParseExpect` overwrites, and `ParseAds`
// does the same for `finish` and `skip`. Words must be unique, since the search stops at the first
// match.
constexpr std::array kCommandRules{
    CommandRule{"scene", CommandKind::Scene, 2, ParseName, "scene NAME"},
    CommandRule{"frames", CommandKind::Frames, 2, ParseFrames, "frames N"},
    CommandRule{"wait", CommandKind::Wait, 2, ParseWait, "wait SECONDS"},
    CommandRule{"goto", CommandKind::Goto, 2, ParseName, "goto NAME"},
    CommandRule{"press", CommandKind::Press, 2, ParseName, "press NAME"},
    CommandRule{"type", CommandKind::Type, 3, ParseType, "type NAME TEXT"},
    CommandRule{"cash", CommandKind::Cash, 2, ParseCash, "cash N"},
    CommandRule{"set", CommandKind::Set, 4, ParseSet, "set KEY int|float|text VALUE"},
    CommandRule{"ads", CommandKind::AdsBehaviour, 0, ParseAds, "ads ..."},
    CommandRule{"disk", CommandKind::Disk, 2, ParseDisk, "disk refuse|accept"},
    CommandRule{"move", CommandKind::Move, 4, ParseMove, "move X Y SECONDS"},
    CommandRule{"look", CommandKind::Look, 3, ParseLook, "look DX DY"},
    CommandRule{"hold", CommandKind::Hold, 3, ParseHold, "hold KEY SECONDS"},
    CommandRule{"key", CommandKind::Key, 2, ParseKey, "key KEY"},
    CommandRule{"dump", CommandKind::Dump, 2, ParseName, "dump NAME"},
    CommandRule{"restart", CommandKind::Restart, 0, ParseRestart, "restart [LOCALE]"},
    CommandRule{"call", CommandKind::Call, 0, ParseCall, "call NAME Component.Operation [INDEX]"},
    CommandRule{"expect", CommandKind::ExpectShown, 0, ParseExpect, "expect ..."},
    CommandRule{"until", CommandKind::ExpectShown, 0, ParseUntil, "until CONDITION SECONDS"},
};

}  // namespace

// Finds the row for the first word, checks the count where the row fixes one, then lets the row's
// parser fill in the arguments. After a failure `command` may be partly filled and should be
// dropped, as `ParseLine` does.
bool ParseCommand(const std::vector<std::string>& words, ScriptCommand& command, std::string& error) {
  if (words.empty()) return Fail(error, "empty command");
  const auto rule = std::find_if(kCommandRules.begin(), kCommandRules.end(),
                                 [&](const CommandRule& r) { return r.word == words[0]; });
  if (rule == kCommandRules.end()) return Fail(error, "unknown command \"" + words[0] + "\"");
  if (rule->words != 0 && words.size() != rule->words) {
    // Counts are shown without the command word: `goto A B` reports that "goto" takes 1 argument,
    // here 2, and then gives the form `goto NAME`.
    return Fail(error, "\"" + words[0] + "\" takes " + std::to_string(rule->words - 1) + " argument" +
                           (rule->words == 2 ? "" : "s") + ", here " + std::to_string(words.size() - 1) +
                           "; expected: " + std::string(rule->form));
  }
  // Has to come before the parser runs, because some parsers replace this kind with a more exact
  // one.
  command.kind = rule->kind;
  return rule->parse(words, command, error);
}

}  // namespace ih
