/*
 * Fills numbered places in a text with values, which a translation may put in any order or use
 * twice.
 */
#include "platform/i18n/placeholders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ih {
namespace {

TEST(Placeholders, EachLanguagePutsTheValuesWhereItsGrammarWants) {
  const std::vector<std::string> values{"7", "10", "2", "4"};
  struct Case {
    const char* text;
    const char* filled;
  };
  // Numbers count from 0, so {3} gives "4". A number past the last value and braces without a
  // plain number stay as written.
  const Case cases[] = {
      {"Clean the gym: {0} of {1} items, {2} of {3} windows", "Clean the gym: 7 of 10 items, 2 of 4 windows"},
      {"{3} janelas: {2}; {1} itens: {0}", "4 janelas: 2; 10 itens: 7"},
      {"no places at all", "no places at all"},
      {"{0}{0}", "77"},
      {"a place with no value: {4}", "a place with no value: {4}"},
      {"not places: {} {x} {-1} { 0} {", "not places: {} {x} {-1} { 0} {"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.text, values), c.filled) << c.text;
}

}  // namespace
}  // namespace ih
