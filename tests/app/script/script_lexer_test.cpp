/*
 * Checks how one script line is cut into words and which byte sequences count as UTF-8.
 * SplitScriptLine fills a word list, or returns false with a reason, and the tables give a line
 * with either outcome. IsValidUtf8 is tried on its own.
 */
#include "app/script/script_lexer.h"

#include <gtest/gtest.h>

namespace ih {
namespace {

struct SplitCase {
  const char* line;
  std::vector<std::string> words;
};

// Inside quotes a backslash escapes just a quote or another backslash; before other characters it
// stays, so C:\games\gym keeps both. A # outside quotes starts a comment even in the middle of a
// word. Empty quotes still give a word, an empty one.
TEST(ScriptLexer, SplitsWordsQuotesAndComments) {
  const SplitCase cases[] = {
      {"press BuyBtn", {"press", "BuyBtn"}},
      {"  \tframes   10\t ", {"frames", "10"}},
      {"type NameField \"Iron Hall\"  # the gym's name", {"type", "NameField", "Iron Hall"}},
      {"expect text Label = \"\"", {"expect", "text", "Label", "=", ""}},
      {R"(expect log "say \"hi\"")", {"expect", "log", "say \"hi\""}},
      {R"(type F "back\\slash")", {"type", "F", "back\\slash"}},
      {R"(type F "C:\games\gym")", {"type", "F", "C:\\games\\gym"}},
      {"expect text X = \"a # b\"", {"expect", "text", "X", "=", "a # b"}},
      {"press Btn#2", {"press", "Btn"}},
      {"press \"Btn#2\"", {"press", "Btn#2"}},
      {"expect text X = \"done\"# no space before the comment", {"expect", "text", "X", "=", "done"}},
      {"type F \"Academia Força\"", {"type", "F", "Academia Força"}},
      {"# only a comment", {}},
      {"", {}},
      {"   ", {}},
  };
  for (const SplitCase& c : cases) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_TRUE(SplitScriptLine(c.line, words, error)) << c.line << ": " << error;
    EXPECT_EQ(words, c.words) << c.line;
  }
}

// In the last case the backslash turns the final quote into text, so nothing closes the string.
TEST(ScriptLexer, RejectsBrokenQuotes) {
  const std::pair<const char*, const char*> cases[] = {
      {"type F \"never closed", "not closed"},
      {"type F \"closed\"then more", "after a closing quote"},
      {"type F half\"quoted\"", "inside a word"},
      {R"(type F "ends in an escaped quote\")", "not closed"},
  };
  for (const auto& [line, reason] : cases) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(SplitScriptLine(line, words, error)) << line;
    EXPECT_NE(error.find(reason), std::string::npos) << line << ": " << error;
  }
}

// Accepts characters of one to four bytes.
TEST(ScriptLexer, ValidatesUtf8) {
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_TRUE(IsValidUtf8("Português (Brasil) \xE2\x82\xAC \xF0\x9F\x8F\x8B"));
  EXPECT_FALSE(IsValidUtf8("\xC3"));              // cut short
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong slash
  EXPECT_FALSE(IsValidUtf8("\xE0\x80\xAF"));      // overlong in three bytes
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(IsValidUtf8("\xFF"));
  EXPECT_FALSE(IsValidUtf8("a\x80z"));  // a stray continuation byte
}

}  // namespace
}  // namespace ih
