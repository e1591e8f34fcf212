// The script commands that look inside the game: `expect field`, counts compared with >= and
// <=, and `until`, which plays on until an expectation holds.
#include <gtest/gtest.h>

#include "app/fixture_session.h"
#include "app/script/field_lookup.h"

namespace ih::app_test {
namespace {

struct Plate {
  std::string caption = "front";
  int number = 7;
  void Fields(FieldVisitor& v) {
    v.Visit("caption", caption);
    v.Visit("number", number);
  }
};

// One field of every kind `dump` prints, and a counter that grows by one each frame.
class Gauge : public ComponentOf<Gauge> {
 public:
  static constexpr const char* kTypeName = "Gauge";
  // Equals the number of frames run since the Gauge was added, unless a test sets another start,
  // so the tests read it as a frame counter.
  int ticks = 0;
  float ratio = 0.25f;
  bool on = true;
  std::string label = "Iron Hall";
  glm::vec2 size{2.0f, 3.0f};
  glm::vec3 spot{1.0f, 0.0f, -2.5f};
  Ref<Object> target;
  Ref<Object> nowhere;
  // Only the middle entry differs, so slots[1] = 1 holds just when the index picks the right one.
  std::vector<int> slots{0, 1, 0};
  // The second plate differs from the defaults in both members; a lookup that ignored the index
  // would find "front" instead of "back".
  std::vector<Plate> plates{Plate{}, Plate{"back", 9}};
  Plate sign;

  void Fields(FieldVisitor& v) override {
    v.Visit("ticks", ticks);
    v.Visit("ratio", ratio);
    v.Visit("on", on);
    v.Visit("label", label);
    v.Visit("size", size);
    v.Visit("spot", spot);
    v.Visit("target", target);
    v.Visit("nowhere", nowhere);
    v.Visit("slots", slots);
    v.Visit("plates", plates);
    v.Visit("sign", sign);
  }

 protected:
  void OnFrame() override { ++ticks; }
};

class FieldRunTest : public FixtureRun {
 protected:
  // The base SetUp comes first because it makes the world used here. The Gauge is added
  // afterwards, so ticks is still 0 when a script starts. Tests that call SetUp again get a new
  // world, and gauge_ moves to the new Gauge.
  void SetUp() override {
    FixtureRun::SetUp();
    Object& meter = GetWorld().Create("Meter");
    gauge_ = &meter.Add<Gauge>();
    gauge_->target = GetWorld().Find("Spot");
  }
  // Points to a component added to the world; the fixture does not delete it.
  Gauge* gauge_ = nullptr;
};

// Shows how each kind is written on the right-hand side: a vector with or without its parentheses,
// a reference by the object's name or none, and a list by its length, so slots = 3 means three
// entries.
TEST_F(FieldRunTest, ExpectFieldReadsEveryKindOfFieldAsDumpNamesIt) {
  const RunResult result = Play(
      "expect field Meter Gauge.ticks = 0\n"
      "expect field Meter Gauge.ratio = 0.25\n"
      "expect field Meter Gauge.on = true\n"
      "expect field Meter Gauge.label = \"Iron Hall\"\n"
      "expect field Meter Gauge.size = \"(2, 3)\"\n"
      "expect field Meter Gauge.spot = \"1, 0, -2.5\"\n"
      "expect field Meter Gauge.target = Spot\n"
      "expect field Meter Gauge.nowhere = none\n"
      "expect field Meter Gauge.slots = 3\n"
      "expect field Meter Gauge.slots[1] = 1\n"
      "expect field Meter Gauge.plates[1].caption = back\n"
      "expect field Meter Gauge.sign.number = 7\n"
      "expect field Btn Button.interactable = true\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.line << ": " << result.message;
  EXPECT_EQ(result.expectsHeld, 13);
}

struct FieldFailure {
  const char* script;
  const char* message;
};

// Covers two sorts of failure. A value of the right kind that differs is answered with what was
// found; a value or comparison the field's kind cannot take is answered with the reason. Both give
// kExitFailed. A wrong field or component name is answered with the names that do exist.
TEST_F(FieldRunTest, ExpectFieldSaysWhatItFoundOrWhyItCannotCompare) {
  const FieldFailure cases[] = {
      {"expect field Meter Gauge.ticks = 4", "found 0"},
      {"expect field Meter Gauge.label = Iron", "found \"Iron Hall\""},
      {"expect field Meter Gauge.on = yes", "Gauge.on is true or false, not \"yes\""},
      {"expect field Meter Gauge.target = Btn", "found \"Spot\""},
      {"expect field Meter Gauge.nowhere = Spot", "found none"},
      {"expect field Meter Gauge.slots[2] = 1", "found 0"},
      {"expect field Meter Gauge.slots = 2", "found a list of 3"},
      {"expect field Meter Gauge.ticks = many", "Gauge.ticks holds whole numbers (0), not \"many\""},
      {"expect field Meter Gauge.spot = 1", "is a vector (1, 0, -2.5), and \"1\" is not one"},
      {"expect field Meter Gauge.sign = x", "Gauge.sign is a record; expect one of its fields"},
      {"expect field Meter Gauge.label >= 2", "\">=\" and \"<=\" compare numbers"},
      {"expect field Meter Gauge.slots[3] = 0",
       "Gauge has no field \"slots[3]\" (its fields: ticks, ratio, on, label, size, spot, target, nowhere, "
       "slots, plates, sign)"},
      {"expect field Meter Button.interactable = true", "\"Meter\" has no Button (it has: Gauge)"},
      {"expect field Nowhere Gauge.ticks = 0", "no object named \"Nowhere\""},
  };
  for (const auto& c : cases) {
    // Starts each case on a new Meter, so ticks is 0 again and no case depends on the one before.
    SetUp();
    const RunResult result = Play(c.script);
    EXPECT_EQ(result.exitCode, kExitFailed) << c.script;
    EXPECT_NE(result.message.find(c.message), std::string::npos) << c.script << "\n  " << result.message;
  }
}

TEST_F(FieldRunTest, NumbersCompareAtLeastAndAtMost) {
  const RunResult result = Play(
      "frames 5\n"
      "expect field Meter Gauge.ticks >= 5\n"
      "expect field Meter Gauge.ticks <= 5\n"
      "expect field Meter Gauge.ratio <= 0.25\n"
      "expect field Meter Gauge.slots >= 1\n"
      "expect count Crate >= 2\n"
      "expect count Crate <= 2\n"
      "expect count Crate >= 0\n"
      "expect count Crate <= 1\n");
  EXPECT_EQ(result.exitCode, kExitFailed);
  EXPECT_EQ(result.line, 9);
  EXPECT_EQ(result.message, "found 2");
}

// The 30 frames take half a second, well inside the 2 seconds allowed. Finding ticks at exactly 30
// afterwards shows that the wait ended on the first frame where the condition held.
TEST_F(FieldRunTest, UntilRunsFramesUntilTheExpectationHolds) {
  const RunResult result = Play(
      "until field Meter Gauge.ticks >= 30 2\n"
      "expect field Meter Gauge.ticks = 30\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.line << ": " << result.message;
}

TEST_F(FieldRunTest, UntilRunsNoFrameWhenTheExpectationAlreadyHolds) {
  const RunResult result = Play(
      "until shown Btn 10\n"
      "until count Crate = 2 0\n"
      "expect field Meter Gauge.ticks = 0\n");
  EXPECT_EQ(result.exitCode, kExitPassed) << result.line << ": " << result.message;
}

// The failure reports the whole until line, the time limit and the last thing found. The trailing
// frames command must not run, or ticks would be 32.
TEST_F(FieldRunTest, UntilFailsWhenTheTimeRunsOutWithWhatItFound) {
  const RunResult result = Play(
      "frames 1\n"
      "until shown HiddenBtn 0.5\n"
      "frames 1\n");
  EXPECT_EQ(result.exitCode, kExitFailed);
  EXPECT_EQ(result.line, 2);
  EXPECT_EQ(result.expectation, "until shown HiddenBtn 0.5");
  EXPECT_EQ(result.message, "still not so after 0.5 s: found hidden");
  EXPECT_EQ(gauge_->ticks, 31) << "one frame, then the half second's 30 frames, and nothing after";
}

// Late's counter is 0 on one frame only, so the exact = holds just if the condition is tested
// after every frame. Both gauges count the same frames, which puts Meter at 20 when Late gets from
// -20 to 0. The last wait then fails because the line is never logged.
TEST_F(FieldRunTest, UntilSeesWhatTheGameDoesMeanwhile) {
  Gauge& late = GetWorld().Create("Late").Add<Gauge>();
  late.ticks = -20;  // reaches 0 after 20 frames
  const RunResult result = Play(
      "until field Late Gauge.ticks = 0 1\n"
      "expect field Meter Gauge.ticks = 20\n"
      "until log \"never said\" 0.1\n");
  EXPECT_EQ(result.exitCode, kExitFailed);
  EXPECT_EQ(result.line, 3);
  EXPECT_NE(result.message.find("still not so after 0.1 s: found no such line"), std::string::npos)
      << result.message;
}

// An until line parses to the same command kind as its expect form, with until set and the last
// word taken as seconds. In "count Customer >= 3 12.5" the 3 is the number compared and 12.5 the
// time. A field's expected value is kept as text.
TEST(ScriptParseUntil, ReadsTheConditionAndItsTime) {
  Script script;
  ScriptError error;
  // A failed parse has to end the test here, since the checks below index four commands.
  ASSERT_TRUE(
      ParseScript("until shown MemberShipPanel 60\n"
                  "until count Customer >= 3 12.5\n"
                  "until field Desk MemberShipController.IsstaffHire = 1 2\n"
                  "expect count Customer <= 4\n",
                  script, error))
      << error.line << ": " << error.reason;
  const auto& c = script.commands;
  EXPECT_EQ(c[0].kind, CommandKind::ExpectShown);
  EXPECT_TRUE(c[0].until);
  EXPECT_EQ(c[0].name, "MemberShipPanel");
  EXPECT_FLOAT_EQ(c[0].seconds, 60.0f);
  EXPECT_EQ(c[1].kind, CommandKind::ExpectCount);
  EXPECT_EQ(c[1].comparison, Comparison::AtLeast);
  EXPECT_EQ(c[1].number, 3);
  EXPECT_FLOAT_EQ(c[1].seconds, 12.5f);
  EXPECT_EQ(c[2].kind, CommandKind::ExpectField);
  EXPECT_EQ(c[2].name, "Desk");
  EXPECT_EQ(c[2].field, "MemberShipController.IsstaffHire");
  EXPECT_EQ(c[2].expected, "1");
  EXPECT_EQ(c[3].comparison, Comparison::AtMost);
  EXPECT_FALSE(c[3].until);
}

// A script line that must not parse, and a part of the reason it must give.
struct BadUntil {
  const char* line;
  const char* reason;
};

// The reasons name the form that was expected. A missing time shows the form of that very
// condition, and a negative time is refused like a word. Cash accepts = alone, while count takes
// >= and <= too but not a bare >. A field path needs a component before its dot, so an empty one
// is refused as well.
TEST(ScriptParseUntil, RejectsBadConditionsAndTimes) {
  const BadUntil cases[] = {
      {"until 60", "expected: until CONDITION SECONDS"},
      {"until shown MemberShipPanel", "expected: until shown NAME SECONDS"},
      {"until shown MemberShipPanel soon", "is not a number of seconds"},
      {"until shown MemberShipPanel -1", "is not a number of seconds"},
      {"until bright Lamp 5", "unknown expectation \"bright\""},
      {"until count Customer > 3 5", "expected \"=\", \">=\" or \"<=\" where \">\" stands"},
      {"expect cash >= 5", "expected \"=\" where \">=\" stands"},
      {"expect field Desk IsstaffHire = 1", "\"IsstaffHire\" is not COMPONENT.FIELD"},
      {"expect field Desk .IsstaffHire = 1", "is not COMPONENT.FIELD"},
      {"expect field Desk MemberShipController.IsstaffHire 1", "expected: expect field NAME"},
  };
  for (const auto& c : cases) {
    Script script;
    ScriptError error;
    EXPECT_FALSE(ParseScript(c.line, script, error)) << c.line;
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.line << "\n  " << error.reason;
  }
}

// Reads from a Gauge that belongs to no world, since a lookup needs just its Fields method. A
// reading carries the bare text for comparing and the shown form, with quotes, for messages.
TEST(FieldLookup, NamesNestedFieldsAsDumpPrintsThem) {
  Gauge gauge;
  const auto caption = ReadField(gauge, "plates[0].caption");
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->text, "front");
  EXPECT_EQ(caption->shown, "\"front\"");
  EXPECT_FALSE(ReadField(gauge, "plates.caption")) << "a list's members are reached through an index";
  EXPECT_FALSE(ReadField(gauge, "caption")) << "a record's members are reached through the record";
  EXPECT_EQ(ReadField(gauge, "plates")->kind, FieldReading::Kind::List);
}

}  // namespace
}  // namespace ih::app_test
