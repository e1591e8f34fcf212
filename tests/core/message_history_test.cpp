// The message history: a notice is taken when it comes up or changes while up, the same words
// shown again later are a new entry, the last twenty are kept in the store and come back after a
// restart, newest first on the panel, and a stored count that cannot be right reads as far as it
// fits.
#include "core/message_history.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/gym_report.h"
#include "core/report_keys.h"
#include "customers/gym_scene.h"
#include "platform/ui/rect_layout.h"
#include "support/hidden_object.h"

namespace ih::test {
namespace {

class MessageHistoryTest : public ::testing::Test {
 protected:
  std::unique_ptr<GymScene> gym;
  MessageHistory* history = nullptr;
  Object* panel = nullptr;

  void Start(MemorySettingsStore* keep = nullptr, const std::function<void(SettingsStore&)>& before = {}) {
    // The scene before goes first, as a restart does: its managers are the single instances
    // until then.
    gym.reset();
    gym = std::make_unique<GymScene>(GymOptions{}, [&](World& w) {
      if (keep) CopyInto(*keep, *w.Settings());
      if (before) before(*w.Settings());
      w.Create("GymReport").Add<GymReport>();
      Object& row = w.MakeTemplate("MessageRowTemplate");
      row.Add<RectLayout>();
      w.Create("Time", &row).Add<Text>();
      w.Create("Words", &row).Add<Text>();
      panel = &Hidden(w, "MessagesPanel");
      Object& rows = w.Create("MessageRows", panel);
      history = &w.Create("History").Add<MessageHistory>();
      history->panel = panel;
      history->rowTemplate = &row;
      history->rows = &rows;
    });
  }
  static void CopyInto(const MemorySettingsStore& from, SettingsStore& to) {
    for (int i = 0; i < MessageHistory::kKept; ++i) {
      to.SetString(keys::MessageTerm(i), from.GetString(keys::MessageTerm(i)));
      to.SetString(keys::MessageValues(i), from.GetString(keys::MessageValues(i)));
    }
    to.SetInt(keys::MessageCount, from.GetInt(keys::MessageCount));
  }
  void Notice(const std::string& term, std::vector<std::string> values = {}) {
    gym->notificationText->SetTerm(term);
    gym->notificationText->values = std::move(values);
    gym->notification->SetActive(true);
    gym->Step();
  }
  void Away() {
    gym->notification->SetActive(false);
    gym->Step();
  }
  std::string Row(int i) const {
    return gym->world.Find("MessageWords" + std::to_string(i))->Get<Text>()->text;
  }
};

TEST_F(MessageHistoryTest, ANoticeIsTakenWhenItComesUpOrChangesAndAgainWhenItComesBack) {
  Start();
  Notice("Customer are Waiting Membership");
  gym->Step(10);  // still up: the same entry
  Notice("Maintaine the equipments", {"Treadmill", "50"});
  Away();
  Notice("Customer are Waiting Membership");
  ASSERT_EQ(history->Entries().size(), 3u);
  EXPECT_EQ(history->Entries()[1].term, "Maintaine the equipments");
  EXPECT_EQ(history->Entries()[1].values, (std::vector<std::string>{"Treadmill", "50"}));
  EXPECT_EQ(history->Entries()[2].term, "Customer are Waiting Membership");
}

TEST_F(MessageHistoryTest, TheLastTwentyAreKeptAndComeBackNewestFirstAfterARestart) {
  Start();
  for (int i = 0; i < MessageHistory::kKept + 5; ++i) Notice("Notice " + std::to_string(i));
  ASSERT_EQ(static_cast<int>(history->Entries().size()), MessageHistory::kKept);
  EXPECT_EQ(history->Entries().front().term, "Notice 5");
  MemorySettingsStore saved;
  CopyInto(gym->store, saved);

  Start(&saved);
  ASSERT_EQ(static_cast<int>(history->Entries().size()), MessageHistory::kKept);
  panel->SetActive(true);
  gym->Step();
  EXPECT_EQ(Row(0), "Notice 24");
  EXPECT_EQ(Row(9), "Notice 15");
  history->Page(1);
  EXPECT_EQ(Row(0), "Notice 14");
  history->Page(1);  // no page past the last
  EXPECT_EQ(Row(9), "Notice 5");
}

TEST_F(MessageHistoryTest, AStoredCountThatCannotBeRightReadsAsFarAsItFits) {
  for (int count : {-3, 5000}) {
    SCOPED_TRACE(count);
    Start(nullptr, [&](SettingsStore& store) { store.SetInt(keys::MessageCount, count); });
    EXPECT_LE(static_cast<int>(history->Entries().size()), MessageHistory::kKept);
    panel->SetActive(true);
    gym->Step();
  }
}

}  // namespace
}  // namespace ih::test
