/*
 * Checks the Markdown tables that FieldReference writes from the Fields() of registered component
 * types. The first test registers a made-up component and compares its section row by row; the
 * second registers the game's own types and compares the whole text with the file kept in docs.
 */
#include "app/field_reference.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "scenes/component_types.h"

namespace ih {
namespace {

struct Door {
  Ref<Object> frame;
  float width = 0.9f;
  void Fields(FieldVisitor& v) {
    v.Visit("frame", frame);
    v.Visit("width", width);
    // A rule belongs to the field visited just before it, so this one limits width. frame has no
    // rule and is still listed as required; sign in Hall shows that Optional lifts this.
    v.Rule(rules::Above(0.0f));
  }
};

class Hall : public ComponentOf<Hall> {
 public:
  static constexpr const char* kTypeName = "Hall";
  std::string title = "Main";
  int floors = 2;
  std::vector<Ref<Object>> lamps;
  Ref<Object> sign;
  Door door;
  std::vector<Door> exits;
  void Fields(FieldVisitor& v) override {
    v.Visit("title", title);
    v.Visit("floors", floors);
    v.Rule(rules::Between(1.0f, 9.0f));
    v.Visit("lamps", lamps);
    v.Rule(rules::NotEmpty());
    v.Visit("sign", sign);
    // The bar in this text must come out escaped, since a bare one would start a new table cell.
    v.Rule(rules::Optional("the sign over the door | when it is built"));
    v.Visit("door", door);
    v.Visit("exits", exits);
  }
};

TEST(FieldReference, EachFieldHasItsTypeItsValueWhenLeftOutAndWhatTheLoaderNeeds) {
  ComponentRegistry components;
  components.Register<Hall>();
  const std::string reference = FieldReference(components);
  // exits is empty, yet its rows describe the fields of an element, with the defaults of a new
  // Door.
  EXPECT_NE(
      reference.find("## Hall\n\n| field | type | left out | needs |\n|---|---|---|---|\n"
                     "| `title` | text | `\"Main\"` |  |\n"
                     "| `floors` | integer | `2` | from 1 to 9 |\n"
                     "| `lamps` | list of objects | `[]` | not empty; each required |\n"
                     "| `sign` | object | `null` | optional: the sign over the door \\| when it is built |\n"
                     "| `door` | record |  |  |\n"
                     "| `door.frame` | object | `null` | required |\n"
                     "| `door.width` | number | `0.9` | above 0 |\n"
                     "| `exits` | list of records | `[]` |  |\n"
                     "| `exits[].frame` | object | `null` | required |\n"
                     "| `exits[].width` | number | `0.9` | above 0 |\n"),
      std::string::npos)
      << reference;
}

// The committed reference is what the code says now; a change to any Fields() or rule must
// come with the file written again.
TEST(FieldReference, TheCommittedReferenceIsUpToDate) {
  ComponentRegistry components;
  RegisterComponentTypes(components);
  // docs lies beside the assets folder. IH_ASSETS_DIR must not end in a slash, or parent_path()
  // would drop only the slash and stay inside assets.
  const std::filesystem::path committed =
      std::filesystem::path(IH_ASSETS_DIR).parent_path() / "docs" / "scene-fields.md";
  std::ifstream file(committed);
  ASSERT_TRUE(file) << committed << " is missing; run " << kFieldReferenceCommand;
  std::stringstream text;
  text << file.rdbuf();
  // The match is exact, down to spaces. Comparing as a bool keeps both long texts out of the
  // failure message.
  EXPECT_TRUE(text.str() == FieldReference(components))
      << committed << " is out of date with the components' Fields(); run " << kFieldReferenceCommand;
}

}  // namespace
}  // namespace ih
