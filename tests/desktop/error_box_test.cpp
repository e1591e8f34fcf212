// The start-up error box's text: some systems' boxes never wrap, so the game breaks its long
// one-line messages itself.

#include "desktop/error_box.h"

#include <gtest/gtest.h>

namespace ih::desktop {
namespace {

TEST(WrapForBox, BreaksAtSpacesKeepsLineBreaksAndLeavesLongWordsWhole) {
  struct Case {
    const char* what;
    const char* text;
    const char* wrapped;
  };
  const Case cases[] = {
      {"short", "all well", "all well"},
      {"exactly a line", "aaaa bbbb", "aaaa bbbb"},
      {"broken at a space", "aaaa bbbb cccc", "aaaa bbbb\ncccc"},
      {"its own breaks kept", "one\n\ntwo three four", "one\n\ntwo three\nfour"},
      {"a long path alone", "see /a/very/long/path/settings.db now",
       "see\n/a/very/long/path/settings.db\nnow"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WrapForBox(c.text, 9), c.wrapped);
  }
}

}  // namespace
}  // namespace ih::desktop
