/*
 * Runs wipes of window covers, footprints and shirts and checks what a wipe does to the player's
 * controls, the counters and the saved keys. A wipe starts when windowBtn() is pressed with an
 * item named in garabageObjects, which the tests set by hand in place of the sensor. Isslider then
 * stays true while targetValue climbs frame by frame, and its return to false marks the end.
 * Start() has to come first, since the items and controls used here are read after it.
 */
#include <gtest/gtest.h>

#include "cleaning_fixture.h"

namespace ih::test {
namespace {

using WipeTest = CleaningFixture;

TEST_F(WipeTest, LocksThePlayerWhileTheBarFillsAtSpeed) {
  Start();
  // Two different values, neither of them 2: the wipe sets both to 0 and ends with 2.0 on both
  // axes, so these are not put back.
  controller->horizontalSensitivity = 5.0f;
  controller->verticalSensitivity = 0.5f;
  Garbage& cover = *Covers()[0];
  Ref<Object> item = &cover.GetObject();
  // Taken now because the item is gone by the end, where the effect must stand in its place.
  const glm::vec3 where = item->Position();
  cleaner->garabageObjects = item;
  windowBtn->SetActive(true);
  cleaner->windowBtn();

  EXPECT_TRUE(cleaner->Isslider);
  EXPECT_FALSE(windowBtn->ActiveSelf());
  EXPECT_TRUE(slider->GetObject().ActiveSelf());
  EXPECT_FALSE(joystick->ActiveSelf());
  EXPECT_TRUE(controller->movementLocked);
  EXPECT_TRUE(controller->lookLocked);
  EXPECT_EQ(controller->horizontalSensitivity, 0.0f);
  EXPECT_EQ(controller->verticalSensitivity, 0.0f);

  // At Speed 0.5 the bar is full after 2 s of frames; the wipe ends on the frame after that.
  int filledAt = 0, doneAt = 0;
  // The limit of 130 leaves some room above the expected 121 or 122 frames, so a wipe that hangs
  // fails the checks below instead of looping forever.
  for (int frame = 1; frame <= 130 && !doneAt; ++frame) {
    Frames(*world, 1);
    if (!filledAt && cleaner->targetValue >= 1.0f) filledAt = frame;
    if (!cleaner->Isslider) doneAt = frame;
    if (!doneAt) {
      // The sum can step slightly past 1, while the image's fill stops at 1.
      EXPECT_FLOAT_EQ(slider->fillAmount, std::min(cleaner->targetValue, 1.0f));
    }
  }
  EXPECT_GE(filledAt, 120);
  EXPECT_LE(filledAt, 121);  // one frame's rounding of the float sum
  EXPECT_EQ(doneAt, filledAt + 1);

  EXPECT_FALSE(item);
  EXPECT_FALSE(slider->GetObject().ActiveSelf());
  EXPECT_TRUE(joystick->ActiveSelf());
  EXPECT_FALSE(controller->movementLocked);
  EXPECT_FALSE(controller->lookLocked);
  EXPECT_EQ(controller->horizontalSensitivity, 2.0f);
  EXPECT_EQ(controller->verticalSensitivity, 2.0f);
  ASSERT_TRUE(cleaner->ParticalObject);
  EXPECT_EQ(cleaner->ParticalObject->Position(), where);
  // The effect removes itself: 61 frames are just over one second.
  Frames(*world, 61);
  EXPECT_FALSE(cleaner->ParticalObject);
}

// The counters are those expected after one item is wiped, starting from one footprint and one
// shirt.
struct WipeCase {
  const char* name;
  int kind;  // -1: a window cover
  int expectedWCounter, expectedFcounter, expectedScounter;
  bool writesWindowKeys;
};

TEST_F(WipeTest, EachKindCountsAndFreesItsOwnPlace) {
  const WipeCase cases[] = {
      {"window cover", -1, 1, 1, 1, true},
      {"footprint", Garbage::kFootprint, 0, 0, 1, false},
      {"shirt", Garbage::kShirt, 0, 1, 0, false},
  };
  for (const WipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the WCounter and windowIndex0 keys written by the window cover would still be
    // there for the footprint and the shirt.
    store.inner.DeleteAll();
    Start();
    cleaner->FootSteps();
    // Three calls leave a single shirt, as the assertion on Scounter confirms.
    for (int visit = 0; visit < 3; ++visit) cleaner->shirt();
    ASSERT_EQ(cleaner->Fcounter, 1);
    ASSERT_EQ(cleaner->Scounter, 1);
    Garbage* item = c.kind < 0 ? Covers()[0] : Rough(c.kind)[0];
    const int pointsBefore = gm->Point;

    Wipe(*item);
    Frames(*world, 1);

    EXPECT_EQ(cleaner->WCounter, c.expectedWCounter);
    EXPECT_EQ(cleaner->Fcounter, c.expectedFcounter);
    EXPECT_EQ(cleaner->Scounter, c.expectedScounter);
    EXPECT_EQ(store.HasKey("WCounter"), c.writesWindowKeys);
    EXPECT_EQ(store.HasKey("windowIndex0"), c.writesWindowKeys);
    if (c.writesWindowKeys) {
      EXPECT_EQ(store.GetInt("WCounter", 0), 1);
      EXPECT_EQ(cleaner->windowindexLock[0], 1);
      EXPECT_TRUE(world->GetLog().Contains("WCounter = 1"));
    }
    EXPECT_EQ(gm->Point, pointsBefore + 1);
  }
}

TEST_F(WipeTest, KeepsTheItemItWasPressedForAndFreesThePlayerWhenItIsGone) {
  Start();
  auto covers = Covers();
  cleaner->garabageObjects = &covers[0]->GetObject();
  cleaner->windowBtn();
  // Standing between two covers, the sensor names the other one on every step.
  cleaner->garabageObjects = &covers[1]->GetObject();
  while (cleaner->Isslider) Frames(*world, 1);
  Frames(*world, 1);
  EXPECT_EQ(Indices(Covers()), std::vector<int>{1});

  // An item removed during the wipe: the player gets control back and nothing is counted.
  cleaner->garabageObjects = &covers[1]->GetObject();
  cleaner->windowBtn();
  // The press has already taken this cover, so the wipe is running when its item disappears.
  world->Destroy(covers[1]->GetObject());
  for (int frame = 0; frame < 130 && cleaner->Isslider; ++frame) Frames(*world, 1);
  EXPECT_FALSE(cleaner->Isslider);
  EXPECT_FALSE(controller->movementLocked);
  // Still the 1 from the first cover.
  EXPECT_EQ(cleaner->WCounter, 1);

  // No item at all: the button does nothing.
  cleaner->garabageObjects.Reset();
  cleaner->windowBtn();
  EXPECT_FALSE(cleaner->Isslider);
}

TEST_F(WipeTest, ASecondPressDuringTheWipeIsIgnored) {
  Start();
  Garbage& cover = *Covers()[0];
  cleaner->garabageObjects = &cover.GetObject();
  cleaner->windowBtn();
  // 60 frames at 0.5 per second bring the bar to about 0.5.
  Frames(*world, 60);
  const float reached = cleaner->targetValue;
  ASSERT_GT(reached, 0.4f);
  cleaner->windowBtn();
  EXPECT_EQ(cleaner->targetValue, reached) << "the bar goes on from where it stands";
  int frames = 0;
  while (cleaner->Isslider && frames < 200) {
    Frames(*world, 1);
    ++frames;
  }
  // About 60 frames remain, plus one for rounding and one to end the wipe. A bar restarted by the
  // second press would need about 120.
  EXPECT_LE(frames, 62) << "the wipe ends on time, not 2 s after the second press";
  EXPECT_EQ(cleaner->WCounter, 1);
}

TEST_F(WipeTest, AHeldGameHoldsTheBar) {
  Start();
  cleaner->garabageObjects = &Covers()[0]->GetObject();
  cleaner->windowBtn();
  Frames(*world, 30);
  const float reached = cleaner->targetValue;
  world->GetTime().SetTimeScale(0.0f);
  // Five seconds' worth of frames, more than twice a full wipe, yet with the time scale at 0 the
  // bar must not move at all.
  Frames(*world, 300);
  EXPECT_EQ(cleaner->targetValue, reached);
  EXPECT_TRUE(cleaner->Isslider);
}

}  // namespace
}  // namespace ih::test
