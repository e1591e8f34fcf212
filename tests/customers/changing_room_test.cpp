#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "gym_scene.h"

namespace ih::test {
namespace {

// A registered customer (or returning member) of `character` for `path`, in the room's volume.
Customer& Walk_In(GymScene& gym, int character, int path, glm::vec3 at = kRoomAt, float yaw = 0.0f) {
  Customer& customer = gym.Place(character, at, [&](Customer& c) {
    c.IsMembershipCustomer = true;
    c.IsChangDress = true;
    c.path = path;
  });
  customer.GetObject().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
  return customer;
}

TEST(ChangingRoomTest, TheChangedCustomerTakesThePlaceOfTheOldOne) {
  // Templates whose stored index is not their place in the list.
  GymScene gym({.storedIndex = {1, 2, 0}});
  Customer& old = Walk_In(gym, 2, 1, {0.3f, 0.0f, 0.2f}, 0.9f);
  old.CustomerIndex = 2;  // as the spawner sets it: the drawn index
  old.GreenPartical->SetActive(true);
  Ref<Object> gone = &old.GetObject();
  gym.spawner->LockPath[1] = 1;
  gym.Step();

  EXPECT_FALSE(gone);
  EXPECT_TRUE(gym.world.GetLog().Contains("Changing Room"));
  ASSERT_EQ(gym.Customers().size(), 1u);
  Customer& changed = *gym.Newest();
  Object& character = changed.GetObject();
  EXPECT_EQ(character.name, gym.characters[2]->name);
  EXPECT_EQ(changed.CustomerIndex, 2);
  EXPECT_EQ(changed.path, 1);
  EXPECT_TRUE(changed.Isworkout);
  EXPECT_TRUE(changed.IsMembershipCustomer);
  EXPECT_FALSE(changed.IsChangDress);
  EXPECT_TRUE(character.ActiveSelf());
  EXPECT_EQ(gym.room->customerIndex, 2);
  EXPECT_EQ(gym.room->PathIndex, 1);
  // Where the old one stood (it may have taken a first step since), facing the same way.
  EXPECT_LT(glm::length(character.Position() - glm::vec3(0.3f, 0.0f, 0.2f)), 0.2f);
  EXPECT_EQ(changed.Mover()->path.Get(), gym.spawner->Paths[1].Get());
  EXPECT_EQ(gym.spawner->LockPath[1], 1);
}

TEST(ChangingRoomTest, TheChangedCustomerWorksOutInItsOwnCharactersPosedCopy) {
  GymScene gym({.storedIndex = {1, 2, 0}});
  Walk_In(gym, 0, 2).CustomerIndex = 0;
  gym.spawner->LockPath[2] = 1;
  ASSERT_TRUE(gym.RunUntil([&] { return gym.places[2]->InUse(); }, 10.0f));
  EXPECT_EQ(gym.places[2]->customerindex, 0);
  EXPECT_TRUE(gym.places[2]->PrefabObject[0]->ActiveSelf());
}

TEST(ChangingRoomTest, EveryThirdChangeLeavesAShirt) {
  GymScene gym;
  for (int visit = 1; visit <= 6; ++visit) {
    Walk_In(gym, visit % kCharacters, 0);
    gym.Step();
    EXPECT_EQ(gym.Dirt(Garbage::kShirt).size(), static_cast<std::size_t>(visit / 3)) << "visit " << visit;
    // The changed customer walks off to its place before the next one comes in.
    gym.Newest()->GetObject().transform.position = {0, 0, 40};
    gym.Step();
  }
}

TEST(ChangingRoomTest, CustomersNotReadyToChangePassThrough) {
  GymScene gym;
  Customer& newcomer = gym.Place(0, kRoomAt, GymScene::NewCustomerFlags);
  Customer& changed = gym.Place(1, kRoomAt, GymScene::ChangedFlags);
  gym.Step(2);
  EXPECT_EQ(gym.Customers().size(), 2u);
  EXPECT_TRUE(newcomer.GetObject().ActiveSelf());
  EXPECT_TRUE(changed.GetObject().ActiveSelf());
  EXPECT_FALSE(gym.world.GetLog().Contains("Changing Room"));
}

TEST(ChangingRoomTest, AVisitRunsFromTheEntranceToTheCustomersRemoval) {
  GymScene gym;
  gym.spawner->MembershipCustomer(0);
  Customer* customer = gym.Newest();
  ASSERT_TRUE(gym.RunUntil([&] { return customer->IsInterGate; }, 3.0f));
  EXPECT_EQ(gym.Dirt(Garbage::kFootprint).size(), 1u);
  // The desk's sale, as the reception desk applies it.
  customer->MembershipOk();
  gym.spawner->RegisterMember -= 1;
  Ref<Object> first = &customer->GetObject();
  ASSERT_TRUE(gym.RunUntil([&] { return !first; }, 10.0f));
  Customer* changed = gym.Newest();
  ASSERT_TRUE(gym.RunUntil([&] { return gym.places[0]->InUse(); }, 10.0f));
  ASSERT_TRUE(gym.RunUntil([&] { return !gym.places[0]->InUse(); }, 16.0f));
  EXPECT_EQ(gym.Locks(), 0);
  Ref<Object> leaving = &changed->GetObject();
  ASSERT_TRUE(gym.RunUntil([&] { return !leaving; }, 31.0f));
  EXPECT_TRUE(gym.Customers().empty());
  EXPECT_EQ(gym.places[0]->Health, 20);
  EXPECT_EQ(gym.Dirt(Garbage::kRandomGarbage).size(), 1u);
}

}  // namespace
}  // namespace ih::test
