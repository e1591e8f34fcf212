// The rules every settings store follows, checked on the memory store that tests use and on the
// file store the game uses. The file store is also closed and reopened within each case, so each
// rule holds for what reached the disk as well as for the copy in memory.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/settings/memory_settings_store.h"
#include "platform/settings/settings_test_support.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih {
namespace {

using settings_test::TempDir;

template <typename Store>
class StoreUnderTest;

template <>
class StoreUnderTest<MemorySettingsStore> {
 public:
  SettingsStore& Store() { return store_; }
  void Reopen() {}  // Memory keeps nothing beyond the object, so there is nothing to reopen.

 private:
  MemorySettingsStore store_;
};

template <>
class StoreUnderTest<SqliteSettingsStore> {
 public:
  StoreUnderTest() { Reopen(); }
  // A store that failed to open has already failed the test; the rest of the case then runs on
  // an empty memory store instead of crashing.
  SettingsStore& Store() { return store_ ? static_cast<SettingsStore&>(*store_) : unopened_; }
  void Reopen() {
    store_.reset();
    std::string error;
    store_ = SqliteSettingsStore::Open(dir_.Path(), error);
    if (!store_) ADD_FAILURE() << error;
  }

 private:
  TempDir dir_;
  std::unique_ptr<SqliteSettingsStore> store_;
  MemorySettingsStore unopened_;
};

template <typename Store>
class SettingsStoreSemantics : public ::testing::Test {
 protected:
  SettingsStore& store() { return subject_.Store(); }

  // Runs check on the store as it is, then again after closing and reopening it.
  template <typename Check>
  void CheckNowAndAfterReopen(const Check& check) {
    {
      SCOPED_TRACE("before reopening");
      check(store());
    }
    subject_.Reopen();
    SCOPED_TRACE("after reopening");
    check(store());
  }

  StoreUnderTest<Store> subject_;
};

struct StoreNames {
  template <typename Store>
  static std::string GetName(int) {
    return std::is_same_v<Store, MemorySettingsStore> ? "Memory" : "Sqlite";
  }
};

using Stores = ::testing::Types<MemorySettingsStore, SqliteSettingsStore>;
TYPED_TEST_SUITE(SettingsStoreSemantics, Stores, StoreNames);

// Helpers that write or read a value through the accessor of its own type.

void Write(SettingsStore& store, const std::string& key, const SettingValue& value) {
  if (const int* integer = std::get_if<int>(&value)) {
    store.SetInt(key, *integer);
  } else if (const float* real = std::get_if<float>(&value)) {
    store.SetFloat(key, *real);
  } else {
    store.SetString(key, std::get<std::string>(value));
  }
}

constexpr int kIntDefault = -7;
constexpr float kFloatDefault = 2.5f;
constexpr const char* kTextDefault = "fallback";

// What a read of the given type returns for key, with the distinctive defaults above.
SettingValue Read(const SettingsStore& store, const std::string& key, SettingType type) {
  switch (type) {
    case SettingType::Int:
      return store.GetInt(key, kIntDefault);
    case SettingType::Float:
      return store.GetFloat(key, kFloatDefault);
    case SettingType::Text:
      return store.GetString(key, kTextDefault);
  }
  return {};
}

SettingValue DefaultOf(SettingType type) {
  const SettingValue defaults[] = {kIntDefault, kFloatDefault, std::string(kTextDefault)};
  return defaults[static_cast<int>(type)];
}

// Equality that also takes a stored NaN back as NaN.
void ExpectSame(const SettingValue& expected, const SettingValue& actual, const std::string& key) {
  const float* expectedFloat = std::get_if<float>(&expected);
  const float* actualFloat = std::get_if<float>(&actual);
  if (expectedFloat && actualFloat && std::isnan(*expectedFloat)) {
    EXPECT_TRUE(std::isnan(*actualFloat)) << key;
  } else {
    EXPECT_EQ(expected, actual) << key;
  }
}

constexpr SettingType kAllTypes[] = {SettingType::Int, SettingType::Float, SettingType::Text};

struct Entry {
  std::string key;
  SettingValue value;
};

const std::vector<Entry>& SampleEntries() {
  static const std::vector<Entry> entries = {
      {"cash", 5000},
      {"Points", 0},
      {"debt", -250},
      {"Level", INT_MAX},
      {"lowest", INT_MIN},
      {"CustomerSpwnTimer", 20.0f},
      {"tenth", 0.1f},
      {"negative", -15.5f},
      {"largest", std::numeric_limits<float>::max()},
      {"smallest", std::numeric_limits<float>::denorm_min()},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"notANumber", std::numeric_limits<float>::quiet_NaN()},
      {"GymName", std::string("Iron Hall")},
      {"emptyText", std::string()},
      {"accented", std::string("Academia Força \xF0\x9F\x92\xAA")},
      {"withZeroByte", std::string("a\0b", 3)},
      {"longText", std::string(100000, 'x')},
      {"", std::string("the empty key")},
  };
  return entries;
}

TYPED_TEST(SettingsStoreSemantics, ValuesReadBackWithTheTypeTheyWereWritten) {
  for (const Entry& entry : SampleEntries()) Write(this->store(), entry.key, entry.value);
  this->CheckNowAndAfterReopen([](SettingsStore& store) {
    for (const Entry& entry : SampleEntries()) {
      EXPECT_TRUE(store.HasKey(entry.key)) << entry.key;
      ExpectSame(entry.value, Read(store, entry.key, TypeOf(entry.value)), entry.key);
    }
    EXPECT_EQ(store.LastError(), "");
  });
}

TYPED_TEST(SettingsStoreSemantics, ReadOfAnotherTypeReturnsTheDefault) {
  // Text that looks like a number is still text: no read converts between types.
  const std::vector<SettingValue> written = {12, 1.5f, std::string("12")};
  for (const SettingValue& value : written) Write(this->store(), "k" + std::to_string(value.index()), value);
  this->CheckNowAndAfterReopen([&](SettingsStore& store) {
    for (const SettingValue& value : written) {
      const std::string key = "k" + std::to_string(value.index());
      EXPECT_TRUE(store.HasKey(key));
      for (SettingType readType : kAllTypes) {
        const SettingValue expected = readType == TypeOf(value) ? value : DefaultOf(readType);
        ExpectSame(expected, Read(store, key, readType),
                   key + " read as type " + std::to_string(static_cast<int>(readType)));
      }
    }
  });
}

TYPED_TEST(SettingsStoreSemantics, AbsentKeysReadAsTheirDefaults) {
  this->store().SetInt("Level", 3);
  this->store().SetInt("GarbageIndex12", 1);
  this->CheckNowAndAfterReopen([](SettingsStore& store) {
    EXPECT_EQ(store.GetInt("FirstInstal"), 0);
    EXPECT_EQ(store.GetFloat("CustomerSpwnTimer"), 0.0f);
    EXPECT_EQ(store.GetFloat("CustomerSpwnTimer", 15.0f), 15.0f);
    EXPECT_EQ(store.GetString("GymName"), "");
    EXPECT_FALSE(store.HasKey("FirstInstal"));
    // Keys are compared letter for letter: no case folding, no prefix matching.
    for (const char* near : {"level", "LEVEL", "Level ", "GarbageIndex1", "GarbageIndex121"}) {
      EXPECT_FALSE(store.HasKey(near)) << near;
      for (SettingType type : kAllTypes) ExpectSame(DefaultOf(type), Read(store, near, type), near);
    }
  });
}

TYPED_TEST(SettingsStoreSemantics, WritingAgainReplacesTheValueAndItsType) {
  SettingsStore& store = this->store();
  store.SetInt("cash", 5000);
  store.SetInt("cash", 4200);
  store.SetFloat("flip", 1.0f);
  store.SetString("flip", "now text");
  store.SetString("flop", "text first");
  store.SetInt("flop", 8);
  this->CheckNowAndAfterReopen([](SettingsStore& reopened) {
    EXPECT_EQ(reopened.GetInt("cash"), 4200);
    EXPECT_EQ(reopened.GetString("flip"), "now text");
    EXPECT_EQ(reopened.GetFloat("flip", kFloatDefault), kFloatDefault);
    EXPECT_EQ(reopened.GetInt("flop"), 8);
    EXPECT_EQ(reopened.GetString("flop", kTextDefault), kTextDefault);
  });
}

// The keys a played game builds at run time from a word and one or two indices.
std::vector<std::string> RunTimeKeys() {
  std::vector<std::string> keys;
  for (int item = 0; item < 40; ++item) keys.push_back("GarbageIndex" + std::to_string(item));
  for (int window = 0; window < 10; ++window) keys.push_back("windowIndex" + std::to_string(window));
  for (int entry = 0; entry < 10; ++entry) {
    for (int position = 0; position < 13; ++position) {
      keys.push_back("EquipmentPositionIndex" + std::to_string(entry) + std::to_string(position));
    }
  }
  return keys;
}

TYPED_TEST(SettingsStoreSemantics, KeysBuiltAtRunTimeEachHoldTheirOwnValue) {
  // Some keys repeat (entry 1 position 12 and entry 11 position 2 would spell the same), so the
  // expected value is whatever was written last under that text.
  std::map<std::string, int> expected;
  int value = 0;
  for (const std::string& key : RunTimeKeys()) {
    this->store().SetInt(key, ++value);
    expected[key] = value;
  }
  this->CheckNowAndAfterReopen([&](SettingsStore& store) {
    for (const auto& [key, stored] : expected) EXPECT_EQ(store.GetInt(key), stored) << key;
  });
}

TYPED_TEST(SettingsStoreSemantics, DeleteAllRemovesEveryKeyAndLaterWritesStay) {
  SettingsStore& store = this->store();
  for (const std::string& key : RunTimeKeys()) store.SetInt(key, 1);
  for (const Entry& entry : SampleEntries()) Write(store, entry.key, entry.value);

  // The new-game path: erase everything, then write the starting cash.
  store.DeleteAll();
  store.SetInt("cash", 5000);
  this->CheckNowAndAfterReopen([](SettingsStore& reopened) {
    for (const std::string& key : RunTimeKeys()) EXPECT_FALSE(reopened.HasKey(key)) << key;
    for (const Entry& entry : SampleEntries()) {
      if (entry.key != "cash") {
        EXPECT_FALSE(reopened.HasKey(entry.key)) << entry.key;
      }
    }
    EXPECT_EQ(reopened.GetInt("cash"), 5000);
    EXPECT_EQ(reopened.LastError(), "");
  });
}

TYPED_TEST(SettingsStoreSemantics, KeysAndTextsThatLookLikeSqlAreStoredLiterally) {
  const std::vector<std::string> keys = {
      "it's", "\"quoted\"", "'); DELETE FROM settings; --", "a' OR '1'='1", "%", "_", "?1", "semi;colon",
  };
  for (const std::string& key : keys) this->store().SetString(key, key + "'; DROP TABLE settings; --");
  this->CheckNowAndAfterReopen([&](SettingsStore& store) {
    for (const std::string& key : keys) {
      EXPECT_EQ(store.GetString(key), key + "'; DROP TABLE settings; --");
    }
    // A pattern character must not match other keys, nor a quote end the key early.
    EXPECT_FALSE(store.HasKey("it"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("x%"));
  });
}

}  // namespace
}  // namespace ih
