// The disk scripts can make refuse writes keeps the store's contract: values stay readable, the
// reason is given, and what is owed is paid at the first write once the disk takes writes again.
#include "app/simulated_disk.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/memory_settings_store.h"

namespace ih::app_test {
namespace {

struct DiskFixture {
  MemorySettingsStore* behind = nullptr;
  std::unique_ptr<SimulatedDisk> disk;
  DiskFixture() {
    auto store = std::make_unique<MemorySettingsStore>();
    behind = store.get();
    disk = std::make_unique<SimulatedDisk>(std::move(store));
  }
};

TEST(SimulatedDisk, ARefusedWriteStaysReadableIsOwedAndIsPaidAtTheNextWrite) {
  DiskFixture f;
  f.disk->SetInt("cash", 4000);
  EXPECT_EQ(f.behind->GetInt("cash", 0), 4000);
  f.disk->Refuse(true);
  f.disk->SetInt("cash", 1000);
  f.disk->SetString("GymName", "Iron Hall");
  EXPECT_EQ(f.disk->GetInt("cash", 0), 1000) << "the game reads what it wrote";
  EXPECT_EQ(f.disk->GetString("GymName", ""), "Iron Hall");
  EXPECT_EQ(f.behind->GetInt("cash", 0), 4000) << "nothing reached the store";
  EXPECT_EQ(f.disk->LastError(), "could not save \"GymName\": the disk is full");
  EXPECT_TRUE(f.disk->Owes());

  f.disk->Refuse(false);
  EXPECT_FALSE(f.disk->LastError().empty()) << "owed until a write gets through";
  f.disk->SetInt("Points", 10);
  EXPECT_EQ(f.disk->LastError(), "");
  EXPECT_FALSE(f.disk->Owes());
  EXPECT_EQ(f.behind->GetInt("cash", 0), 1000);
  EXPECT_EQ(f.behind->GetString("GymName", ""), "Iron Hall");
  EXPECT_EQ(f.behind->GetInt("Points", 0), 10);
}

TEST(SimulatedDisk, AnEraseRefusedHidesWhatWasStoredAndIsPaidFirst) {
  DiskFixture f;
  f.disk->SetInt("FirstInstal", 1);
  f.disk->Refuse(true);
  f.disk->DeleteAll();
  f.disk->SetInt("cash", 5000);
  EXPECT_FALSE(f.disk->HasKey("FirstInstal")) << "the erase holds for the game";
  EXPECT_EQ(f.disk->GetInt("cash", 0), 5000);
  EXPECT_TRUE(f.behind->HasKey("FirstInstal"));
  f.disk->Refuse(false);
  f.disk->SetInt("cash", 4000);
  EXPECT_FALSE(f.behind->HasKey("FirstInstal"));
  EXPECT_EQ(f.behind->GetInt("cash", 0), 4000);
}

}  // namespace
}  // namespace ih::app_test
