/*
 * Follows an item from the press of the trash button to its removal a second later, and the bin's
 * count from the first item to the bag released at the tenth. The throw has two halves: the press
 * hides the button, saves the item and puts it in the bin, and the frames that follow destroy it,
 * raise the count and show the close button. Between the two, further presses and the close button
 * must change nothing.
 */
#include <gtest/gtest.h>

#include "cleaning_fixture.h"

namespace ih::test {
namespace {

using DustbinTest = CleaningFixture;

TEST_F(DustbinTest, AThrowHoldsTheItemInTheBinForASecond) {
  Start();
  Garbage& item = *StartingGarbage()[1];
  // A Ref turns false once its object is destroyed, so it can be asked after the throw, when the
  // plain reference is no longer valid.
  Ref<Object> object = &item.GetObject();
  trashBtn->SetActive(true);
  cleaner->Trush.trushObject = object;
  cleaner->TrushBtn();

  EXPECT_TRUE(cleaner->Trush.IsTrushPick);
  EXPECT_FALSE(object->Get<BoxCollider>()->Enabled());
  EXPECT_FALSE(object->Get<Highlight>()->IsOn());
  EXPECT_FALSE(trashBtn->ActiveSelf());
  EXPECT_EQ(object->Parent(), holder);
  EXPECT_EQ(object->Position(), holder->Position());
  EXPECT_TRUE(holder->ActiveSelf());
  EXPECT_TRUE(dustBin->ActiveSelf());
  EXPECT_EQ(dustBin->Get<Animator>()->CurrentState(), "Play");
  // Already saved at the press, while the item still lies in the bin.
  EXPECT_EQ(store.GetInt("GarbageIndex1", 0), 1);

  // Stops short of the full second, then two more frames carry the throw past it.
  Frames(*world, 59);
  EXPECT_TRUE(object);
  EXPECT_FALSE(dustbinBtn->ActiveSelf());
  Frames(*world, 2);
  EXPECT_FALSE(object);
  EXPECT_FALSE(cleaner->Trush.IsTrushPick);
  EXPECT_TRUE(dustbinBtn->ActiveSelf());
  EXPECT_FALSE(holder->ActiveSelf());
  EXPECT_TRUE(dustBin->ActiveSelf());  // stays out until the close button
  EXPECT_EQ(cleaner->counter, 1);
}

struct BinFillCase {
  int thrown;
  bool capShown;
  int counter;
  std::size_t bags;
};

TEST_F(DustbinTest, TheEighthItemCapsTheBinAndTheTenthReleasesABag) {
  // The cap shows from 8 items; the tenth hides it, sets the count back to 0 and drops one bag, so
  // 11 items leave a count of 1.
  const BinFillCase cases[] = {
      {7, false, 7, 0}, {8, true, 8, 0}, {9, true, 9, 0}, {10, false, 0, 1}, {11, false, 1, 1},
  };
  for (const BinFillCase& c : cases) {
    SCOPED_TRACE("items thrown: " + std::to_string(c.thrown));
    // Twelve places hold the largest case of 11. The store is shared between the cases, yet the
    // count of the bin begins at 0 in each new scene.
    Start({.randomPlaces = 12});
    for (int i = 0; i < c.thrown; ++i) cleaner->RandomGarbage();
    for (int i = 0; i < c.thrown; ++i) {
      auto lying = Rough(Garbage::kRandomGarbage);
      ASSERT_FALSE(lying.empty());
      Throw(*lying.back());
    }
    EXPECT_EQ(cap->ActiveSelf(), c.capShown);
    EXPECT_EQ(cleaner->counter, c.counter);
    std::vector<Garbage*> bags;
    for (Garbage* item : Dirt())
      if (item->IsTrushBag) bags.push_back(item);
    ASSERT_EQ(bags.size(), c.bags);
    if (c.bags == 0) continue;
    // The bag drops from the carry point, pushed along the camera's forward and up directions.
    const auto* body = bags[0]->GetObject().Get<Rigidbody>();
    // The camera looks along z, so the forward push shows in z and leaves x at 0.
    EXPECT_NEAR(body->velocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->velocity.z, 1.0f, 1e-4f);
    EXPECT_GT(bags[0]->GetObject().Position().z, pickPoint->Position().z);
  }
}

TEST_F(DustbinTest, ASecondPressDuringAThrowCountsNothing) {
  Start();
  cleaner->RandomGarbage();
  cleaner->RandomGarbage();
  Garbage& item = *Rough(Garbage::kRandomGarbage).back();
  const int pointsBefore = gm->Point;
  cleaner->Trush.trushObject = &item.GetObject();
  cleaner->TrushBtn();
  cleaner->TrushBtn();
  // Twice the length of a throw, so a second one started by the extra press would have had time to
  // finish and be counted.
  Frames(*world, kThrowFrames * 2);
  EXPECT_EQ(cleaner->counter, 1);
  EXPECT_EQ(cleaner->RGarabgeCounter, 1);
  EXPECT_EQ(gm->Point, pointsBefore + 1);
}

// Putting the bin away while an item is on its way in would bring the bin and its button back a
// second later, and a second press would then take the bin out again.
TEST_F(DustbinTest, TheBinCannotBePutAwayDuringAThrow) {
  Start();
  // A first throw brings the close button out, so that the next press can be seen to hide it.
  Throw(*StartingGarbage()[0]);
  ASSERT_TRUE(dustbinBtn->ActiveSelf());
  // A different item from the one above, which has left the list.
  cleaner->Trush.trushObject = &StartingGarbage()[0]->GetObject();
  cleaner->TrushBtn();
  EXPECT_FALSE(dustbinBtn->ActiveSelf()) << "the button waits for the throw to end";
  // Calls the handler directly: hiding the button is not enough, the handler must refuse by itself
  // during a throw.
  cleaner->DustinOnOffBtn();
  EXPECT_TRUE(dustBin->ActiveSelf());
  Frames(*world, kThrowFrames);
  EXPECT_TRUE(dustbinBtn->ActiveSelf());
  cleaner->DustinOnOffBtn();
  EXPECT_FALSE(dustBin->ActiveSelf());
  EXPECT_FALSE(dustbinBtn->ActiveSelf());
  Frames(*world, kThrowFrames);
  EXPECT_FALSE(dustBin->ActiveSelf()) << "nothing brings it back";
}

TEST_F(DustbinTest, ThrowingFreesThePlaceOfTheItemsOwnKind) {
  Start();
  for (int i = 0; i < 3; ++i) cleaner->RandomGarbage();
  cleaner->FootSteps();
  Throw(*Rough(Garbage::kRandomGarbage)[0]);
  // The counter says how many places are taken, not which. Throwing the item of place 0 takes it
  // from 3 to 2, and the next spawn goes to place 2.
  EXPECT_EQ(cleaner->RGarabgeCounter, 2);
  cleaner->RandomGarbage();
  EXPECT_EQ(Dirt().back()->GetObject().Position(), randomPlaces[2]->Position());

  // A footprint is wiped, not thrown; if one reached the bin it frees a footprint place only.
  Throw(*Rough(Garbage::kFootprint)[0]);
  EXPECT_EQ(cleaner->Fcounter, 0);
  EXPECT_EQ(cleaner->RGarabgeCounter, 3);
}

TEST_F(DustbinTest, NothingToThrowDoesNothing) {
  Start();
  // No target has been set at this point; the second press below has one that was destroyed.
  cleaner->TrushBtn();
  Garbage& item = *StartingGarbage()[0];
  cleaner->Trush.trushObject = &item.GetObject();
  world->Destroy(item.GetObject());
  // Lets the destruction take effect before the button is pressed.
  Frames(*world, 1);
  cleaner->TrushBtn();
  EXPECT_FALSE(cleaner->Trush.IsTrushPick);
  EXPECT_FALSE(dustBin->ActiveSelf());
  EXPECT_EQ(store.GetInt("GargbageCounter", 0), 0);
}

TEST_F(DustbinTest, TheCloseButtonPutsTheBinAwayAndBringsItBack) {
  Start();
  // Shown by hand, since the button's two directions can be checked without a throw.
  dustBin->SetActive(true);
  dustbinBtn->SetActive(true);
  cleaner->DustinOnOffBtn();
  EXPECT_FALSE(dustBin->ActiveSelf());
  EXPECT_FALSE(dustbinBtn->ActiveSelf());
  cleaner->DustinOnOffBtn();
  EXPECT_TRUE(dustBin->ActiveSelf());
  EXPECT_TRUE(dustbinBtn->ActiveSelf());
}

}  // namespace
}  // namespace ih::test
