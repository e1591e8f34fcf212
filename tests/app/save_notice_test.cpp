// A disk that refuses the game's writes: the player is told, for as long as it lasts, and what
// was saved before is not lost.
#include "platform/settings/save_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/game_session.h"
#include "app/temp_dir.h"
#include "core/game_manager.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/settings/sqlite_settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layer.h"

namespace ih::app_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kFull = "could not save to settings.db: database or disk is full";

// The settings file behind a disk that can be made to refuse writes. While it refuses, values
// are kept in memory (reads see them) and owed; the first write after it takes writes again pays
// what is owed first, as the real store does.
class RefusingDisk final : public SettingsStore {
 public:
  explicit RefusingDisk(std::unique_ptr<SettingsStore> file) : file_(std::move(file)) {}

  int GetInt(std::string_view key, int fallback) const override {
    return owed_.contains(std::string(key)) ? pending_.GetInt(key, fallback) : file_->GetInt(key, fallback);
  }
  float GetFloat(std::string_view key, float fallback) const override {
    return owed_.contains(std::string(key)) ? pending_.GetFloat(key, fallback)
                                            : file_->GetFloat(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return owed_.contains(std::string(key)) ? pending_.GetString(key, fallback)
                                            : file_->GetString(key, fallback);
  }
  bool HasKey(std::string_view key) const override {
    return owed_.contains(std::string(key)) || file_->HasKey(key);
  }
  void SetInt(std::string_view key, int value) override {
    pending_.SetInt(key, value);
    Write(key);
  }
  void SetFloat(std::string_view key, float value) override {
    pending_.SetFloat(key, value);
    Write(key);
  }
  void SetString(std::string_view key, std::string_view value) override {
    pending_.SetString(key, value);
    Write(key);
  }
  void DeleteAll() override {
    file_->DeleteAll();
    owed_.clear();
    pending_.DeleteAll();
  }
  const std::string& LastError() const override { return refusing_ ? error_ : file_->LastError(); }

  bool refusing_ = false;

 private:
  void Write(std::string_view key) {
    owed_.emplace(key);
    if (refusing_) return;
    for (const std::string& owed : owed_) Copy(owed);
    owed_.clear();
  }
  void Copy(const std::string& key) {
    const SettingValue* value = pending_.Find(key);
    if (!value) return;
    if (const int* i = std::get_if<int>(value)) file_->SetInt(key, *i);
    if (const float* f = std::get_if<float>(value)) file_->SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(value)) file_->SetString(key, *s);
  }

  std::unique_ptr<SettingsStore> file_;
  MemorySettingsStore pending_;
  std::set<std::string, std::less<>> owed_;
  std::string error_ = kFull;
};

struct RefusedWrites : ::testing::Test {
  TempDir temp;
  RefusingDisk* disk = nullptr;
  std::unique_ptr<GameSession> session;

  void SetUp() override {
    std::string error;
    auto file = SqliteSettingsStore::Open(temp.Path(), error);
    ASSERT_TRUE(file) << error;
    auto refusing = std::make_unique<RefusingDisk>(std::move(file));
    disk = refusing.get();
    SessionOptions options;
    options.assetsDir = IH_ASSETS_DIR;
    session = GameSession::Create(std::move(refusing), options, error);
    ASSERT_TRUE(session) << error;
    ASSERT_TRUE(session->Start(kFrame, error)) << error;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) session->Step(FrameInput{}, kFrame);
  }
  void Press(const char* name) {
    Button* button = session->GetWorld().Find(name)->Get<Button>();
    ASSERT_TRUE(button->CanClick()) << name;
    session->GetWorld().QueueInput([button] { button->Click(); });
    Frames(1);
  }
  bool NoticeShown() const { return session->GetWorld().Find("SaveNotice")->ActiveInScene(); }
  std::string NoticeText() const {
    return session->GetWorld().Find("SaveNoticeText")->Get<LocalizedText>()->Shown();
  }
};

TEST_F(RefusedWrites, TheNoticeStaysWhileTheDiskRefusesAndGoesOnceAWriteGetsThrough) {
  Press("NewGameBtn");
  Frames(2);
  GameManager* gm = GameManager::GM.Get();
  ASSERT_NE(gm, nullptr);
  EXPECT_FALSE(NoticeShown());

  disk->refusing_ = true;
  gm->BuildObject = session->GetWorld().Find("gate");
  gm->BuyBuilding();  // the gate: cash, the first-install flag, level and points, all refused
  Frames(1);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), std::string("Progress is not being saved: ") + kFull);
  Frames(120);
  EXPECT_TRUE(NoticeShown()) << "the notice stays while writes are refused";
  EXPECT_EQ(gm->YourCash, 1000) << "the game goes on with what it holds";

  // The disk takes writes again; the next write pays what was owed, and the notice goes.
  disk->refusing_ = false;
  gm->Progress(1);
  Frames(1);
  EXPECT_FALSE(NoticeShown());

  // Everything reached the file: reopened, it holds the purchase and the point.
  session.reset();
  std::string error;
  auto file = SqliteSettingsStore::Open(temp.Path(), error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->GetInt("cash", 0), 1000);
  EXPECT_EQ(file->GetInt("FirstInstal", 0), 1);
  EXPECT_EQ(file->GetInt("Level", 0), 1);
  EXPECT_EQ(file->GetInt("Points", 0), 11);
}

TEST_F(RefusedWrites, WhatWasSavedBeforeIsNotLostWhenTheGameEndsRefused) {
  Press("NewGameBtn");
  Frames(2);
  GameManager* gm = GameManager::GM.Get();
  ASSERT_NE(gm, nullptr);
  gm->YourCash = 4321;
  gm->CashUpdate(4321);
  disk->refusing_ = true;
  gm->YourCash = 1;
  gm->CashUpdate(1);
  Frames(1);
  EXPECT_TRUE(NoticeShown());
  EXPECT_NE(NoticeText().find("database or disk is full"), std::string::npos);

  // Quit while refused: the file keeps its last good values, none of them damaged.
  session.reset();
  std::string error;
  auto file = SqliteSettingsStore::Open(temp.Path(), error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->GetInt("cash", 0), 4321);
  EXPECT_EQ(file->GetFloat("CustomerSpwnTimer", 0.0f), 20.0f);
}

TEST_F(RefusedWrites, TheNoticeIsOnTheMenuToo) {
  disk->refusing_ = true;
  session->Settings().SetInt("a key of the test's own", 0);  // any write refused on the menu
  Frames(1);
  EXPECT_EQ(session->GetWorld().SceneName(), "MainMenu");
  EXPECT_TRUE(NoticeShown());
  Press("NewGameBtn");  // erases and writes the start cash: refused as well
  Frames(2);
  EXPECT_EQ(session->GetWorld().SceneName(), "GamePlay");
  EXPECT_TRUE(NoticeShown());
  EXPECT_TRUE(session->GetWorld().Ui().TakesInput(*session->GetWorld().Find("PauseBtn")))
      << "the notice informs; it holds nothing";
}

}  // namespace
}  // namespace ih::app_test
