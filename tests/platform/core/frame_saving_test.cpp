// The engine saves a frame whole: every settings write of the frame, from the clicks of step 1 to
// the creation steps of a scene loaded in step 7, is committed once, after the last of them.

#include <gtest/gtest.h>

#include <string>

#include "platform/settings/memory_settings_store.h"
#include "support/probe.h"

namespace ih::test {
namespace {

// Journals every write and every commit (the end of the outermost batch) beside the hooks.
class JournalStore final : public SettingsStore {
 public:
  explicit JournalStore(Journal& journal) : journal_(journal) {}

  int GetInt(std::string_view key, int fallback) const override { return inner_.GetInt(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override {
    return inner_.GetFloat(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return inner_.GetString(key, fallback);
  }
  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  void SetInt(std::string_view key, int value) override {
    Note("set " + std::string(key));
    inner_.SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override { SetInt(key, static_cast<int>(value)); }
  void SetString(std::string_view key, std::string_view) override { SetInt(key, 0); }
  void DeleteAll() override {
    Note("erase");
    inner_.DeleteAll();
  }
  void BeginBatch() override { ++depth_; }
  void EndBatch() override {
    if (--depth_ == 0) journal_.push_back("commit");
  }
  const std::string& LastError() const override { return inner_.LastError(); }

 private:
  // A write outside any batch is a commit of its own.
  void Note(std::string line) { journal_.push_back(depth_ > 0 ? line : line + " (committed alone)"); }
  Journal& journal_;
  MemorySettingsStore inner_;
  int depth_ = 0;
};

class FrameSaving : public ::testing::Test {
 protected:
  FrameSaving() { world.SetSettings(&store); }
  Journal journal;
  JournalStore store{journal};
  World world;
};

TEST_F(FrameSaving, EveryWriteOfAFrameIsCommittedOnceAfterItsLastStep) {
  world.Build([&](World& w) {
    w.Create("P").Add<Probe>(journal, "P").onFrame = [&](Probe&) {
      store.SetInt("Points", 10);
      store.SetInt("Level", 1);
    };
  });
  Frames(world, 1);
  journal.clear();
  world.QueueInput([&] {
    store.DeleteAll();
    store.SetInt("cash", 1000);
  });
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"erase", "set cash", "P.frame", "set Points", "set Level", "commit"}));
}

TEST_F(FrameSaving, ASceneLoadedAtTheEndOfAFrameIsSavedWithThatFrame) {
  world.RegisterScene("Next", [&](World& w, std::string&) {
    store.SetInt("CustomerSpwnTimer", 20);  // as a creation step writes on a new game
    w.Create("N");
    return true;
  });
  world.QueueInput([&] {
    store.DeleteAll();
    store.SetInt("cash", 5000);
    world.LoadScene("Next");
  });
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"erase", "set cash", "set CustomerSpwnTimer", "commit"}));
}

TEST_F(FrameSaving, ASceneLoadedBetweenFramesIsSavedAsOneWhole) {
  world.RegisterScene("Next", [&](World&, std::string&) {
    store.SetInt("cash", 4000);
    store.SetInt("CustomerSpwnTimer", 20);
    return true;
  });
  store.SetInt("FirstInstal", 1);
  std::string error;
  ASSERT_TRUE(world.LoadSceneNow("Next", error)) << error;
  EXPECT_EQ(journal,
            (Journal{"set FirstInstal (committed alone)", "set cash", "set CustomerSpwnTimer", "commit"}));
}

}  // namespace
}  // namespace ih::test
