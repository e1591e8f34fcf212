/*
 * Checks two functions that read a component through its Fields method: CheckFieldRules, which
 * returns a broken rule as text or an empty string, and DescribeFields, which lists names, kinds
 * and rules. Route and Stop exist for these tests and cover plain values, references, lists and
 * records. In Fields, a Rule call applies to the field visited just before it, so the order of
 * calls matters.
 */
#include "platform/core/field_check.h"

#include <gtest/gtest.h>

#include "platform/core/field_description.h"
#include "platform/core/world.h"

namespace ih {
namespace {

struct Stop {
  Ref<Object> where;
  float wait = 1.0f;
  void Fields(FieldVisitor& v) {
    v.Visit("where", where);
    v.Visit("wait", wait);
    v.Rule(rules::AtLeast(0.0f));
  }
};

class Route : public ComponentOf<Route> {
 public:
  static constexpr const char* kTypeName = "Route";
  std::string label = "north";
  float speed = 1.0f;
  int laps = 1;
  Ref<Object> start;
  Ref<Object> spare;
  std::vector<Ref<Object>> gates;
  std::vector<float> weights{1.0f};
  std::vector<Stop> stops;
  void Fields(FieldVisitor& v) override {
    v.Visit("label", label);
    v.Rule(rules::NotEmpty());
    v.Visit("speed", speed);
    v.Rule(rules::Above(0.0f));
    v.Visit("laps", laps);
    v.Rule(rules::Between(1.0f, 3.0f));
    v.Visit("start", start);
    v.Visit("spare", spare);
    v.Rule(rules::Optional("a second start, for tests"));
    v.Visit("gates", gates);
    v.Rule(rules::NotEmpty());
    v.Visit("weights", weights);
    // On a list of numbers this rule applies to each element, while NotEmpty on gates applies to
    // the list itself.
    v.Rule(rules::Above(0.0f));
    v.Visit("stops", stops);
  }
};

struct FieldCheck : ::testing::Test {
  World world;
  // The world is declared first because gate and route refer to objects created in it.
  Object& gate = world.Create("Gate");
  Route& route = world.Create("Route").Add<Route>();
  void SetUp() override {
    // The default values already satisfy the number and text rules; a reference needs an object
    // unless marked Optional, and gates needs an entry. The list of stops has no rule and may stay
    // empty.
    route.start = &gate;
    route.gates = {Ref<Object>(&gate)};
  }
};

TEST_F(FieldCheck, AComponentThatKeepsItsRulesPasses) {
  EXPECT_EQ(CheckFieldRules(route), "");
}

TEST_F(FieldCheck, EachBrokenRuleNamesTheFieldAndWhatIsWrong) {
  struct Case {
    // A std::function rather than a function pointer, since the last case captures the fixture to
    // reach gate.
    std::function<void(Route&)> breakIt;
    const char* expected;
  };
  const Case cases[] = {
      {[](Route& r) { r.label.clear(); }, "Route.label: must not be empty"},
      {[](Route& r) { r.speed = 0.0f; }, "Route.speed: must be above 0, not 0"},
      {[](Route& r) { r.laps = 4; }, "Route.laps: must be from 1 to 3, not 4"},
      {[](Route& r) { r.start.Reset(); }, "Route.start: is not set; it must name an object"},
      {[](Route& r) { r.gates.clear(); }, "Route.gates: must not be empty; the game draws from it"},
      {[](Route& r) { r.gates.emplace_back(); }, "Route.gates[1]: is not set"},
      {[](Route& r) {
         r.weights = {2.0f, -1.0f};
       },
       "Route.weights[1]: must be above 0, not -1"},
      {[](Route& r) { r.stops.resize(2); }, "Route.stops[0].where: is not set"},
      {[&](Route& r) {
         r.stops = {Stop{&gate, -2.0f}};
       },
       "Route.stops[0].wait: must be 0 or more, not -2"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each row, so one broken field cannot hide the next.
    Route broken = route;
    c.breakIt(broken);
    // Compares only as much of the message as the row gives; the text may go on after it.
    EXPECT_EQ(CheckFieldRules(broken).substr(0, std::string(c.expected).size()), c.expected);
  }
}

TEST_F(FieldCheck, AnOptionalReferenceMayStayEmpty) {
  route.spare.Reset();
  EXPECT_EQ(CheckFieldRules(route), "");
}

TEST(FieldDescription, DescribesKindsRulesRecordsAndListElements) {
  Route route;
  const std::vector<FieldDescription> fields = DescribeFields(route);
  ASSERT_EQ(fields.size(), 8u);
  EXPECT_EQ(fields[0].name, "label");
  EXPECT_EQ(fields[0].kind, FieldDescription::Kind::Text);
  EXPECT_NE(fields[0].FindRule(FieldRule::Kind::NotEmpty), nullptr);
  EXPECT_EQ(fields[2].kind, FieldDescription::Kind::Integer);
  EXPECT_EQ(fields[2].FindRule(FieldRule::Kind::Between)->high, 3.0f);
  EXPECT_EQ(fields[4].FindRule(FieldRule::Kind::Optional)->why, std::string("a second start, for tests"));
  EXPECT_EQ(fields[5].kind, FieldDescription::Kind::List);
  ASSERT_EQ(fields[5].parts.size(), 1u);
  EXPECT_EQ(fields[5].parts[0].kind, FieldDescription::Kind::Reference);
  // The list's part describes its element type, and is there even though stops is empty.
  const FieldDescription& stop = fields[7].parts.at(0);
  EXPECT_EQ(stop.kind, FieldDescription::Kind::Record);
  ASSERT_NE(stop.Part("wait"), nullptr);
  EXPECT_NE(stop.Part("wait")->FindRule(FieldRule::Kind::AtLeast), nullptr);
}

}  // namespace
}  // namespace ih
