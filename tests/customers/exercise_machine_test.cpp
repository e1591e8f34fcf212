/*
 * Runs customers through the machine places and checks a workout from arrival to release, the wear
 * it causes, the turning away at a damaged place, and the repair. Arrive puts a changed customer
 * into a place's volume with its lock set. The workout then hides the customer behind the
 * machine's posed copy, and 15 s of game time later it shows the customer again, frees the path
 * and drops garbage. A start that finds Health at 0 marks the place damaged, and later arrivals
 * cost the player cash instead of training. Repair fills a bar over about two seconds and gives
 * the start health back.
 */
#include <gtest/gtest.h>

#include "gym_scene.h"

namespace ih::test {
namespace {

// A changed customer of `character` for place `place`, standing in the place's volume; the
// next physics step starts its workout. Its route leads out of the place.
Customer& Arrive(GymScene& gym, int place, int character = 0, int path = -1) {
  Customer& customer = gym.Place(character, PlaceAt(place), GymScene::ChangedFlags);
  // The default of -1 makes the path equal to the place. A different path, such as 7 for the stray
  // customer, lets a test tell whose lock was released.
  customer.path = path < 0 ? place : path;
  // Arrive bypasses the spawner, so it must take the lock that the workout's end or the turning
  // away gives back.
  gym.spawner->LockPath[static_cast<std::size_t>(customer.path)] = 1;
  WaypointPath* out = nullptr;
  gym.world.Build([&](World& w) {
    out = &w.Create("Out").Add<WaypointPath>();
    out->points = {PlaceAt(place), PlaceExit(place)};
  });
  customer.Mover()->SetPath(out);
  return customer;
}

const std::string& MachineState(const ExerciseMachine& machine) {
  return machine.Anim->CurrentState();
}
Object& Posed(const ExerciseMachine& machine, int character) {
  // The posed copies are indexed by character, the same number the machine keeps in customerindex.
  return *machine.PrefabObject[static_cast<std::size_t>(character)];
}

TEST(ExerciseMachineTest, StartSetsTheWorkoutLengthTheAnimatorAndAWhiteMaterial) {
  GymScene gym;
  const ExerciseMachine& machine = *gym.places[0];
  EXPECT_EQ(machine.time, 15);
  ASSERT_TRUE(machine.Anim);
  EXPECT_EQ(&machine.Anim->GetObject(), machine.GetObject().FindChild("Model"));
  EXPECT_EQ(gym.world.Materials().Find("machine")->color, glm::vec3(1.0f));
}

TEST(ExerciseMachineTest, AWorkoutLastsFifteenSecondsWithTheEffectFromTen) {
  GymScene gym;
  ExerciseMachine& machine = *gym.places[1];
  Customer& customer = Arrive(gym, 1, 2);
  gym.Step(2);

  Object& character = customer.GetObject();
  EXPECT_FALSE(customer.Isworkout);
  EXPECT_FALSE(character.ActiveSelf());
  EXPECT_TRUE(Posed(machine, 2).ActiveSelf());
  EXPECT_FALSE(Posed(machine, 0).ActiveSelf());
  EXPECT_EQ(machine.Customer.Get(), &character);
  EXPECT_EQ(machine.customerindex, 2);
  EXPECT_EQ(MachineState(machine), "Play");
  EXPECT_EQ(machine.Health, 20);
  EXPECT_TRUE(customer.GreenPartical->ActiveSelf());
  EXPECT_FALSE(machine.Partical->ActiveSelf());
  // Agent and mover are off during the workout, so the hidden customer does not follow its route;
  // both must be back on at the end.
  EXPECT_FALSE(customer.Agent()->IsOn());
  EXPECT_FALSE(customer.Mover()->Enabled());

  // The waits bracket the two marks: the effect is off at 9.9 s and on at 10.1 s, and the workout
  // still runs at 14.8 s and is over at 15.0 s.
  gym.Seconds(9.9f);
  EXPECT_FALSE(machine.Partical->ActiveSelf());
  gym.Seconds(0.2f);
  EXPECT_TRUE(machine.Partical->ActiveSelf());
  gym.Seconds(4.7f);
  EXPECT_TRUE(machine.InUse());
  EXPECT_EQ(gym.spawner->LockPath[1], 1);
  EXPECT_TRUE(gym.Dirt(Garbage::kRandomGarbage).empty());

  gym.Seconds(0.2f);
  EXPECT_FALSE(machine.InUse());
  EXPECT_FALSE(machine.Partical->ActiveSelf());
  EXPECT_FALSE(Posed(machine, 2).ActiveSelf());
  EXPECT_TRUE(character.ActiveSelf());
  EXPECT_TRUE(customer.Agent()->IsOn());
  EXPECT_TRUE(customer.Mover()->IsMoving());
  EXPECT_EQ(gym.spawner->LockPath[1], 0);
  EXPECT_EQ(MachineState(machine), "Defalt");
  EXPECT_EQ(gym.Dirt(Garbage::kRandomGarbage).size(), 1u);
  // The customer comes back with its own effect on, until the player sprays it.
  EXPECT_TRUE(customer.GreenPartical->ActiveSelf());
  EXPECT_TRUE(customer.IsInvoking("Destoy"));
}

TEST(ExerciseMachineTest, PausingHoldsTheWorkout) {
  GymScene gym;
  Arrive(gym, 0);
  gym.Step(2);
  gym.world.GetTime().SetTimeScale(0.0f);
  // Frames still run at time scale 0, but game time stands still, so these 30 s use up none of the
  // workout's 15.
  gym.Seconds(30.0f);
  EXPECT_TRUE(gym.places[0]->InUse());
  EXPECT_FALSE(gym.places[0]->Partical->ActiveSelf());
  gym.world.GetTime().SetTimeScale(1.0f);
  gym.Seconds(15.1f);
  EXPECT_FALSE(gym.places[0]->InUse());
}

TEST(ExerciseMachineTest, FourWorkoutsWearThePlaceOutAndTheFifthCustomerIsTurnedAway) {
  GymScene gym;
  ExerciseMachine& machine = *gym.places[0];
  // Health starts at 30 and each start takes 10 without going below 0. The third start leaves 0,
  // and the fourth finds 0 and marks the damage.
  const int healthAfter[] = {20, 10, 0, 0};
  for (int workout = 0; workout < 4; ++workout) {
    SCOPED_TRACE(workout + 1);
    Arrive(gym, 0, workout % kCharacters);
    gym.Step(2);
    EXPECT_TRUE(machine.InUse());
    EXPECT_EQ(machine.Health, healthAfter[workout]);
    // The damage marker shows from the start of the fourth workout, which still runs.
    EXPECT_EQ(machine.IsDamage, workout == 3);
    EXPECT_EQ(machine.MachincImage->ActiveSelf(), workout == 3);
    gym.Seconds(15.1f);
    EXPECT_FALSE(machine.InUse());
  }
  // A machine damaged during a workout keeps playing.
  EXPECT_EQ(MachineState(machine), "Play");
  // Earlier workouts have already left garbage and may have played sounds, so the fifth customer
  // is measured as a difference.
  const std::size_t garbageBefore = gym.Dirt(Garbage::kRandomGarbage).size();
  const int soundsBefore = machine.TurnAwaySound->PlayCount();

  Customer& fifth = Arrive(gym, 0, 1);
  gym.Step(2);
  EXPECT_FALSE(machine.InUse());
  // Being turned away uses up the workout too, so this customer will not start one at another
  // place.
  EXPECT_FALSE(fifth.Isworkout);
  EXPECT_TRUE(fifth.GetObject().ActiveSelf());
  EXPECT_FALSE(Posed(machine, 1).ActiveSelf());
  EXPECT_FALSE(fifth.GreenPartical->ActiveSelf());
  // Without this release the path would stay locked although nobody trains there.
  EXPECT_EQ(gym.spawner->LockPath[0], 0);
  // The penalty is 50, and the same new total must reach the saved settings and the text on
  // screen.
  EXPECT_EQ(gym.gm->YourCash, 950);
  EXPECT_EQ(gym.store.GetInt("cash", 0), 950);
  EXPECT_EQ(gym.cashText->text, "950");
  EXPECT_TRUE(gym.notification->ActiveSelf());
  EXPECT_EQ(gym.notificationText->Term(), "Maintaine the equipments");
  EXPECT_EQ(gym.Dirt(Garbage::kRandomGarbage).size(), garbageBefore + 1);
  EXPECT_EQ(machine.TurnAwaySound->PlayCount(), soundsBefore + 1);
  EXPECT_TRUE(fifth.IsInvoking("Destoy"));
}

TEST(ExerciseMachineTest, ThePenaltyMayTakeTheCashBelowZero) {
  GymScene gym;
  ExerciseMachine& machine = *gym.places[2];
  // Puts the place straight into the damaged state, without running four workouts first.
  machine.Health = 0;
  machine.MachineDamage();
  gym.gm->YourCash = 30;
  Arrive(gym, 2);
  gym.Step(2);
  EXPECT_EQ(gym.gm->YourCash, -20);
  EXPECT_EQ(gym.store.GetInt("cash", 0), -20);
}

TEST(ExerciseMachineTest, APlaceInUseLeavesASecondCustomerAlone) {
  GymScene gym;
  ExerciseMachine& machine = *gym.places[0];
  Customer& first = Arrive(gym, 0, 0);
  gym.Step(2);
  // A stray customer of another path walks into the busy place.
  Customer& stray = Arrive(gym, 0, 1, 7);
  gym.Step(2);
  // Still true: the busy place has not used up the stray's workout.
  EXPECT_TRUE(stray.Isworkout);
  EXPECT_TRUE(stray.GetObject().ActiveSelf());
  EXPECT_EQ(machine.Customer.Get(), &first.GetObject());
  EXPECT_EQ(machine.Health, 20);
  gym.Seconds(15.1f);
  // The lock released is the first customer's, never the stray's.
  EXPECT_EQ(gym.spawner->LockPath[0], 0);
  EXPECT_EQ(gym.spawner->LockPath[7], 1);
  EXPECT_TRUE(first.GetObject().ActiveSelf());
}

TEST(ExerciseMachineTest, ACustomerBackFromItsWorkoutStartsNoOther) {
  GymScene gym;
  Customer& customer = Arrive(gym, 0);
  gym.Step(2);
  gym.Seconds(15.1f);
  customer.GetObject().transform.position = PlaceAt(1);
  gym.Step(2);
  EXPECT_FALSE(gym.places[1]->InUse());
  // Full health shows that no start took its 10.
  EXPECT_EQ(gym.places[1]->Health, 30);
}

TEST(ExerciseMachineTest, OthersPassThroughWithoutEffect) {
  GymScene gym;
  // A customer that has not changed yet, and an object that is no customer.
  gym.Place(0, PlaceAt(0), [](Customer& c) { c.Isworkout = false; });
  gym.world.Build([](World& w) {
    // The crate has a tag and a trigger collider but no Customer component, so those two alone
    // must not start a workout.
    Object& box = w.Create("Crate");
    box.tag = "Trigger";
    box.transform.position = PlaceAt(0);
    box.Add<BoxCollider>().isTrigger = true;
  });
  gym.Step(2);
  EXPECT_FALSE(gym.places[0]->InUse());
  EXPECT_EQ(gym.places[0]->Health, 30);
}

TEST(ExerciseMachineTest, ACharacterWithoutAPosedCopyStillWorksOut) {
  // Two copies cover characters 0 and 1 only, so character 2 has none. The gap may cost a log line
  // but must not stop the workout, or the lock would never come free.
  GymScene gym({.posedCopies = 2});
  ExerciseMachine& machine = *gym.places[0];
  Customer& customer = Arrive(gym, 0, 2);
  gym.Step(2);
  EXPECT_TRUE(machine.InUse());
  EXPECT_TRUE(gym.world.GetLog().Contains("Place0 has no posed copy for character 2"));
  gym.Seconds(15.1f);
  EXPECT_TRUE(customer.GetObject().ActiveSelf());
  EXPECT_EQ(gym.spawner->LockPath[0], 0);
}

TEST(ExerciseMachineTest, ACustomerGoneBeforeTheEndStillFreesItsPath) {
  GymScene gym;
  Customer& customer = Arrive(gym, 1);
  gym.Step(2);
  // The customer is gone before the end, so the release of lock 1 cannot depend on reading the
  // path from it then.
  gym.world.Destroy(customer.GetObject());
  gym.Seconds(15.1f);
  EXPECT_FALSE(gym.places[1]->InUse());
  EXPECT_EQ(gym.spawner->LockPath[1], 0);
  EXPECT_EQ(gym.Dirt(Garbage::kRandomGarbage).size(), 1u);
}

// ---- Repair ---------------------------------------------------------------------------------

void Damage(ExerciseMachine& machine) {
  machine.Health = 0;
  machine.MachineDamage();
  // A fatal assertion returns from this helper only; the calling test carries on.
  ASSERT_TRUE(machine.IsDamage);
}

// Presses the repair button at the machine and returns the frames the repair took.
int Repair(GymScene& gym, ExerciseMachine& machine) {
  // RepairMachine works on the machine remembered here and does nothing when none is set.
  gym.gm->MachineObjects = &machine.GetObject();
  Show(gym.gm->uiButton.RepairButton);
  gym.gm->RepairMachine();
  int frames = 0;
  // Isslider is true while the bar fills. The cap ends the loop if it never finishes.
  while (machine.Isslider && frames < 1000) {
    gym.Step();
    ++frames;
    if (frames == 1) {
      EXPECT_LT(gym.slider->fillAmount, 0.05f) << "the bar fills from empty";
    }
  }
  return frames;
}

TEST(ExerciseMachineTest, ARepairRestoresTheScenesStartHealth) {
  // Two start values show that the repair restores the scene's own figure and not a fixed one.
  for (int startHealth : {30, 50}) {
    SCOPED_TRACE(startHealth);
    GymScene gym({.startHealth = startHealth});
    ExerciseMachine& machine = *gym.places[0];
    EXPECT_EQ(machine.StartHealth(), startHealth);
    // Twice in a row: damaged again in between, each repair fills the bar from empty.
    for (int repair = 0; repair < 2; ++repair) {
      SCOPED_TRACE(repair);
      Damage(machine);
      // Notification and joystick are set to the opposite of what is expected afterwards, so the
      // repair itself has to change them.
      gym.notification->SetActive(true);
      gym.joystick->SetActive(false);
      const int sounds = machine.RepairSound->PlayCount();
      const int frames = Repair(gym, machine);
      EXPECT_NEAR(frames * kStep, 2.0f, 0.1f);
      EXPECT_EQ(machine.Health, startHealth);
      EXPECT_FALSE(machine.IsDamage);
      EXPECT_FALSE(machine.MachincImage->ActiveSelf());
      EXPECT_FALSE(gym.buttons["RepairButton"]->ActiveSelf());
      EXPECT_FALSE(gym.notification->ActiveSelf());
      EXPECT_FALSE(gym.sliderObject->ActiveSelf());
      EXPECT_TRUE(gym.joystick->ActiveSelf());
      EXPECT_EQ(machine.RepairSound->PlayCount(), sounds + 1);
    }
  }
}

TEST(ExerciseMachineTest, PressingRepairAgainStartsTheBarOver) {
  GymScene gym;
  ExerciseMachine& machine = *gym.places[0];
  Damage(machine);
  gym.gm->MachineObjects = &machine.GetObject();
  gym.gm->RepairMachine();
  gym.Seconds(1.0f);
  // One second into a fill of about two, so the value should be near 0.5.
  EXPECT_GT(machine.targetValue, 0.4f);
  gym.gm->RepairMachine();
  EXPECT_EQ(machine.targetValue, 0.0f);
  // By now 2.5 s have passed since the first press but only 1.5 s since the second, so the bar
  // must still be filling; 0.6 s more takes it past 2 s.
  gym.Seconds(1.5f);
  EXPECT_TRUE(machine.Isslider);
  gym.Seconds(0.6f);
  EXPECT_FALSE(machine.IsDamage);
}

TEST(ExerciseMachineTest, ARepairHoldsWhileTheGameIsPaused) {
  GymScene gym;
  ExerciseMachine& machine = *gym.places[0];
  Damage(machine);
  gym.gm->MachineObjects = &machine.GetObject();
  gym.gm->RepairMachine();
  gym.Seconds(0.5f);
  const float reached = machine.targetValue;
  gym.world.GetTime().SetTimeScale(0.0f);
  gym.Seconds(5.0f);
  EXPECT_EQ(machine.targetValue, reached);
  EXPECT_TRUE(machine.IsDamage);
}

TEST(ExerciseMachineTest, APlaceRepairedDuringAWorkoutEndsItAtRest) {
  GymScene gym;
  ExerciseMachine& machine = *gym.places[0];
  // With no health left, the coming start marks the damage while the workout runs.
  machine.Health = 0;
  Arrive(gym, 0);
  gym.Step(2);
  ASSERT_TRUE(machine.IsDamage);
  Repair(gym, machine);
  // The repair used about 2 of the workout's 15 s, and these 13 bring it to its end. A place still
  // damaged would stay in "Play".
  gym.Seconds(13.0f);
  EXPECT_FALSE(machine.InUse());
  EXPECT_EQ(MachineState(machine), "Defalt");
}

TEST(ExerciseMachineTest, RepairWithNoDamagedMachineRememberedDoesNothing) {
  GymScene gym;
  gym.notification->SetActive(true);
  gym.gm->RepairMachine();
  gym.Step(5);
  EXPECT_TRUE(gym.notification->ActiveSelf());
  EXPECT_FALSE(gym.sliderObject->ActiveSelf());
}

}  // namespace
}  // namespace ih::test
