/*
 * Plays the cleaning tutorial in both orders and checks its messages and its saved end. Whichever
 * of garbage and windows is finished first brings up a request for the other, and finishing both
 * sets tutrialComplete, after which further cleaning and restarts stay silent.
 */
#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "cleaning_fixture.h"

namespace ih::test {
namespace {

class TutorialTest : public CleaningFixture {
 protected:
  void ExpectCompleted() {
    EXPECT_EQ(store.GetInt("tutrialComplete", 0), 1);
    EXPECT_TRUE(notification->ActiveSelf());
    EXPECT_EQ(notificationText->Term(), "Now you go to Computer");
    EXPECT_TRUE(tutorialPanel->ActiveSelf());
    EXPECT_EQ(tutorialText->Term(), "Now you have to go computer table and order equipments");
    // Checked besides the term because in the windows-first order the panel held plain text just
    // before. The new term has to replace it in what the player sees.
    EXPECT_EQ(tutorialText->Shown(), "Now you have to go computer table and order equipments");
  }
};

TEST_F(TutorialTest, GarbageFirstAsksForTheWindowsThenCompletes) {
  Start();
  // One list serves all three throws, since each throw destroys only its own item and the
  // remaining pointers stay valid.
  auto garbage = StartingGarbage();
  Throw(*garbage[0]);
  Throw(*garbage[1]);
  // Two of the three items are gone, so neither half is finished and nothing may be shown yet.
  EXPECT_FALSE(tutorialPanel->ActiveSelf());
  EXPECT_FALSE(notification->ActiveSelf());

  Throw(*garbage[2]);
  EXPECT_TRUE(world->GetLog().Contains("completetutorial----------------"));
  EXPECT_EQ(store.GetInt("GargbageCounter", 0), 3);
  EXPECT_TRUE(tutorialPanel->ActiveSelf());
  EXPECT_EQ(tutorialText->Term(), "Remove cover on windows");
  EXPECT_TRUE(notification->ActiveSelf());
  EXPECT_EQ(notificationText->Term(), "Remove cover on windows");
  EXPECT_EQ(store.GetInt("tutrialComplete", 0), 0);

  auto covers = Covers();
  Wipe(*covers[0]);
  // One of the two covers is still up, so the tutorial must not count as complete.
  EXPECT_EQ(store.GetInt("tutrialComplete", 0), 0);
  Wipe(*covers[1]);
  ExpectCompleted();
}

TEST_F(TutorialTest, WindowsFirstAsksForTheGarbageInPlainTextThenCompletes) {
  Start();
  // The ad manager lives in the menu scene; here one stands in, as it does after the menu.
  world->Build([](World& w) { w.Create("AdsManager").Add<AdsManager>(); });
  ASSERT_TRUE(AdsManager::adsManager);
  for (Garbage* cover : Covers()) Wipe(*cover);
  EXPECT_TRUE(world->GetLog().Contains("WCounter = 2"));
  EXPECT_TRUE(notification->ActiveSelf());
  EXPECT_EQ(notificationText->Term(), "Clean the garbage");
  EXPECT_TRUE(tutorialPanel->ActiveSelf());
  // This request is written as plain text, so it is checked through Shown() and `text`, not
  // through the term.
  EXPECT_EQ(tutorialText->Shown(), "Clean the garbage");
  EXPECT_EQ(tutorialText->text, "Clean the garbage");

  for (Garbage* item : StartingGarbage()) Throw(*item);
  ExpectCompleted();
}

TEST_F(TutorialTest, NeverRunsAgainOnceComplete) {
  Start();
  for (Garbage* cover : Covers()) Wipe(*cover);
  for (Garbage* item : StartingGarbage()) Throw(*item);
  ASSERT_EQ(store.GetInt("tutrialComplete", 0), 1);
  // Hidden by hand, so that if either is active later, something showed it again.
  notification->SetActive(false);
  tutorialPanel->SetActive(false);

  // A non-rough bag still counts after the tutorial, and the tutorial stays silent.
  Garbage& bag = SpawnRough(*bagTemplate);
  bag.IsRough = false;
  // Called directly, without the bin. The three starting items and this bag make a garbage count
  // of 4, one more than the tutorial needs, and passing that number must not start it again.
  bag.Destroy();
  EXPECT_EQ(cleaner->Gcounter, 4);
  Start();
  EXPECT_FALSE(notification->ActiveSelf());
  EXPECT_FALSE(tutorialPanel->ActiveSelf());
}

}  // namespace
}  // namespace ih::test
