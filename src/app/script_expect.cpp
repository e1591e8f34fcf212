// Index: helpers; objects and widgets; stored values; the game manager; the log and tags;
// CheckExpectation.
// Each check answers with what it found, so a failed line tells the writer what to expect.
#include <cmath>

#include "app/dump_visitor.h"
#include "app/number_text.h"
#include "app/script_runner.h"
#include "app/stored_value.h"
#include "core/game_manager.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace ih {

namespace {

// ---- Helpers ---------------------------------------------------------------------------------

CommandOutcome Found(bool held, const std::string& found) {
  // `found` appears only in a failure, but callers build it before the result is known, so it has
  // to be computable when the check holds too.
  return held ? CommandOutcome::Ok() : CommandOutcome::Failed("found " + found);
}

// A missing object fails a check in both its senses: expecting an unknown name to be hidden fails
// as well, so a misspelled name cannot pass.
CommandOutcome NoObject(const std::string& name) {
  return CommandOutcome::Failed("no object named \"" + name + "\" in the scene");
}

// ---- Objects and widgets ---------------------------------------------------------------------

// Whether NAME stands within (near) or beyond (far) `metres` of OTHER, world positions compared.
CommandOutcome CheckDistance(World& world, const std::string& name, const std::string& other, float metres,
                             bool near) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  const Object* from = world.Find(other);
  if (!from) return NoObject(other);
  const float distance = glm::distance(object->Position(), from->Position());
  // The limit itself counts as near: at 2 m apart with `metres` 2, near holds and far fails. Far
  // is the exact opposite, so one of the two holds for ordinary distances.
  return Found((distance <= metres) == near, FormatFloat(distance) + " m apart");
}

// "shown", or "hidden" with the reason when a parent hides it.
std::string Visibility(const Object& object) {
  if (object.ActiveInScene()) return "shown";
  // The order decides which reason is given: a template is named as one even if its own flag is
  // off, and parents are blamed only when the object's own flag is on.
  if (object.IsTemplate()) return "hidden (a template)";
  if (!object.ActiveSelf()) return "hidden";
  // Climbs from the object, so the nearest switched-off parent is named even when one higher up is
  // off too.
  for (const Object* parent = object.Parent(); parent; parent = parent->Parent())
    if (!parent->ActiveSelf()) return "hidden (its parent \"" + parent->name + "\" is hidden)";
  return "hidden";
}

CommandOutcome CheckShown(World& world, const std::string& name, bool shown) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  return Found(object->ActiveInScene() == shown, Visibility(*object));
}

CommandOutcome CheckInteractable(World& world, const std::string& name, bool interactable) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  const Button* button = object->Get<Button>();
  if (!button) return CommandOutcome::Failed("\"" + name + "\" has no button");
  // Only the button's own flag is compared, so visibility plays no part here: a hidden button with
  // the flag set still counts as interactable.
  return Found(button->interactable == interactable,
               button->interactable ? "interactable" : "not interactable");
}

CommandOutcome CheckText(World& world, const std::string& name, const std::string& expected) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  std::string shown;
  // The first component found decides, in this order. An object with both a Text and a Button is
  // compared by its Text alone, even when that shows nothing.
  if (const Text* text = object->Get<Text>()) {
    shown = text->Shown();
  } else if (const InputField* field = object->Get<InputField>()) {
    shown = field->text;
  } else if (const TextMesh* sign = object->Get<TextMesh>()) {
    shown = sign->text;
  } else if (const Button* button = object->Get<Button>()) {
    shown = button->ShownLabel();
  } else {
    return CommandOutcome::Failed("\"" + name + "\" has no text");
  }
  return Found(shown == expected, QuoteText(shown));
}

CommandOutcome CheckTerm(World& world, const std::string& name, const std::string& expected) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  const LocalizedText* text = object->Get<LocalizedText>();
  if (!text) return CommandOutcome::Failed("\"" + name + "\" has no localized text");
  return Found(text->Term() == expected, "term " + QuoteText(text->Term()));
}

// ---- Stored values ---------------------------------------------------------------------------

bool NearlyEqual(float a, float b) {
  // The margin is absolute for small values and relative for large ones: up to magnitude 1 it is
  // 0.0001, while at 2000 it grows to 0.2. A NaN on either side makes the comparison false.
  return std::fabs(a - b) <= 1e-4f * std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
}

// Compares by the type the key was stored with; an expected value of another form never holds.
bool Matches(const SettingValue& stored, const std::string& expected) {
  switch (TypeOf(stored)) {
    case SettingType::Int: {
      int value = 0;
      return ParseInt(expected, value) && value == std::get<int>(stored);
    }
    case SettingType::Float: {
      float value = 0.0f;
      // A float the game computed need not land exactly on the decimal in the script, hence the
      // margin: an expected 20.001 holds for a stored 20, where about 0.002 is allowed.
      return ParseFloat(expected, value) && NearlyEqual(value, std::get<float>(stored));
    }
    case SettingType::Text:
      return expected == std::get<std::string>(stored);
  }
  return false;
}

CommandOutcome CheckKey(const SettingsStore& store, const std::string& key, const std::string& expected) {
  // An absent key is kept apart from a wrong value, so it fails even when the expected text is
  // empty.
  const auto stored = ReadStoredValue(store, key);
  if (!stored) return CommandOutcome::Failed("found no key \"" + key + "\"");
  return Found(Matches(*stored, expected), DescribeValue(*stored));
}

CommandOutcome CheckNoKey(const SettingsStore& store, const std::string& key) {
  const auto stored = ReadStoredValue(store, key);
  // The description needs a value, since dereferencing an empty optional is undefined. The empty
  // string never reaches a message, because without a key the check holds.
  return Found(!stored, stored ? DescribeValue(*stored) : std::string());
}

// ---- The game manager ------------------------------------------------------------------------

CommandOutcome CheckManagerValue(CommandKind kind, int expected) {
  const GameManager* manager = GameManager::GM.Get();
  if (!manager) return CommandOutcome::Failed("no game manager in the scene");
  // Every kind other than cash and level reads Point, so a further manager expectation needs its
  // own branch here as well as its case in CheckExpectation.
  const int value = kind == CommandKind::ExpectCash    ? manager->YourCash
                    : kind == CommandKind::ExpectLevel ? manager->Level
                                                       : manager->Point;
  return Found(value == expected, std::to_string(value));
}

// ---- The log and tags ------------------------------------------------------------------------

CommandOutcome CheckLog(const Log& log, const std::string& line) {
  if (log.Contains(line)) return CommandOutcome::Ok();
  // Lines that contain the expected text usually show a typing slip at once.
  std::string near;
  int shown = 0;
  for (const std::string& logged : log.Lines()) {
    // After three hits the loop runs on but adds nothing, which keeps the message short however
    // long the log is.
    if (logged.find(line) == std::string::npos || shown == 3) continue;
    // The counter picks the lead-in for the first hit and a comma for later ones. With no hits
    // `near` stays empty and the message ends at the number of lines.
    near += (shown++ == 0 ? "; lines that contain it: " : ", ") + QuoteText(logged);
  }
  return CommandOutcome::Failed("found no such line among " + std::to_string(log.Lines().size()) + near);
}

CommandOutcome CheckCount(const World& world, const std::string& tag, int expected) {
  // size() is unsigned; the cast lets a negative expected number compare as negative instead of
  // turning into a huge count.
  const auto count = static_cast<int>(world.FindAllWithTag(tag).size());
  return Found(count == expected, std::to_string(count));
}

}  // namespace

// ---- CheckExpectation ------------------------------------------------------------------------

CommandOutcome CheckExpectation(GameSession& session, const ScriptCommand& c) {
  World& world = session.GetWorld();
  // Opposite expectations share one check and differ only in the flag passed, so both sides
  // measure the same thing.
  switch (c.kind) {
    case CommandKind::ExpectShown:
    case CommandKind::ExpectHidden:
      return CheckShown(world, c.name, c.kind == CommandKind::ExpectShown);
    case CommandKind::ExpectInteractable:
    case CommandKind::ExpectDisabled:
      return CheckInteractable(world, c.name, c.kind == CommandKind::ExpectInteractable);
    case CommandKind::ExpectText:
      return CheckText(world, c.name, c.expected);
    case CommandKind::ExpectTerm:
      return CheckTerm(world, c.name, c.expected);
    case CommandKind::ExpectKey:
      return CheckKey(session.Settings(), c.name, c.expected);
    case CommandKind::ExpectNoKey:
      return CheckNoKey(session.Settings(), c.name);
    case CommandKind::ExpectCash:
    case CommandKind::ExpectLevel:
    case CommandKind::ExpectPoints:
      return CheckManagerValue(c.kind, c.number);
    case CommandKind::ExpectLog:
      // The line sought travels in `name`, as do the tag and the scene name below.
      return CheckLog(world.GetLog(), c.name);
    case CommandKind::ExpectCount:
      return CheckCount(world, c.name, c.number);
    case CommandKind::ExpectScene:
      return Found(world.SceneName() == c.name, "scene " + QuoteText(world.SceneName()));
    case CommandKind::ExpectPressable:
    case CommandKind::ExpectUnpressable: {
      const Object* object = world.Find(c.name);
      if (!object) return NoObject(c.name);
      // An empty answer means nothing stands in the way, so one call serves both senses. Only the
      // failed ExpectPressable has a reason to quote.
      const std::string why = WhyNotPressable(session, *object);
      if (c.kind == CommandKind::ExpectPressable) return Found(why.empty(), "it is not: " + why);
      return Found(!why.empty(), "it is pressable");
    }
    case CommandKind::ExpectNear:
    case CommandKind::ExpectFar:
      // A distance check borrows fields: `expected` holds the second object's name and `seconds`
      // the metres.
      return CheckDistance(world, c.name, c.expected, c.seconds, c.kind == CommandKind::ExpectNear);
    default:
      // Unreadable rather than Failed keeps a command that is no expectation apart from one that
      // was checked and did not hold.
      return CommandOutcome::Unreadable("\"" + c.text + "\" is not an expectation");
  }
}

}  // namespace ih
