// Keys built at run time have the one form saved games hold: the word, then each index in plain
// decimal, with nothing between.
#include "platform/settings/indexed_key.h"

#include <gtest/gtest.h>

namespace ih::test {
namespace {

TEST(IndexedKey, PutsTheIndicesRightAfterTheWordInPlainDecimal) {
  EXPECT_EQ(IndexedKey("GarbageIndex", 0), "GarbageIndex0");
  EXPECT_EQ(IndexedKey("GarbageIndex", 12), "GarbageIndex12");
  EXPECT_EQ(IndexedKey("EquipmentPositionIndex", 1, 12), "EquipmentPositionIndex112");
  EXPECT_EQ(IndexedKey("set", 3, 0), "set30");
}

}  // namespace
}  // namespace ih::test
