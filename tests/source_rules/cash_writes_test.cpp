// Only the wallet writes the cash, on the tree and in each way a write can be spelt.
#include "source_rules/cash_writes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source_rules/rule_case.h"
#include "source_rules/source_text.h"

namespace ih::source_rules {
namespace {

// Runs the rule over the real source tree, while the cases below give it one made-up file each. A
// failure here therefore means that a file other than the wallet writes the cash, and the message
// lists each such place.
TEST(CashOwner, NoFileButTheWalletWritesYourCash) {
  const std::vector<SourceFile> files = ReadSourceTree(IH_SRC_DIR);
  // A wrong IH_SRC_DIR could leave the list nearly empty, and the rule finds nothing in files it
  // never sees. The assertion stops the test before such a run can pass.
  ASSERT_GT(files.size(), 100u) << "the sources were not found in " << IH_SRC_DIR;
  const std::vector<Finding> found = FindCashWrites(files);
  EXPECT_TRUE(found.empty()) << DescribeAll(found);
}

struct CashCase {
  const char* name;
  const char* path;
  const char* text;
  const char* expected;  // part of the one finding; empty: no write
};

// For "--gm.YourCash;" the character after the field is ";", so the finder looks backwards: over
// the dot, over the word gm, and then meets "--". "YourCash <= 3" matches no writing operator,
// since only "<<=" is in the list. The wallet's case passes by its path alone; the same text in
// another file would be a finding.
const CashCase kCashCases[] = {
    {"AnAddition", "customers/membership_controller.cpp", "gm.YourCash += price;\n", "writes YourCash (+=)"},
    {"ASubtraction", "stock/protein_shop_orders.cpp", "gm->YourCash -= item->Price;\n", "(-=)"},
    {"AnAssignment", "app/script/script_actions.cpp", "manager->YourCash = cash;\n", "(=)"},
    {"AnAssignmentWithoutSpaces", "ads/game_play_reward.cpp", "game->YourCash=AddReward(1);\n", "(=)"},
    {"AnIncrementAfter", "stock/shop_system.cpp", "gm.YourCash++;\n", "(++)"},
    {"AnIncrementBefore", "stock/shop_system.cpp", "--gm.YourCash;\n", "(--)"},
    {"AShift", "stock/shop_system.cpp", "gm.YourCash <<= 1;\n", "(<<=)"},
    {"TheWalletItself", "core/wallet.cpp", "gm.YourCash = SaturatingAdd(before, change);\n", ""},
    {"AComparison", "stock/shop_system_panel.cpp", "if (gm->YourCash == price || gm.YourCash <= 3) {}\n", ""},
    {"ARead", "app/script/script_expect.cpp", "const int value = manager->YourCash;\nCashUpdate(YourCash);\n", ""},
    {"TheDeclaration", "core/game_manager.h", "  int YourCash = 0;\n", ""},
    {"TheSceneBinding", "core/game_manager.cpp", "v.Visit(\"YourCash\", YourCash);\n", ""},
    {"ALongerName", "core/game_manager.cpp", "YourCashShown = 3;\nint myYourCash = 1;\n", ""},
    {"AComment", "core/game_manager.cpp", "// gm.YourCash += 5 wrapped once\n", ""},
};

class CashWrites : public ::testing::TestWithParam<CashCase> {};

TEST_P(CashWrites, FindTheWriteOrNone) {
  const CashCase& c = GetParam();
  ExpectOneFindingOrNone(FindCashWrites({MakeSourceFile(c.path, c.text)}), c.expected, c.path);
}

// The case name becomes part of the test's name, so it has to be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, CashWrites, ::testing::ValuesIn(kCashCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::source_rules
