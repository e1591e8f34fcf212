// The script language stays below the rest of the app, on the tree and against a planted include.
#include "source_rules/app_folders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ih::source_rules {
namespace {

TEST(AppFolders, TheScriptLanguageSeesOfTheAppOnlyTheSessionAndTheExitCodes) {
  const std::vector<SourceFile> files = ReadSourceTree(IH_SRC_DIR);
  // An empty list of files would give no findings and let the test pass without having checked
  // anything.
  ASSERT_GT(files.size(), 100u) << "the sources were not found in " << IH_SRC_DIR;
  const std::vector<Finding> found = FindAppFolderViolations(files);
  EXPECT_TRUE(found.empty()) << DescribeAll(found);
}

struct FolderCase {
  const char* name;
  const char* path;
  const char* text;
  const char* expected;  // part of the one finding; empty: nothing breaks the rule
};

const FolderCase kFolderCases[] = {
    {"TheScriptIncludingTheCommandLine", "app/script/script_runner.cpp",
     "#include \"app/script/script.h\"\n#include \"app/command_line.h\"\n",
     "src/app/script/script_runner.cpp:2: includes \"app/command_line.h\": the script language sees"},
    {"TheScriptIncludingTheWindow", "app/script/script_actions.cpp", "  #  include \"app/window_run.h\"\n",
     "\"app/window_run.h\""},
    // What passes.
    {"TheScriptIncludingItsOwnFolder", "app/script/script.cpp", "#include \"app/script/script_lexer.h\"\n",
     ""},
    {"TheScriptIncludingTheSession", "app/script/script_runner.h",
     "#include \"app/exit_codes.h\"\n#include \"app/game_session.h\"\n#include \"core/game_manager.h\"\n",
     ""},
    {"TheCommandLineIncludingTheScript", "app/command_line.cpp", "#include \"app/script/script.h\"\n", ""},
    {"AnIncludeInAComment", "app/script/script.cpp", "// #include \"app/command_line.h\"\n", ""},
    {"AnIncludeInARawString", "app/script/script.cpp",
     "const char* kText = R\"(\n#include \"app/command_line.h\"\n)\";\n", ""},
};

class AppFolderRule : public ::testing::TestWithParam<FolderCase> {};

TEST_P(AppFolderRule, FindsTheIncludeOfTheAppAboveTheScriptOrNone) {
  const FolderCase& c = GetParam();
  // The source is made in memory, so the path needs no file on disk; it only decides whether the
  // rule applies.
  const std::vector<Finding> found = FindAppFolderViolations({MakeSourceFile(c.path, c.text)});
  // The conversion to std::string compares the text; comparing the bare pointers would not.
  if (std::string(c.expected).empty()) {
    EXPECT_TRUE(found.empty()) << DescribeAll(found);
    return;
  }
  // Exactly one finding is required, so a row also fails if an allowed include beside the bad one
  // is reported. It also guards found[0].
  ASSERT_EQ(found.size(), 1u) << DescribeAll(found);
  EXPECT_NE(Describe(found[0]).find(c.expected), std::string::npos) << Describe(found[0]);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AppFolderRule, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::source_rules
