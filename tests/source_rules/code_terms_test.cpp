// Every term the code names (not only those of the scenes) has a text in every language.
#include "source_rules/code_terms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/i18n/translation_loader.h"

namespace ih::source_rules {
namespace {

TEST(CodeTerms, EveryTermTheCodeNamesIsInEveryTranslationTable) {
  const std::vector<CodeTerm> terms = FindCodeTerms(ReadSourceTree(IH_SRC_DIR));
  // With no terms the loops below would have nothing to compare and the test would pass, so a
  // floor on their number comes first.
  ASSERT_GT(terms.size(), 10u) << "no terms were found in " << IH_SRC_DIR;
  TranslationTables tables;
  std::string error;
  // The loop runs over whatever tables were loaded, so a failed load has to end the test here with
  // the loader's own message.
  ASSERT_TRUE(LoadTranslationTables(std::filesystem::path(IH_ASSETS_DIR) / "i18n", tables, error)) << error;
  // ADD_FAILURE lets the loops go on, so one run reports each missing pair of term and table.
  for (const TranslationTable& table : tables)
    for (const CodeTerm& term : terms)
      if (!table.texts.contains(term.term))
        ADD_FAILURE() << Describe(term.where) << " names the term \"" << term.term << "\", which "
                      << table.file << " lacks";
}

struct FinderCase {
  const char* name;
  const char* text;
  std::vector<std::string> terms;
};

// ObjectiveBuy has no "Term" in its name, so it is found only by its place between "namespace
// terms {" and the closing comment; that comment must keep its exact spelling, two spaces
// included. The commented-out call yields nothing because calls are searched in the code view.
const FinderCase kFinderCases[] = {
    {"ALiteralGivenToSetTerm", "text->SetTerm(\"Out of stock\");\n", {"Out of stock"}},
    {"ACallOverTwoLines", "text->SetTerm(\n    \"Go on\");\n", {"Go on"}},
    {"AButtonsLabel", "button->label = \"Buy\";\n", {"Buy"}},
    {"AConstantNamedATerm", "constexpr const char* kGoPaintTerm = \"Now paint\";\n", {"Now paint"}},
    {"AConstantNamedTermFirst",
     "inline constexpr std::string_view kTermMaintain = \"Maintain\";\n",
     {"Maintain"}},
    {"AConstantInTheTermsNamespace",
     "namespace terms {\ninline constexpr const char* ObjectiveBuy = \"Buy the gym\";\n}  // namespace "
     "terms\n",
     {"Buy the gym"}},
    {"AConstantOfAnotherKind", "constexpr const char* kBoxMaterial = \"stock_box\";\n", {}},
    {"ATermInAComment", "// text->SetTerm(\"Old\");\n", {}},
    {"AVariableGivenToSetTerm", "text->SetTerm(name);\n", {}},
};

class CodeTermFinder : public ::testing::TestWithParam<FinderCase> {};

TEST_P(CodeTermFinder, FindsEachWayTheCodeNamesATerm) {
  // The path is arbitrary: the finder does not choose files by path, it only copies the path into
  // the finding.
  const std::vector<CodeTerm> found = FindCodeTerms({MakeSourceFile("x/y.cpp", GetParam().text)});
  std::vector<std::string> terms;
  for (const CodeTerm& term : found) terms.push_back(term.term);
  // Compares order as well as content. Within a file, the calls and assignments come before the
  // constants.
  EXPECT_EQ(terms, GetParam().terms);
}

INSTANTIATE_TEST_SUITE_P(Cases, CodeTermFinder, ::testing::ValuesIn(kFinderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::source_rules
