// A localized text shows its term's text with the values the game gives it filled in.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace ih {
namespace {

TEST(LocalizedText, FillsItsValuesIntoTheTermsPlaceholders) {
  World world;
  LocalizedText* label = nullptr;
  world.Build([&](World& w) { label = &w.Create("Label").Add<LocalizedText>(); });
  // No translations loaded: the term stands for its own text.
  label->SetTerm("Floor, {0} each");
  EXPECT_EQ(label->Shown(), "Floor, {0} each");
  label->values = {"300"};
  EXPECT_EQ(label->Shown(), "Floor, 300 each");
  // A plain text set on it is shown as it is.
  label->SetText("Closed");
  EXPECT_EQ(label->Shown(), "Closed");
}

}  // namespace
}  // namespace ih
