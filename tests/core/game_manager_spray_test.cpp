// The spray bottle and machine repair, on the customers' gym: the player's sensor finds the
// customer or machine, the buttons act on it.
#include <gtest/gtest.h>

#include "customers/gym_scene.h"

namespace ih::test {
namespace {

// A spot 0.8 along z from the given one, near enough for the player's sensor to pick up what
// stands there.
glm::vec3 Beside(glm::vec3 at) {
  return at + glm::vec3(0.0f, 0.0f, 0.8f);
}
bool Shown(const GymScene& gym, const char* button) {
  return gym.buttons.at(button)->ActiveSelf();
}

// The player stays put throughout, so the bottle button has to come back through the physics steps
// and not through a new arrival at the place.
TEST(SprayBottle, TakenAndPutBackWithoutLeavingThePlace) {
  GymScene gym;
  gym.MovePlayer(gym.sprayPlace->Position());
  gym.Step();
  ASSERT_TRUE(Shown(gym, "sprayBottleBtn"));
  gym.gm->SparyBottleOffOn();
  EXPECT_TRUE(gym.gm->IsSprayPick);
  EXPECT_TRUE(gym.sprayBottle->ActiveSelf());
  EXPECT_FALSE(gym.gm->SparyObject->ActiveSelf());
  EXPECT_TRUE(Shown(gym, "sprayBtn"));
  gym.Step();
  EXPECT_TRUE(Shown(gym, "sprayBottleBtn")) << "the same button puts the bottle back";

  gym.gm->SparyBottleOffOn();
  EXPECT_FALSE(gym.gm->IsSprayPick);
  EXPECT_FALSE(gym.sprayBottle->ActiveSelf());
  EXPECT_TRUE(gym.gm->SparyObject->ActiveSelf());
  EXPECT_FALSE(Shown(gym, "sprayBtn"));
  // Putting the bottle back hides its button at once; the next step offers it again because the
  // player still stands there.
  EXPECT_FALSE(Shown(gym, "sprayBottleBtn"));
  gym.Step();
  EXPECT_TRUE(Shown(gym, "sprayBottleBtn"));
}

TEST(SprayBottle, PutBackAfterWalkingAwayWithIt) {
  GymScene gym;
  gym.MovePlayer(gym.sprayPlace->Position());
  gym.Step();
  gym.gm->SparyBottleOffOn();
  gym.MovePlayer(kPlayerAway);
  gym.Step();
  EXPECT_FALSE(Shown(gym, "sprayBottleBtn"));
  // The spray button goes with the bottle in hand, while the bottle button goes with the place
  // where it is kept.
  EXPECT_TRUE(Shown(gym, "sprayBtn"));

  gym.MovePlayer(gym.sprayPlace->Position());
  gym.Step();
  ASSERT_TRUE(Shown(gym, "sprayBottleBtn"));
  gym.gm->SparyBottleOffOn();
  EXPECT_FALSE(gym.gm->IsSprayPick);
  EXPECT_TRUE(gym.gm->SparyObject->ActiveSelf());
}

TEST(SprayBottle, SprayingACustomerClearsItsEffect) {
  GymScene gym;
  // The player is not moved here, so the customer is placed next to where the player already
  // stands.
  Customer& customer = gym.Place(0, Beside(kPlayerAway), GymScene::ChangedFlags);
  customer.Particalactive();
  gym.Step();
  ASSERT_EQ(gym.gm->CustomerObject.Get(), &customer.GetObject());
  // The cloud may already have played while the scene was set up, so only the increase is checked.
  const int clouds = gym.gm->sparyPartical->PlayCount();
  gym.gm->SprayBtn();
  EXPECT_FALSE(customer.GreenPartical->ActiveSelf());
  EXPECT_EQ(gym.gm->sparyPartical->PlayCount(), clouds + 1);
  EXPECT_EQ(gym.spraySound->PlayCount(), 1);
}

// CustomerObject is empty here, and the press must cope with that.
TEST(SprayBottle, SprayingWithNobodyNearOnlyPlaysTheCloudAndTheSound) {
  GymScene gym;
  const int clouds = gym.gm->sparyPartical->PlayCount();
  gym.gm->SprayBtn();
  EXPECT_EQ(gym.gm->sparyPartical->PlayCount(), clouds + 1);
  EXPECT_EQ(gym.spraySound->PlayCount(), 1);
}

// A changed customer working out on place 0 once the place's effect is on (10 s in).
Customer& WorkingOut(GymScene& gym) {
  Customer& customer = gym.Place(1, PlaceAt(0), GymScene::ChangedFlags);
  gym.spawner->LockPath[0] = 1;
  gym.Step(2);
  // Just past the 10 s at which the effect comes on, with 0.1 s to spare.
  gym.Seconds(10.1f);
  return customer;
}

TEST(SprayBottle, SprayingAMachineClearsItsEffectAndItsCustomers) {
  GymScene gym;
  Customer& customer = WorkingOut(gym);
  ExerciseMachine& machine = *gym.places[0];
  ASSERT_TRUE(machine.Partical->ActiveSelf());
  gym.MovePlayer(Beside(PlaceAt(0)));
  gym.Step();
  // A machine is named in the same field as a customer, so one spray button serves both.
  ASSERT_EQ(gym.gm->CustomerObject.Get(), &machine.GetObject());
  gym.gm->SprayBtn();
  EXPECT_FALSE(machine.Partical->ActiveSelf());
  EXPECT_FALSE(customer.GreenPartical->ActiveSelf());
}

TEST(SprayBottle, SprayingAMachineWhoseCustomerHasLeft) {
  GymScene gym;
  // A Ref turns false once its object is removed, which a plain pointer could not show.
  Ref<Object> customer = &WorkingOut(gym).GetObject();
  // Time for the visit to end and the customer to be removed, with half a second to spare.
  gym.Seconds(5.0f + Customer::kRemoveAfterVisit + 0.5f);
  ASSERT_FALSE(customer);
  ExerciseMachine& machine = *gym.places[0];
  // Switched on by hand, so there is an effect to clear whatever the departed customer left
  // behind.
  machine.Partical->SetActive(true);
  gym.MovePlayer(Beside(PlaceAt(0)));
  gym.Step();
  gym.gm->SprayBtn();
  EXPECT_FALSE(machine.Partical->ActiveSelf());
}

// Two presses at delicate moments: one while the customer is marked for removal but still exists,
// one after it has been freed. Neither may touch a dead object; the last press has no check after
// it and passes by not crashing.
TEST(SprayBottle, SprayingACustomerRemovedThisFrame) {
  GymScene gym;
  Customer& customer = gym.Place(0, Beside(kPlayerAway), GymScene::ChangedFlags);
  customer.Particalactive();
  gym.Step();
  customer.Destoy();
  gym.gm->SprayBtn();  // marked for removal, freed at the end of the frame: left alone
  gym.Step();
  EXPECT_FALSE(gym.gm->CustomerObject);
  gym.gm->SprayBtn();
}

// ---- The repair button ----------------------------------------------------------------------

TEST(RepairButton, OfferedAtADamagedMachineOnly) {
  GymScene gym;
  ExerciseMachine& machine = *gym.places[0];
  gym.MovePlayer(Beside(PlaceAt(0)));
  gym.Step();
  // An undamaged machine is still named for spraying; only the repair button and MachineObjects
  // wait for damage.
  EXPECT_EQ(gym.gm->CustomerObject.Get(), &machine.GetObject());
  EXPECT_FALSE(Shown(gym, "RepairButton"));
  EXPECT_FALSE(gym.gm->MachineObjects);

  // Damaged while the player stands there: offered at the next physics step.
  machine.Health = 0;
  machine.MachineDamage();
  gym.Step();
  EXPECT_TRUE(Shown(gym, "RepairButton"));
  EXPECT_EQ(gym.gm->MachineObjects.Get(), &machine.GetObject());

  // Leaving clears CustomerObject and hides the button, but MachineObjects keeps its machine.
  gym.MovePlayer(kPlayerAway);
  gym.Step();
  EXPECT_FALSE(Shown(gym, "RepairButton"));
  EXPECT_FALSE(gym.gm->CustomerObject);
  EXPECT_EQ(gym.gm->MachineObjects.Get(), &machine.GetObject()) << "kept until the next damaged machine";
}

TEST(RepairButton, ARepairAtTheMachineEndsWithTheButtonGone) {
  GymScene gym;
  ExerciseMachine& machine = *gym.places[1];
  machine.Health = 0;
  machine.MachineDamage();
  // Shown by hand, so that the check below proves RepairMachine() took it down.
  gym.notification->SetActive(true);
  gym.MovePlayer(Beside(PlaceAt(1)));
  gym.Step();
  ASSERT_TRUE(Shown(gym, "RepairButton"));
  gym.gm->RepairMachine();
  EXPECT_FALSE(gym.notification->ActiveSelf());
  EXPECT_TRUE(machine.Isslider);
  // Long enough for the repair bar to fill and the repair to finish. The player has not moved, so
  // the button must go because the machine is whole again, not because the player left.
  gym.Seconds(2.2f);
  EXPECT_FALSE(machine.IsDamage);
  EXPECT_EQ(machine.Health, 30);
  EXPECT_FALSE(Shown(gym, "RepairButton"));
  EXPECT_FALSE(gym.sliderObject->ActiveSelf());
}

}  // namespace
}  // namespace ih::test
