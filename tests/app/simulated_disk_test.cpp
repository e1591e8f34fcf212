// The disk scripts can make refuse writes keeps the store's contract: values stay readable, the
// reason is given, and what is owed is paid at the first write once the disk takes writes again.
#include "app/simulated_disk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/forwarding_settings_store.h"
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

// The store behind, saying when a batch opens and closes and what is written in between.
class BatchRecorder : public ForwardingSettingsStore {
 public:
  explicit BatchRecorder(std::vector<std::string>& calls)
      : ForwardingSettingsStore(std::make_unique<MemorySettingsStore>()), calls_(calls) {}
  void BeginBatch() override {
    calls_.push_back("begin");
    ForwardingSettingsStore::BeginBatch();
  }
  void EndBatch() override {
    calls_.push_back("end");
    ForwardingSettingsStore::EndBatch();
  }
  void SetInt(std::string_view key, int value) override {
    calls_.push_back(std::string(key));
    ForwardingSettingsStore::SetInt(key, value);
  }

 private:
  std::vector<std::string>& calls_;
};

// A frame is saved whole through the disk as without it: its batch reaches the store behind, and
// what was owed is paid inside the batch of the frame that pays it.
TEST(SimulatedDisk, AFramesBatchReachesTheStoreBehindWithWhatIsPaidInIt) {
  std::vector<std::string> calls;
  SimulatedDisk disk(std::make_unique<BatchRecorder>(calls));
  disk.Refuse(true);
  {
    SettingsBatch frame(&disk);
    disk.SetInt("cash", 1000);
  }
  disk.Refuse(false);
  {
    SettingsBatch frame(&disk);
    disk.SetInt("Points", 10);
  }
  // The refused frame's batch writes nothing; the next one holds the debt and its own write.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ((std::vector<std::string>(calls.begin(), calls.begin() + 3)),
            (std::vector<std::string>{"begin", "end", "begin"}));
  EXPECT_EQ(calls.back(), "end");
  std::vector<std::string> paid(calls.begin() + 3, calls.end() - 1);
  std::sort(paid.begin(), paid.end());
  EXPECT_EQ(paid, (std::vector<std::string>{"Points", "cash"}));
  EXPECT_EQ(disk.GetInt("cash", 0), 1000);
}

}  // namespace
}  // namespace ih::app_test
