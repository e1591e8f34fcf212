/*
 * Checks the rules by which customers enter the gym: the route and flags a spawned customer gets,
 * when a path's lock is taken and given back, and which spawner instance is the registered one.
 * Most tests build a fresh GymScene, set RegisterMember or LockPath on its spawner by hand, make a
 * spawn call and read the newest customer back. RegisterMember counts the new customers heading
 * for the desk, and LockPath holds 1 for a path that is taken. The scene-loading tests at the end
 * build their own World, because they are about the static references and not about a visit.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "gym_scene.h"

namespace ih::test {
namespace {

struct SpawnCase {
  const char* what;
  // Starting value of the counter. At 1 the spawn still makes a new customer and the counter ends
  // at 2; at 2 the next customer is a member and the counter stays 2.
  int registerBefore;
  bool newCustomer;
};

TEST(CustomerManagerTest, SpawnsNewCustomersWhileFewerThanTwoAreOnTheirWayToTheDesk) {
  const SpawnCase cases[] = {
      {"none on the way", 0, true},
      {"one on the way", 1, true},
      {"two on the way", 2, false},
      {"three on the way", 3, false},
  };
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(c.what);
    GymScene gym;
    gym.spawner->RegisterMember = c.registerBefore;
    gym.spawner->MembershipCustomer(5);

    // Fatal on failure, since Newest() is dereferenced on the next line.
    ASSERT_EQ(gym.Customers().size(), 1u);
    Customer& customer = *gym.Newest();
    Object& character = customer.GetObject();
    EXPECT_TRUE(character.ActiveSelf());
    EXPECT_EQ(gym.spawner->RegisterMember, c.registerBefore + (c.newCustomer ? 1 : 0));
    EXPECT_EQ(gym.spawner->LockPath[5], 1);
    EXPECT_EQ(customer.path, 5);
    // The string and the bool run opposite ways: a new customer carries the text and has
    // IsMembershipCustomer false, while a member has an empty string and the bool true.
    EXPECT_EQ(customer.MemberShipCustomer, c.newCustomer ? "MemberShipCustomer" : "");
    EXPECT_EQ(customer.IsMembershipCustomer, !c.newCustomer);
    EXPECT_EQ(customer.IsChangDress, !c.newCustomer);
    EXPECT_FALSE(customer.IsRegister);
    EXPECT_TRUE(customer.Isworkout);
    EXPECT_EQ(customer.Mover()->path.Get(), c.newCustomer ? gym.newRoute : gym.memberRoute);
    EXPECT_EQ(character.Position(), kSpawnAt);
    // Two unit quaternions with a dot product of 1 describe the same rotation, so this compares
    // facing within a small tolerance.
    EXPECT_NEAR(glm::dot(character.Rotation(), gym.spawner->FirstSpawnPosition->Rotation()), 1.0f, 1e-5f);
    // The drawn character: the copy's name is its template's.
    const int drawn = customer.CustomerIndex;
    // The index reads gym.characters below, so a value out of range has to end the test first.
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, kCharacters);
    EXPECT_EQ(character.name, gym.characters[static_cast<std::size_t>(drawn)]->name);
  }
}

TEST(CustomerManagerTest, ALockedPathSpawnsNobodyAndRaisesNothing) {
  // Covers both branches: 0 and 1 would have made a new customer, 2 a member, and the lock must
  // stop either.
  for (int registerBefore : {0, 1, 2}) {
    SCOPED_TRACE(registerBefore);
    GymScene gym;
    gym.spawner->RegisterMember = registerBefore;
    gym.spawner->LockPath[3] = 1;
    gym.spawner->MembershipCustomer(3);
    EXPECT_TRUE(gym.Customers().empty());
    // A refused request must not count as a new customer on its way to the desk, or every
    // later spawn would skip the desk.
    EXPECT_EQ(gym.spawner->RegisterMember, registerBefore);
    EXPECT_EQ(gym.spawner->LockPath[3], 1);
  }
}

TEST(CustomerManagerTest, APathOutsideTheListsSpawnsNobody) {
  GymScene gym;
  for (int path : {-1, CustomerManager::kMinPaths, 1000}) gym.spawner->MembershipCustomer(path);
  // Unlike MembershipCustomer, this call still places a customer when the path is unknown; it is
  // the single one counted below.
  gym.spawner->Spwancustomer(0, 1000);
  gym.Step();
  EXPECT_EQ(gym.spawner->RegisterMember, 0);
  // The changed customer still stands where the room left it, only without a route.
  ASSERT_EQ(gym.Customers().size(), 1u);
  EXPECT_FALSE(gym.Newest()->Mover()->path);
}

TEST(CustomerManagerTest, TheStoreCannotSendASecondCustomerToALockedPlace) {
  GymScene gym;
  gym.spawner->MembershipCustomer(0);
  gym.spawner->MembershipCustomer(0);
  // The second call for path 0 meets the lock set by the first, so three calls give two customers,
  // two locks and a count of 2.
  gym.spawner->MembershipCustomer(1);
  EXPECT_EQ(gym.Customers().size(), 2u);
  EXPECT_EQ(gym.spawner->RegisterMember, 2);
  EXPECT_EQ(gym.Locks(), 2);
}

TEST(CustomerManagerTest, AChangedCustomerStandsWhereTheOldOneStoodWithItsCharacter) {
  // The templates store indices that do not match their places in the list: the drawn
  // character must go with the customer all the same.
  GymScene gym({.storedIndex = {2, 0, 1}});
  Object& stand = *gym.spawner->SecondSpwnPosition;
  stand.transform.position = {1.0f, 0.0f, 2.0f};
  stand.transform.rotation = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
  // Set by hand because a changed customer is in the middle of a visit whose lock is already
  // taken; the spawn must neither refuse it nor clear it.
  gym.spawner->LockPath[2] = 1;
  gym.spawner->Spwancustomer(1, 2);

  Customer& changed = *gym.Newest();
  EXPECT_EQ(changed.GetObject().name, gym.characters[1]->name);
  // Template 1 stores index 0 here, so a 1 can only come from its place in the list.
  EXPECT_EQ(changed.CustomerIndex, 1);
  EXPECT_EQ(changed.path, 2);
  EXPECT_TRUE(changed.IsMembershipCustomer);
  EXPECT_TRUE(changed.Isworkout);
  EXPECT_EQ(changed.Mover()->path.Get(), gym.spawner->Paths[2].Get());
  EXPECT_EQ(changed.GetObject().Position(), glm::vec3(1.0f, 0.0f, 2.0f));
  EXPECT_NEAR(glm::dot(changed.GetObject().Rotation(), stand.Rotation()), 1.0f, 1e-5f);
  EXPECT_EQ(gym.spawner->LockPath[2], 1);
  EXPECT_EQ(gym.spawner->RegisterMember, 0);
}

TEST(CustomerManagerTest, AProteinCustomerTakesNoLock) {
  GymScene gym;
  gym.spawner->ProtenCustomer();
  Customer& customer = *gym.Newest();
  EXPECT_TRUE(customer.IsMembershipCustomer);
  EXPECT_EQ(customer.Mover()->path.Get(), gym.proteinRoute);
  EXPECT_EQ(customer.GetObject().Position(), glm::vec3(-20.0f, 0.0f, -10.0f));
  EXPECT_EQ(gym.Locks(), 0);
  EXPECT_EQ(gym.spawner->RegisterMember, 0);
}

TEST(CustomerManagerTest, TheLockStaysUntilTheWorkoutEnds) {
  GymScene gym;
  gym.spawner->RegisterMember = 2;  // a member: no desk on the way
  gym.spawner->MembershipCustomer(1);
  // Member route to the changing room, then the changed customer's route to place 1.
  ASSERT_TRUE(gym.RunUntil([&] { return gym.places[1]->InUse(); }, 30.0f));
  EXPECT_EQ(gym.spawner->LockPath[1], 1);
  gym.spawner->MembershipCustomer(1);
  EXPECT_EQ(gym.Customers().size(), 1u);
  // A workout lasts 15 s, so 16 s leaves one second to spare.
  ASSERT_TRUE(gym.RunUntil([&] { return !gym.places[1]->InUse(); }, 16.0f));
  EXPECT_EQ(gym.spawner->LockPath[1], 0);
  gym.spawner->MembershipCustomer(1);
  EXPECT_EQ(gym.Customers().size(), 2u);
}

// ---- A scene loaded again -------------------------------------------------------------------

TEST(CustomerManagerTest, EveryLoadOfTheGameSceneRegistersItsOwnInstances) {
  // Declared ahead of the world, so it is destroyed after the world that was given its address.
  MemorySettingsStore store;
  World world;
  world.SetSettings(&store);
  world.RegisterScene("GamePlay", [](World& w, std::string&) {
    w.Create("CustomerManager").Add<CustomerManager>();
    FillRequiredReferences(w, w.Create("GameManager").Add<GameManager>());
    FillRequiredReferences(w, w.Create("GarbageManager").Add<GarbageManager>());
    return true;
  });
  world.RegisterScene("MainMenu", [](World& w, std::string&) {
    w.Create("Menu");
    return true;
  });
  std::string error;
  ASSERT_TRUE(world.LoadSceneNow("GamePlay", error));
  Frames(world, 1);
  CustomerManager* first = CustomerManager::_CM.Get();
  ASSERT_EQ(first, world.Find("CustomerManager")->Get<CustomerManager>());
  // Both values differ from a fresh spawner's, so anything carried into the second load would
  // show.
  first->RegisterMember = 2;
  first->LockPath.assign(42, 1);

  ASSERT_TRUE(world.LoadSceneNow("MainMenu", error));
  Frames(world, 1);
  // The references must be empty between loads; a stale one could keep the next scene's instance
  // from registering.
  EXPECT_FALSE(CustomerManager::_CM);
  EXPECT_FALSE(GameManager::GM);
  EXPECT_FALSE(GarbageManager::GM);

  ASSERT_TRUE(world.LoadSceneNow("GamePlay", error));
  Frames(world, 1);
  CustomerManager* second = world.Find("CustomerManager")->Get<CustomerManager>();
  EXPECT_EQ(CustomerManager::_CM.Get(), second);
  EXPECT_EQ(GameManager::GM.Get(), world.Find("GameManager")->Get<GameManager>());
  EXPECT_EQ(GarbageManager::GM.Get(), world.Find("GarbageManager")->Get<GarbageManager>());
  // Nothing of the spawner is saved: the new scene starts with its own values.
  EXPECT_EQ(second->RegisterMember, 0);
  EXPECT_TRUE(second->LockPath.empty());
}

TEST(CustomerManagerTest, ASecondSpawnerInTheSameSceneLeavesTheFirstRegistered) {
  World world;
  CustomerManager *first = nullptr, *second = nullptr;
  world.Build([&](World& w) {
    first = &w.Create("First").Add<CustomerManager>();
    second = &w.Create("Second").Add<CustomerManager>();
  });
  // Both are created in one Build, and the later one must not overwrite the reference.
  EXPECT_EQ(CustomerManager::_CM.Get(), first);
  EXPECT_NE(CustomerManager::_CM.Get(), second);
}

}  // namespace
}  // namespace ih::test
