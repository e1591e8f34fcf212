// Settings keys and tags are written out only in the key headers, each defined there once, on
// the tree and in each way a key or a tag can slip back into the code.
#include "source_rules/key_literals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source_rules/source_text.h"

namespace ih::source_rules {
namespace {

// Checks the real tree against its own key headers, so a text newly added to a header can make an
// old literal elsewhere fail here.
TEST(SettingsKeys, NoKeyOrTagIsWrittenOutOutsideTheKeyHeaders) {
  const std::vector<SourceFile> files = ReadSourceTree(IH_SRC_DIR);
  // Too few files would mean too few key headers as well, and the rule would pass for want of
  // texts to look for.
  ASSERT_GT(files.size(), 100u) << "the sources were not found in " << IH_SRC_DIR;
  const std::vector<Finding> found = FindKeyLiterals(files);
  EXPECT_TRUE(found.empty()) << DescribeAll(found);
}

// A key header of the form the game's have, for the cases below.
constexpr const char* kKeyHeader = R"(#pragma once
#include "platform/settings/indexed_key.h"
namespace ih::keys {
inline constexpr std::string_view Cash = "cash";
inline constexpr std::string_view Level = "Level";
inline std::string GarbageIndex(int item) {
  return IndexedKey("GarbageIndex", item);
}
}  // namespace ih::keys
namespace ih::tags {
inline constexpr std::string_view Wall = "Wall";
}  // namespace ih::tags
)";

// Each case is one file checked next to the sample key header above. The path matters as much as
// the text: it decides whether the file is itself a key header, and whether it counts as game
// code, where plain literals and tags are checked too.
struct KeyCase {
  const char* name;
  const char* path;
  const char* text;
  const char* expected;  // part of the one finding; empty: nothing written out
};

const KeyCase kKeyCases[] = {
    {"AKeyReadAsALiteral", "core/game_manager.cpp", "int c = store.GetInt(\"cash\", 0);\n",
     "GetInt is given the key \"cash\" as a literal; use its name from src/core/core_keys.h"},
    {"AKeyWrittenAsALiteral", "menu/menu_manager.cpp", "store.SetInt(\"cash\", 5000);\n", "SetInt"},
    {"AnIndexedKeyBuiltInTheCall", "cleanliness/garbage.cpp",
     "store.SetInt(\"GarbageIndex\" + std::to_string(i), 1);\n", "\"GarbageIndex\""},
    {"ACallOverTwoLines", "core/game_manager.cpp", "store.SetFloat(\n    \"CustomerSpwnTimer\", 20.0f);\n",
     "SetFloat is given the key \"CustomerSpwnTimer\""},
    {"AKeyNotInAnyHeaderStillALiteral", "stock/shop_system.cpp", "store.HasKey(\"Quantity1\");\n",
     "HasKey is given the key \"Quantity1\" as a literal; use its name from the subsystem's *_keys.h"},
    {"AKeyLiteralInTheApp", "app/script/stored_value.cpp", "store.GetString(\"GymName\");\n", "GetString"},
    {"AKeyLiteralInTheEngineLayer", "platform/i18n/localization.cpp", "store_.SetString(\"Language\", n);\n",
     "SetString"},
    {"AnIndexedKeyBuiltBeforeTheCall", "cleanliness/garbage_manager.cpp",
     "const std::string key = \"GarbageIndex\" + std::to_string(i);\nstore.GetInt(key, 0);\n",
     "writes out the settings key text \"GarbageIndex\"; use its name from src/core/core_keys.h"},
    {"AKeyKeptInAConstantOfItsOwn", "decoration/gym_name.cpp",
     "constexpr const char* kLevelKey = \"Level\";\n", "\"Level\""},
    {"ATagComparedWithALiteral", "core/trigger.cpp", "if (tag == \"Wall\") {}\n",
     "writes out the tag \"Wall\""},
    {"ATagComparedTheOtherWayRound", "core/trigger.cpp", "if (\"Trigger\" != object.tag) {}\n",
     "\"Trigger\""},
    {"ATagGivenToAnObject", "cleanliness/garbage_manager_dirt.cpp", "copy.tag = \"garbage\";\n",
     "\"garbage\""},
    {"ATagLookedUp", "scenes/game_scenes.cpp", "world.FindAllWithTag(\"Customer\");\n", "\"Customer\""},
    // A key, a tag or an object name is defined in one place only.
    {"ATagDefinedAgainInAnotherHeader", "customers/customers_keys.h",
     "namespace ih::tags {\ninline constexpr std::string_view kWall = \"Wall\";\n}\n",
     "defines the tag text \"Wall\" again; it is the tag of src/core/core_keys.h:11, use that one"},
    {"AKeyDefinedAgainInAnotherHeader", "menu/menu_keys.h",
     "namespace ih::keys {\ninline constexpr std::string_view NewGameCash = \"cash\";\n}\n",
     "defines the settings key text \"cash\" again; it is the settings key of src/core/core_keys.h:4"},
    {"AnIndexedKeysWordDefinedAgain", "cleanliness/cleanliness_keys.h",
     "namespace ih::keys {\ninline std::string Item(int i) { return IndexedKey(\"GarbageIndex\", i); }\n}\n",
     "the settings key text \"GarbageIndex\" again"},
    {"ATextDefinedTwiceInOneHeader", "stock/stock_keys.h",
     "namespace ih::keys {\ninline constexpr std::string_view A = \"Quantity\";\n"
     "inline constexpr std::string_view B = \"Quantity\";\n}\n",
     "it is the settings key of src/stock/stock_keys.h:2"},
    {"AKeysTextDefinedAgainAsAnObjectName", "core/core_names_keys.h",
     "namespace ih::names {\ninline constexpr std::string_view Level = \"Level\";\n}\n",
     "defines the object name text \"Level\" again; it is the settings key of"},
    {"ATagKeptInAConstantOfItsOwn", "scenes/route_check.cpp",
     "constexpr std::string_view kWallTag = \"Wall\";\n",
     "writes out the tag \"Wall\"; use its name from src/core/core_keys.h"},
    // What passes.
    {"AnotherTextInAnotherHeader", "customers/customers_keys.h",
     "namespace ih::keys {\ninline constexpr std::string_view HireStaff = \"HireStaff\";\n}\n", ""},
    {"AnAnimatorStateBesideTheKeysIsNoKey", "customers/customers_keys.h",
     "namespace ih::customer_texts {\ninline constexpr std::string_view kWallState = \"Wall\";\n}\n", ""},
    {"AFieldNamedLikeATag", "customers/customer.cpp", "v.Visit(\"Wall\", Wall);\n", ""},
    {"TheKeysByTheirNames", "core/game_manager.cpp",
     "store.SetInt(keys::Cash, c);\nstore.GetInt(keys::GarbageIndex(3), 0);\nif (tag == tags::Wall) {}\n",
     ""},
    {"ADefaultTextIsNoKey", "decoration/gym_name.cpp", "store.GetString(keys::GymName, \"\");\n", ""},
    {"AFieldNamedLikeAKey", "core/game_manager.cpp", "v.Visit(\"Level\", Level);\n", ""},
    {"AComponentNamedLikeAKey", "decoration/gym_name.h",
     "static constexpr const char* kTypeName = \"Level\";\n", ""},
    {"AKeyInAComment", "core/game_manager.cpp", "// \"cash\" is written at every change; GetInt(\"cash\")\n",
     ""},
    {"AScriptCommandNamedLikeAKey", "app/script/script_commands.cpp",
     "CommandRule{\"cash\", CommandKind::Cash};\n", ""},
    {"AnotherStoresGetString", "platform/i18n/translation_loader.cpp", "GetString(json, 3);\n", ""},
};

class KeyLiterals : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyLiterals, FindTheKeyWrittenOutOrNone) {
  const KeyCase& c = GetParam();
  // The sample header goes first because the first definition met counts as the original. A case
  // that defines "Wall" again is then the repeat, and the finding lands on the case's own path; in
  // the other order it would land on core_keys.h.
  const std::vector<Finding> found =
      FindKeyLiterals({MakeSourceFile("core/core_keys.h", kKeyHeader), MakeSourceFile(c.path, c.text)});
  // A case that expects nothing must end here, since the checks below read the first finding.
  if (std::string(c.expected).empty()) {
    EXPECT_TRUE(found.empty()) << DescribeAll(found);
    return;
  }
  // One finding, although a literal key in a store call is met twice in game code, as the call's
  // key and as a key text. The rule merges findings on the same line and keeps the store call's,
  // which is why the first case can expect the wording "GetInt is given". Being an assertion, it
  // also guards the indexing below.
  ASSERT_EQ(found.size(), 1u) << DescribeAll(found);
  // Only a part of the message is compared, so a case names just the words that matter to it.
  EXPECT_NE(found[0].what.find(c.expected), std::string::npos) << Describe(found[0]);
  // Fails if the finding is laid on the sample header instead of the file under test.
  EXPECT_EQ(found[0].path, c.path);
}

// The name field becomes the last part of the test's name, so two cases may not share one.
INSTANTIATE_TEST_SUITE_P(Cases, KeyLiterals, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyLiterals, NameTheLineOfTheLiteral) {
  const std::vector<Finding> found = FindKeyLiterals(
      {MakeSourceFile("core/core_keys.h", kKeyHeader),
       MakeSourceFile("core/game_manager.cpp",
                      "void F() {\n  int x = 1;\n  store.SetFloat(\n      \"cash\", 1.0f);\n}\n")});
  ASSERT_EQ(found.size(), 1u) << DescribeAll(found);
  // The prefix "src/core/game_manager.cpp:4:" is 28 characters long. The colon after the 4 is part
  // of it, so a line such as 40 would not pass.
  EXPECT_EQ(Describe(found[0]).substr(0, 28), "src/core/game_manager.cpp:4:");
}

}  // namespace
}  // namespace ih::source_rules
