/*
 * Writes values into an in-memory store and checks that ReadStoredValue gives back both the value
 * and its type from the key alone, or nothing when the key is absent. DescribeValue supplies the
 * readable form, also used in the failure messages.
 */
#include "app/script/stored_value.h"

#include <gtest/gtest.h>

#include "platform/settings/memory_settings_store.h"

namespace ih {
namespace {

TEST(StoredValue, ReadsEveryTypeAsWritten) {
  // Values that equal one of the probe defaults are the ones a careless probe gets wrong.
  const SettingValue cases[] = {
      0, 1, -7, 0.0f, 1.0f, 20.5f, std::string(), std::string("1"), std::string("Iron")};
  for (const SettingValue& value : cases) {
    // A new store for each case keeps an earlier value of another type from lingering under the
    // same key.
    MemorySettingsStore store;
    store.Set("k", value);
    const auto read = ReadStoredValue(store, "k");
    ASSERT_TRUE(read) << DescribeValue(value);
    EXPECT_EQ(*read, value) << DescribeValue(value) << " read as " << DescribeValue(*read);
  }
}

TEST(StoredValue, AbsentKeyReadsAsNothing) {
  MemorySettingsStore store;
  EXPECT_FALSE(ReadStoredValue(store, "cash"));
  store.SetInt("cash", 5);
  store.DeleteAll();
  EXPECT_FALSE(ReadStoredValue(store, "cash"));
}

TEST(StoredValue, DescribesValuesWithTheirType) {
  EXPECT_EQ(DescribeValue(5000), "int 5000");
  EXPECT_EQ(DescribeValue(20.0f), "float 20");
  EXPECT_EQ(DescribeValue(0.1f), "float 0.1");
  EXPECT_EQ(DescribeValue(std::string("Iron Hall")), "text \"Iron Hall\"");
}

}  // namespace
}  // namespace ih
