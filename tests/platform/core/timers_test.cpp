/*
 * Covers delayed calls, repeating calls and routines owned by components, and the clock that
 * drives them. The fixture builds two owners, A and B, and runs one frame before each test, so
 * timers are scheduled on components that have already started. Callbacks append to a shared
 * journal, and tests then advance a set number of frames of 1/60 s and compare what ran. Scaled
 * and unscaled timers wait in separate queues, and only the scaled one stops with the time scale
 * at zero.
 */
#include <gtest/gtest.h>

#include "support/probe.h"

namespace ih::test {
namespace {

struct TimerFixture : ::testing::Test {
  World world;
  Journal journal;
  Probe* a = nullptr;
  Probe* b = nullptr;
  void SetUp() override {
    world.Build([&](World& w) {
      // The probes get no journal, so the fixture's journal holds only what the timers write.
      a = &w.Create("A").Add<Probe>();
      b = &w.Create("B").Add<Probe>();
    });
    Frames(world, 1);
  }
  TimerCallback Note(std::string what) {
    // Keeps its own copy of the text but points at the fixture, so the callback is valid only
    // while the fixture lives.
    return [this, what] { journal.push_back(what); };
  }
};

TEST_F(TimerFixture, DueTimersRunInDueOrderAndTiesInScheduleOrder) {
  a->Invoke("Late", 0.5f, Note("late"));
  b->Invoke("Tie1", 0.2f, Note("tie1"));
  // Due together with Tie1 but scheduled after it. Tie1 belongs to the later object B and still
  // runs first, so ties do not follow the creation order of the owners.
  a->Invoke("Tie2", 0.2f, Note("tie2"));
  a->Invoke("Early", 0.1f, Note("early"));
  Frames(world, 60);
  EXPECT_EQ(journal, (Journal{"early", "tie1", "tie2", "late"}));
}

TEST_F(TimerFixture, CancelByNameStopsOnlyThatOwnersCallsOfThatName) {
  a->Invoke("Move", 0.1f, Note("a.move"));
  a->Invoke("Stay", 0.1f, Note("a.stay"));
  b->Invoke("Move", 0.1f, Note("b.move"));
  a->CancelInvoke("Move");
  EXPECT_FALSE(a->IsInvoking("Move"));
  EXPECT_TRUE(b->IsInvoking("Move"));
  Frames(world, 30);
  EXPECT_EQ(journal, (Journal{"a.stay", "b.move"}));
}

TEST_F(TimerFixture, RepeatingCallRunsAfterItsFirstDelayThenEveryIntervalUntilCancelled) {
  int count = 0;
  a->InvokeRepeating("Spawn", 1.0f, 0.5f, [&] { ++count; });
  // The counts stop a frame short of the full second and then a frame past it, so rounding at
  // exactly 1.0 s cannot decide the result.
  Frames(world, 59);  // 0.983 s
  EXPECT_EQ(count, 0);
  Frames(world, 2);  // 1.017 s
  EXPECT_EQ(count, 1);
  Frames(world, 60);  // 2.017 s: 1.5 and 2.0
  EXPECT_EQ(count, 3);
  a->CancelInvoke("Spawn");
  // Two more seconds would hold about four further runs if the cancel had not worked.
  Frames(world, 120);
  EXPECT_EQ(count, 3);
}

TEST_F(TimerFixture, RepeatingCallCanCancelItself) {
  int count = 0;
  a->InvokeRepeating("Tick", 0.0f, 0.1f, [&] {
    // Cancels from inside its own callback. The 120 frames leave room for about twenty runs, so a
    // count of 2 shows that it was not scheduled again.
    if (++count == 2) a->CancelInvoke("Tick");
  });
  Frames(world, 120);
  EXPECT_EQ(count, 2);
}

TEST_F(TimerFixture, TimerScheduledWhileTimersRunWaitsForTheNextFrame) {
  a->Invoke("First", 0.0f, [&] {
    journal.push_back("first");
    // Already due when scheduled, yet it waits a frame, so a call that reschedules itself with no
    // delay cannot hold up a frame forever.
    a->Invoke("Second", 0.0f, Note("second"));
  });
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"first"}));
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"first", "second"}));
}

TEST_F(TimerFixture, TimeScaleZeroHoldsEveryTimerUntilResumed) {
  a->Invoke("Later", 0.5f, Note("later"));
  // A routine runs its first stretch inside StartRoutine, then waits the seconds it returns; an
  // empty result ends it. Here stretches follow at about 0.25 s and 0.5 s of scaled time, the last
  // one after the call due at 0.5 s.
  a->StartRoutine("Routine", [&, step = 0]() mutable -> std::optional<float> {
    journal.push_back("routine" + std::to_string(step));
    return ++step < 3 ? std::optional<float>(0.25f) : std::nullopt;
  });
  world.GetTime().SetTimeScale(0.0f);
  Frames(world, 600);
  EXPECT_EQ(journal, (Journal{"routine0"}));
  world.GetTime().SetTimeScale(1.0f);
  Frames(world, 60);
  EXPECT_EQ(journal, (Journal{"routine0", "routine1", "later", "routine2"}));
}

TEST_F(TimerFixture, CallsKeepRunningWhileHiddenButRoutinesEnd) {
  a->Invoke("Call", 0.2f, Note("call"));
  a->StartRoutine("Routine", [&]() -> std::optional<float> {
    journal.push_back("stretch");
    return 0.1f;
  });
  a->GetObject().SetActive(false);
  // Hiding the owner ends the routine at once, before any frame; the only "stretch" in the journal
  // came from StartRoutine itself.
  EXPECT_FALSE(a->IsRoutineRunning("Routine"));
  Frames(world, 30);
  EXPECT_EQ(journal, (Journal{"stretch", "call"}));
}

TEST_F(TimerFixture, DestroyedOwnerRunsNoTimerFromTheMomentItIsMarked) {
  a->Invoke("Never", 0.0f, Note("never"));
  a->InvokeRepeating("NeverEither", 0.0f, 0.1f, Note("never either"));
  world.Destroy(a->GetObject());
  Frames(world, 5);
  EXPECT_TRUE(journal.empty());
  // The queue must be empty too, not merely silent: the repeating call may not stay behind for an
  // owner that is gone.
  EXPECT_EQ(world.Timers().Pending(), 0u);
}

TEST_F(TimerFixture, AnUnscaledRoutineRunsOnWhileThePausedGameHoldsTheScaledOne) {
  // Builds a routine that asks for one wait on its first call and writes its text on the second.
  // The flag inside the closure tells the two calls apart.
  const auto after = [this](float seconds, std::string what) -> Routine {
    return [this, seconds, what, waited = false]() mutable -> std::optional<float> {
      if (!waited) {
        waited = true;
        return seconds;
      }
      journal.push_back(what);
      return std::nullopt;
    };
  };
  a->StartUnscaledRoutine("Wait", after(1.0f, "unscaled"));
  b->StartRoutine("Wait", after(1.0f, "scaled"));
  EXPECT_TRUE(a->IsRoutineRunning("Wait"));
  world.GetTime().SetTimeScale(0.0f);
  // 70 frames are about 1.17 s of real time, enough for the unscaled wait of 1 s, while the scaled
  // one makes no progress.
  Frames(world, 70);
  EXPECT_EQ(journal, (Journal{"unscaled"}));
  EXPECT_FALSE(a->IsRoutineRunning("Wait"));
  EXPECT_TRUE(b->IsRoutineRunning("Wait"));
}

TEST_F(TimerFixture, StoppingOrHidingEndsAnUnscaledRoutine) {
  // Always asks for another half second, so it can end only from outside: by StopRoutine, by
  // hiding its owner, or by destroying it.
  const Routine never = [] { return std::optional<float>(0.5f); };
  a->StartUnscaledRoutine("Loop", never);
  a->StopRoutine("Loop");
  EXPECT_FALSE(a->IsRoutineRunning("Loop"));
  b->StartUnscaledRoutine("Loop", never);
  b->GetObject().SetActive(false);
  EXPECT_FALSE(b->IsRoutineRunning("Loop"));
  b->GetObject().SetActive(true);
  b->StartUnscaledRoutine("Loop", never);
  world.Destroy(b->GetObject());
  Frames(world, 1);
  EXPECT_EQ(world.UnscaledTimers().Pending(), 0u);
}

TEST(Time, FrameTimeIsCappedAndTheSmoothedTimeIsZeroWhilePaused) {
  Time time;
  time.Advance(0.5f);
  EXPECT_FLOAT_EQ(time.DeltaTime(), Time::kMaxFrameTime);
  time.SetTimeScale(0.0f);
  // The frame before had a time above zero, so a smoothed value of zero shows that nothing carries
  // over into the pause.
  time.Advance(kFrame);
  EXPECT_EQ(time.DeltaTime(), 0.0f);
  EXPECT_EQ(time.SmoothDeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), kFrame);
}

TEST(Time, SmoothedTimeOfAFixedFrameTimeIsThatFrameTime) {
  Time time;
  for (int i = 0; i < 10; ++i) time.Advance(kFrame);
  EXPECT_FLOAT_EQ(time.SmoothDeltaTime(), kFrame);
}

}  // namespace
}  // namespace ih::test
