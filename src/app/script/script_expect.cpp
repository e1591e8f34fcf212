// Index: helpers; objects and widgets; stored values; the game manager; the log and tags;
// component fields; CheckExpectation.
// Each check answers with what it found, so a failed line tells the writer what to expect.
#include <cmath>

#include "app/script/dump_visitor.h"
#include "app/script/field_lookup.h"
#include "app/script/number_text.h"
#include "app/script/script_runner.h"
#include "app/script/stored_value.h"
#include "core/game_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace ih {

namespace {

// ---- Helpers ---------------------------------------------------------------------------------

CommandOutcome Found(bool held, const std::string& found) {
  // Callers build the found text whether or not the check held; it is dropped on success, so it
  // has to be valid to compute in both cases.
  return held ? CommandOutcome::Ok() : CommandOutcome::Failed("found " + found);
}

// A missing object is Failed rather than Unreadable. RunUntil keeps stepping frames while the
// outcome is not ok, so a script can wait for an object that the scene does not have yet.
CommandOutcome NoObject(const std::string& name) {
  return CommandOutcome::Failed("no object named \"" + name + "\" in the scene");
}

// ---- Objects and widgets ---------------------------------------------------------------------

// The main texture of the material NAME is drawn with ("" for a plain colour). Materials are
// shared, so this is what every surface of that material shows: the whole floor.
CommandOutcome CheckTexture(World& world, const std::string& name, const std::string& expected) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  const MeshRenderer* renderer = object->Get<MeshRenderer>();
  if (!renderer) return CommandOutcome::Failed("\"" + name + "\" has no mesh renderer");
  // A renderer without a material reads as "", so it passes the same expectation as a material
  // without a texture.
  const std::string shown = renderer->material ? renderer->material->mainTexture : std::string();
  return Found(shown == expected, "texture " + QuoteText(shown));
}

// Whether NAME stands within (near) or beyond (far) `metres` of OTHER, world positions compared.
CommandOutcome CheckDistance(World& world, const std::string& name, const std::string& other, float metres,
                             bool near) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  const Object* from = world.Find(other);
  if (!from) return NoObject(other);
  const float distance = glm::distance(object->Position(), from->Position());
  // The limit itself counts as near: at exactly 2 m with `metres` 2, near holds and far fails.
  return Found((distance <= metres) == near, FormatFloat(distance) + " m apart");
}

// "shown", or "hidden" with the reason when a parent hides it.
std::string Visibility(const Object& object) {
  if (object.ActiveInScene()) return "shown";
  if (object.IsTemplate()) return "hidden (a template)";
  if (!object.ActiveSelf()) return "hidden";
  // Reached only when the object's own switch is on, so the cause lies above it. The walk goes
  // upwards and names the closest parent that is off, even when others further up are off too.
  for (const Object* parent = object.Parent(); parent; parent = parent->Parent())
    if (!parent->ActiveSelf()) return "hidden (its parent \"" + parent->name + "\" is hidden)";
  return "hidden";
}

CommandOutcome CheckShown(World& world, const std::string& name, bool shown) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  // The comparison uses the effective state, parents included; Visibility only words the answer.
  return Found(object->ActiveInScene() == shown, Visibility(*object));
}

CommandOutcome CheckInteractable(World& world, const std::string& name, bool interactable) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  const Button* button = object->Get<Button>();
  if (!button) return CommandOutcome::Failed("\"" + name + "\" has no button");
  // Only the button's own flag is read, so a hidden button can still count as interactable.
  // ExpectPressable is the check that asks whether a press would land.
  return Found(button->interactable == interactable,
               button->interactable ? "interactable" : "not interactable");
}

CommandOutcome CheckText(World& world, const std::string& name, const std::string& expected) {
  const Object* object = world.Find(name);
  if (!object) return NoObject(name);
  std::string shown;
  // The order decides when an object carries several of these components: the first match wins. An
  // object with both a Text and a Button answers with the Text, and the button's label is read
  // only when none of the other three is there.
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
  // The term is compared, not the text on screen.
  return Found(text->Term() == expected, "term " + QuoteText(text->Term()));
}

// ---- Stored values ---------------------------------------------------------------------------

bool NearlyEqual(float a, float b) {
  // The tolerance is 0.0001 for values up to 1 in size and grows in proportion above that. 2000
  // and 2000.1 are equal, because 0.2 is allowed there, while 0 and 0.001 are not. Without the
  // floor of 1, a value near zero would have to match almost exactly.
  return std::fabs(a - b) <= 1e-4f * std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
}

// Compares by the type the key was stored with; an expected value of another form never holds.
bool Matches(const SettingValue& stored, const std::string& expected) {
  switch (TypeOf(stored)) {
    case SettingType::Int: {
      int value = 0;
      // When the text does not parse, the check simply does not hold, and CheckKey then reports
      // the stored value as it would for a wrong number.
      return ParseInt(expected, value) && value == std::get<int>(stored);
    }
    case SettingType::Float: {
      float value = 0.0f;
      return ParseFloat(expected, value) && NearlyEqual(value, std::get<float>(stored));
    }
    case SettingType::Text:
      return expected == std::get<std::string>(stored);
  }
  return false;
}

CommandOutcome CheckKey(const SettingsStore& store, const std::string& key, const std::string& expected) {
  const auto stored = ReadStoredValue(store, key);
  if (!stored) return CommandOutcome::Failed("found no key \"" + key + "\"");
  return Found(Matches(*stored, expected), DescribeValue(*stored));
}

CommandOutcome CheckNoKey(const SettingsStore& store, const std::string& key) {
  const auto stored = ReadStoredValue(store, key);
  // The value is described only when there is one. The empty text in the other branch is never
  // printed, since an absent key means the check held.
  return Found(!stored, stored ? DescribeValue(*stored) : std::string());
}

// ---- The game manager ------------------------------------------------------------------------

CommandOutcome CheckManagerValue(CommandKind kind, int expected) {
  const GameManager* manager = GameManager::GM.Get();
  if (!manager) return CommandOutcome::Failed("no game manager in the scene");
  // Every kind other than cash and level falls through to the points, so a new manager value needs
  // its own branch here as well as a case in CheckExpectation.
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
    // Up to three similar lines are quoted, which keeps the message short however long the log is;
    // after the third the loop only skips.
    if (logged.find(line) == std::string::npos || shown == 3) continue;
    // The first hit brings the heading and later ones a comma, giving: ; lines that contain it:
    // "a", "b".
    near += (shown++ == 0 ? "; lines that contain it: " : ", ") + QuoteText(logged);
  }
  // The number is the size of the whole log, not the count of similar lines.
  return CommandOutcome::Failed("found no such line among " + std::to_string(log.Lines().size()) + near);
}

bool Compare(double value, Comparison comparison, double expected) {
  switch (comparison) {
    case Comparison::AtLeast:
      return value >= expected;
    case Comparison::AtMost:
      return value <= expected;
    case Comparison::Equal:
      // Equal leaves the switch for the exact comparison below. FieldMatches therefore tries
      // NearlyEqual first for floats and does not ask for Equal here.
      break;
  }
  return value == expected;
}

CommandOutcome CheckCount(const World& world, const std::string& tag, Comparison comparison, int expected) {
  // A tag that no object carries is not an error: the count is 0, and an expectation of 0 or of at
  // most some number can hold.
  const auto count = static_cast<int>(world.FindAllWithTag(tag).size());
  return Found(Compare(count, comparison, expected), std::to_string(count));
}

// ---- Component fields ------------------------------------------------------------------------

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined.empty() ? "none" : joined;
}

Component* FindComponent(const Object& object, std::string_view type) {
  // The first component whose type name matches exactly is taken, so a second one of the same type
  // cannot be reached. The pointer is borrowed from the object and must not be deleted.
  for (const auto& component : object.Components())
    if (type == component->TypeName()) return component.get();
  return nullptr;
}

std::string ComponentNames(const Object& object) {
  std::vector<std::string> names;
  for (const auto& component : object.Components()) names.emplace_back(component->TypeName());
  return JoinNames(names);
}

// "(1, 2, 3)", "1, 2, 3" or "1 2 3": the numbers of a vector, as many as it has.
bool ParseVector(std::string_view text, int size, glm::vec3& out) {
  // Brackets and commas become spaces, so the three forms need one reader: "(1, 2, 3)" turns into
  // " 1  2  3 ". Where the brackets stand is not checked.
  std::string cleaned;
  for (char ch : text) cleaned += (ch == '(' || ch == ')' || ch == ',') ? ' ' : ch;
  std::vector<float> numbers;
  std::size_t at = 0;
  while (at < cleaned.size()) {
    const std::size_t start = cleaned.find_first_not_of(' ', at);
    // Only spaces were left after the last number.
    if (start == std::string::npos) break;
    const std::size_t end = cleaned.find(' ', start);
    float value = 0.0f;
    // For the last number `end` may be npos; the length is then huge, and substr cuts it at the
    // end of the text.
    if (!ParseFloat(std::string_view(cleaned).substr(start, end - start), value)) return false;
    numbers.push_back(value);
    at = end == std::string::npos ? cleaned.size() : end;
  }
  // Too few or too many numbers both fail. `out` is written only after this test, so a failed call
  // leaves it unchanged. `size` may be at most 3, the parts `out` has.
  if (static_cast<int>(numbers.size()) != size) return false;
  for (int i = 0; i < size; ++i) out[i] = numbers[static_cast<std::size_t>(i)];
  return true;
}

// Whether the reading matches what the script expects; `why` says when it cannot be compared.
bool FieldMatches(const FieldReading& reading, const ScriptCommand& c, std::string& why) {
  using Kind = FieldReading::Kind;
  const bool numeric = reading.kind == Kind::Int || reading.kind == Kind::Float || reading.kind == Kind::List;
  // This guard comes before the switch so that the kinds below without an order need not look at
  // the comparison. Filling `why` makes CheckField report the reason instead of the value found.
  if (c.comparison != Comparison::Equal && !numeric) {
    why = "\">=\" and \"<=\" compare numbers, and " + c.field + " is " + reading.shown;
    return false;
  }
  switch (reading.kind) {
    case Kind::Int:
    case Kind::List: {
      int expected = 0;
      if (!ParseInt(c.expected, expected)) {
        why = c.field + " holds whole numbers (" + reading.shown + "), not \"" + c.expected + "\"";
        return false;
      }
      return Compare(reading.number, c.comparison, expected);
    }
    case Kind::Float: {
      float expected = 0.0f;
      if (!ParseFloat(c.expected, expected)) {
        why = c.field + " holds a number (" + reading.shown + "), not \"" + c.expected + "\"";
        return false;
      }
      const auto value = static_cast<float>(reading.number);
      // Being nearly equal satisfies all three comparisons, so 0.29999 passes ">= 0.3" despite
      // rounding. Only a clear difference is left to Compare, and never for Equal.
      return NearlyEqual(value, expected) ||
             (c.comparison != Comparison::Equal && Compare(value, c.comparison, expected));
    }
    case Kind::Bool:
      if (c.expected != "true" && c.expected != "false") {
        why = c.field + " is true or false, not \"" + c.expected + "\"";
        return false;
      }
      // Any number other than zero counts as true.
      return (reading.number != 0.0) == (c.expected == "true");
    case Kind::Text:
      return reading.text == c.expected;
    case Kind::Vec2:
    case Kind::Vec3: {
      // The zeros matter for a Vec2: ParseVector fills two parts, yet the loop below compares
      // three, so the reading's third part has to be 0 as well.
      glm::vec3 expected(0.0f);
      if (!ParseVector(c.expected, reading.kind == Kind::Vec2 ? 2 : 3, expected)) {
        why = c.field + " is a vector " + reading.shown + ", and \"" + c.expected + "\" is not one";
        return false;
      }
      for (int i = 0; i < 3; ++i)
        if (!NearlyEqual(reading.vector[i], expected[i])) return false;
      return true;
    }
    case Kind::Ref:
      // "none" asks for an empty reference, so it cannot match a reference whose text happens to
      // be "none".
      return c.expected == "none" ? reading.text.empty() : reading.text == c.expected;
    case Kind::Record:
      why = c.field + " is a record; expect one of its fields, written " + c.field + ".NAME";
      return false;
  }
  return false;
}

CommandOutcome CheckField(World& world, const ScriptCommand& c) {
  const Object* object = world.Find(c.name);
  if (!object) return NoObject(c.name);
  const std::size_t dot = c.field.find('.');
  // The split is at the first dot, and later dots stay in the path: "Button.a.b" looks for the
  // component Button and reads "a.b" from it.
  const std::string type = c.field.substr(0, dot);
  Component* component = FindComponent(*object, type);
  if (!component)
    return CommandOutcome::Failed("\"" + c.name + "\" has no " + type +
                                  " (it has: " + ComponentNames(*object) + ")");
  const std::string path = c.field.substr(dot + 1);
  const std::optional<FieldReading> reading = ReadField(*component, path);
  if (!reading)
    return CommandOutcome::Failed(type + " has no field \"" + path +
                                  "\" (its fields: " + JoinNames(FieldNames(*component)) + ")");
  std::string why;
  const bool held = FieldMatches(*reading, c, why);
  // FieldMatches sets `why` only when it returns false, so a filled one means the two could not be
  // compared, and that message replaces the found value.
  if (!why.empty()) return CommandOutcome::Failed(why);
  return Found(held, reading->shown);
}

}  // namespace

// ---- CheckExpectation ------------------------------------------------------------------------

CommandOutcome CheckExpectation(GameSession& session, const ScriptCommand& c) {
  // No frame is stepped in this function, so RunUntil can ask once before its first frame and
  // again after each one.
  World& world = session.GetWorld();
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
    case CommandKind::ExpectTexture:
      return CheckTexture(world, c.name, c.expected);
    case CommandKind::ExpectKey:
      return CheckKey(session.Settings(), c.name, c.expected);
    case CommandKind::ExpectNoKey:
      return CheckNoKey(session.Settings(), c.name);
    case CommandKind::ExpectCash:
    case CommandKind::ExpectLevel:
    case CommandKind::ExpectPoints:
      return CheckManagerValue(c.kind, c.number);
    case CommandKind::ExpectLog:
      // The expected log line travels in `name`.
      return CheckLog(world.GetLog(), c.name);
    case CommandKind::ExpectCount:
      return CheckCount(world, c.name, c.comparison, c.number);
    case CommandKind::ExpectField:
      return CheckField(world, c);
    case CommandKind::ExpectScene:
      return Found(world.SceneName() == c.name, "scene " + QuoteText(world.SceneName()));
    case CommandKind::ExpectPressable:
    case CommandKind::ExpectUnpressable: {
      const Object* object = world.Find(c.name);
      if (!object) return NoObject(c.name);
      const std::string why = WhyNotPressable(session, *object);
      if (c.kind == CommandKind::ExpectPressable) return Found(why.empty(), "it is not: " + why);
      // Any reason satisfies ExpectUnpressable, and which one it was is not reported. A missing
      // object has already failed both kinds above.
      return Found(!why.empty(), "it is pressable");
    }
    case CommandKind::ExpectNear:
    case CommandKind::ExpectFar:
      // The command's fields are reused here: `expected` holds the second object's name and
      // `seconds` the distance in metres.
      return CheckDistance(world, c.name, c.expected, c.seconds, c.kind == CommandKind::ExpectNear);
    default:
      return CommandOutcome::Unreadable("\"" + c.text + "\" is not an expectation");
  }
}

}  // namespace ih
