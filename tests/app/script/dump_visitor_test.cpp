/*
 * Checks the exact text that dumping objects and components produces. Sample's Fields hands each
 * member to the visitor in a set order, and the visitor writes one line per value, going deeper
 * for lists and records. The first test drives DumpVisitor directly and compares the whole output;
 * the others call DumpObject on an object in a World and search the text for the lines they care
 * about, so they don't fix the order between those lines.
 */
#include "app/script/dump_visitor.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace ih {
namespace {

// A record that itself holds a list, so that one Sample field covers a list of records with a list
// inside.
struct Pair {
  int a = 1;
  std::vector<int> b{7};
  void Fields(FieldVisitor& v) {
    v.Visit("a", a);
    v.Visit("b", b);
  }
};

class Sample : public ComponentOf<Sample> {
 public:
  static constexpr const char* kTypeName = "Sample";
  int count = 3;
  float speed = 1.5f;
  bool open = true;
  std::string title = "say \"hi\"";
  glm::vec2 size{2.0f, 0.5f};
  Ref<Object> target;
  std::vector<Ref<Object>> targets;
  std::vector<Pair> pairs{Pair{}};
  void Fields(FieldVisitor& v) override {
    v.Visit("count", count);
    v.Visit("speed", speed);
    v.Visit("open", open);
    v.Visit("title", title);
    v.Visit("size", size);
    v.Visit("target", target);
    v.Visit("targets", targets);
    v.Visit("pairs", pairs);
  }
};

// The 2 given to the visitor is the starting indent, and each level adds two more: pairs stands at
// 2, its [0] at 4, that record's b at 6 and b's own [0] at 8.
TEST(DumpVisitor, PrintsFieldsListsAndRecordsIndented) {
  World world;
  Object& spot = world.Create("Spot");
  Sample& sample = world.Create("Holder").Add<Sample>();
  sample.targets = {Ref<Object>(&spot), Ref<Object>()};
  std::ostringstream out;
  DumpVisitor visitor(out, 2);
  sample.Fields(visitor);
  EXPECT_EQ(out.str(),
            "  count = 3\n"
            "  speed = 1.5\n"
            "  open = true\n"
            "  title = \"say \\\"hi\\\"\"\n"
            "  size = (2, 0.5)\n"
            "  target = none\n"
            "  targets = list of 2\n"
            "    [0] = Object on \"Spot\"\n"
            "    [1] = none\n"
            "  pairs = list of 1\n"
            "    [0] = record\n"
            "      a = 1\n"
            "      b = list of 1\n"
            "        [0] = 7\n");
}

// The child stays active itself while its parent is switched off, which is why the two answers on
// the active line differ.
TEST(DumpVisitor, DumpObjectShowsPlacementFamilyAndComponents) {
  World world;
  Object& parent = world.Create("Panel");
  Object& child = world.Create("Child", &parent);
  child.tag = "Interactable";
  child.transform.position = {1.0f, 2.0f, 3.0f};
  child.Add<Sample>().SetEnabled(false);
  parent.SetActive(false);
  std::ostringstream out;
  DumpObject(child, out);
  const std::string printed = out.str();
  EXPECT_NE(printed.find("object \"Child\" tag \"Interactable\"\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("active self yes, in scene no\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("position (1, 2, 3)"), std::string::npos) << printed;
  EXPECT_NE(printed.find("parent \"Panel\", children none\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("  Sample (disabled)\n    count = 3\n"), std::string::npos) << printed;
}

// A listener added with a description prints it; one added without gets a general phrase.
TEST(DumpVisitor, DumpObjectSaysWhatAButtonsClicksRun) {
  World world;
  auto& button = world.Create("Close").Add<Button>();
  button.AddListener([] {}, "Object.Hide on 'Panel' index 0");
  button.AddListener([] {});
  std::ostringstream out;
  DumpObject(button.GetObject(), out);
  EXPECT_NE(out.str().find("    click runs Object.Hide on 'Panel' index 0\n"
                           "    click runs a listener added by the game\n"),
            std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace ih
