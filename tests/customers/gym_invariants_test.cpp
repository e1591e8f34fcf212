// The gym's self-check: sound play passes frame after frame, and each broken rule is named
// with the frame it was found in.
#include "customers/gym_invariants.h"

#include <gtest/gtest.h>

#include "customers/gym_scene.h"
#include "customers/membership_controller.h"

namespace ih::test {
namespace {

// GymScene's gym with a reception desk on the new customers' route, where hired staff sells
// at once, so a visit runs from the street to its removal without the player.
struct CheckedGym {
  // The callback runs inside GymScene's constructor, after the gym's own objects are built and
  // before its first frame. The setting and the desk therefore exist when the start steps run;
  // adding them afterwards would be too late.
  GymScene gym{GymOptions{}, [](World& w) {
                 w.Settings()->SetInt("HireStaff", 1);
                 Object& desk = w.Create("Desk");
                 // This lies on the straight stretch between the gate at x = -16 and the changing
                 // room at x = 0, so a customer on NewRoute has to cross the desk's volume.
                 desk.transform.position = {-8.0f, 0.0f, 0.0f};
                 auto& box = desk.Add<BoxCollider>();
                 box.isTrigger = true;
                 box.size = {1.0f, 2.0f, 1.0f};
                 auto& seller = desk.Add<MemberShipController>();
                 seller.cash = {150, 250, 400};
                 // A staffed desk: its panel, texts and sound are stand-ins.
                 FillRequiredReferences(w, seller);
               }};
  // Declared after gym because it is constructed from gym.world, and so it is also destroyed
  // first. One checker lives as long as its gym, since rules such as the 60 s standstill span many
  // frames.
  GymInvariants check{gym.world};

  // Runs frames, checking after each; returns the first fault, or empty.
  std::string Play(float seconds) {
    // Adding 0.5 rounds to the nearest frame. Without it a quotient that comes out a hair below a
    // whole number would lose its last frame.
    for (int frame = 0; frame < static_cast<int>(seconds / kStep + 0.5f); ++frame) {
      gym.Step();
      // Stopping at the first fault keeps the message of the earliest bad frame; later frames
      // could report mere consequences of it.
      if (std::string fault = check.AfterFrame(); !fault.empty()) return fault;
    }
    return {};
  }
  // Sets the path and its lock together, because either one without the other is itself a fault.
  // The path must be a valid index of LockPath. The customer gets no route, so it stands where it
  // is put.
  Customer& Changed(int path, glm::vec3 at) {
    Customer& c = gym.Place(0, at, GymScene::ChangedFlags);
    c.path = path;
    gym.spawner->LockPath[static_cast<std::size_t>(path)] = 1;
    return c;
  }
};

TEST(GymInvariants, WholeVisitsRunClean) {
  CheckedGym g;
  g.gym.spawner->MembershipCustomer(0);  // a new customer, through the desk
  // At 4 units a second, 3 s is 12 units, the distance from the spawn at x = -20 to the desk at x
  // = -8. The first customer is thus about at the desk when the second is sent.
  EXPECT_EQ(g.Play(3.0f), "");
  g.gym.spawner->MembershipCustomer(1);
  EXPECT_EQ(g.Play(90.0f), "");
  EXPECT_TRUE(g.gym.Customers().empty()) << "every visit ended with the customer removed";
  EXPECT_EQ(g.gym.Locks(), 0);
}

TEST(GymInvariants, AProteinCustomerServedAtTheBarRunsClean) {
  CheckedGym g;
  g.gym.spawner->ProtenCustomer();
  Customer* first = g.gym.Newest();
  // RunUntil steps the gym without calling the checker, so checking starts once the customer has
  // stopped at the bar.
  ASSERT_TRUE(g.gym.RunUntil([&] { return first->IsProtenCustomer; }, 10.0f));
  // 70 s is past the 60 s standstill limit, so an empty result shows that waiting at the bar is
  // exempt from it.
  EXPECT_EQ(g.Play(70.0f), "") << "waiting at the bar for the shop";
  g.gym.shop->DeclineButton();  // sent on by the shop: it walks on and the next one comes
  EXPECT_EQ(g.Play(20.0f), "");
}

TEST(GymInvariants, AReturningMemberRunsClean) {
  CheckedGym g;
  // The count has to match the two new customers placed below, or the checker would report
  // RegisterMember instead of letting the visit run.
  g.gym.spawner->RegisterMember = 2;  // two new customers on their way...
  g.gym.Place(0, {-40, 0, 40}, GymScene::NewCustomerFlags).path = 5;
  g.gym.Place(1, {-40, 0, 44}, GymScene::NewCustomerFlags).path = 6;
  g.gym.spawner->LockPath[5] = g.gym.spawner->LockPath[6] = 1;
  g.gym.spawner->MembershipCustomer(2);  // ...so this one is a returning member
  ASSERT_TRUE(g.gym.Newest()->IsChangDress);
  // The two placed customers have no route and stand still all the while; 20 s keeps them under
  // the 60 s limit.
  EXPECT_EQ(g.Play(20.0f), "");
}

// One way to break a rule: arrange spoils a gym that has just played clean, seconds is how long to
// play after that, and fault is a part of the message expected.
struct FaultCase {
  const char* what;
  std::function<void(CheckedGym&)> arrange;
  float seconds;
  const char* fault;
};

TEST(GymInvariants, NamesTheBrokenRuleAndTheFrame) {
  const FaultCase cases[] = {
      {"a lock nobody holds", [](CheckedGym& g) { g.gym.spawner->LockPath[5] = 1; }, 0.1f,
       "the lock of path 5 is set, but no live customer's visit holds it"},
      {"a lock freed under a visit",
       [](CheckedGym& g) {
         g.gym.spawner->MembershipCustomer(1);
         g.gym.spawner->LockPath[1] = 0;
       },
       0.1f, "is on its visit to path 1, but the path's lock is free"},
      {"two customers on one path",
       [](CheckedGym& g) {
         g.Changed(2, {-40, 0, 40});
         g.Changed(2, {-40, 0, 44});
       },
       0.1f, "the lock of path 2 is held by 2 customers: 'CharacterAlex' at (-40.0, 0.0, 40.0) and"},
      {"a customer on a path with no lock",
       [](CheckedGym& g) {
         // Place is used here because Changed would also write LockPath[99], outside the list.
         g.gym.Place(0, {-40, 0, 40}, GymScene::ChangedFlags).path = 99;
       },
       0.1f, "is on its visit to path 99, which has no lock"},
      {"RegisterMember counting a customer who never came",
       [](CheckedGym& g) { g.gym.spawner->RegisterMember = 1; }, 0.1f,
       "RegisterMember is 1, but 0 new customers are on the way to the desk"},
      {"RegisterMember missing a customer",
       [](CheckedGym& g) {
         g.gym.spawner->MembershipCustomer(1);
         g.gym.spawner->RegisterMember = 0;
       },
       0.1f, "RegisterMember is 0, but 1 new customer is on the way to the desk"},
      {"a customer left standing",
       [](CheckedGym& g) {
         // With its path and lock in order, standing is the one thing wrong here. Playing 61 s
         // goes just past the 60 s limit.
         g.Changed(3, {-40, 0, 40});
       },
       61.0f,
       "customer 'CharacterAlex' at (-40.0, 0.0, 40.0) has stood still for more than 60 s outside any wait"},
      {"two protein customers coming at once",
       [](CheckedGym& g) {
         for (float z : {40.0f, 44.0f}) {
           Customer& c = g.gym.Place(0, {-40, 0, z}, GymScene::ChangedFlags);
           // Both carry the flags of any changed customer; it is the route that makes them protein
           // customers.
           c.Mover()->SetPath(g.gym.proteinRoute);
         }
       },
       0.1f, "2 protein customers are on their way to the bar or waiting there; one comes at a time"},
      {"a member stopped at the protein bar",
       [](CheckedGym& g) {
         Customer& c = g.Changed(3, {-40, 0, 40});
         c.IsProtenCustomer = true;
       },
       0.1f, "stopped at the protein bar, but it did not come for the shop"},
      {"the shop's waiting customer walking on",
       [](CheckedGym& g) {
         Customer& c = g.gym.Place(0, {-40, 0, 40}, GymScene::ChangedFlags);
         c.Mover()->SetPath(g.gym.proteinRoute);
         g.gym.shop->ProtenCustomer = &c.GetObject();
       },
       0.1f, "is not standing at the bar"},
      {"a shelf showing fewer units than its stock",
       [](CheckedGym& g) {
         ProteinItem item;
         item.PlaceItemPositions.emplace_back(&g.gym.world.Create("Unit"));
         item.Quanity = 1;
         // The unit is hidden while Quanity stays 1, so shelf and stock disagree by one.
         item.PlaceItemPositions[0]->SetActive(false);
         g.gym.shop->PurchasedItem.push_back(item);
       },
       0.1f, "protein shop product 0 shows 0 units on the shelf, but holds 1"},
      {"more objects than the places allow",
       [](CheckedGym& g) {
         for (int i = 0; i < 400; ++i)
           g.gym.world.Spawn(*g.gym.cleaning->footstepprefab, {-50, 0, 50}, {1, 0, 0, 0});
       },
       0.1f, "objects in the scene, more than its places allow"},
  };
  for (const auto& c : cases) {
    CheckedGym g;
    // A clean start proves that the fault found later comes from arrange and not from the gym
    // itself.
    ASSERT_EQ(g.Play(0.1f), "") << c.what;
    c.arrange(g);
    const std::string fault = g.Play(c.seconds);
    EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << "\n  found: " << fault;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with "frame ".
    EXPECT_EQ(fault.rfind("frame ", 0), 0u) << c.what << ": " << fault;
  }
}

// The waits the game defines may last as long as the player takes.
struct WaitCase {
  const char* what;
  std::function<void(CheckedGym&)> arrange;
};

TEST(GymInvariants, TheGamesOwnWaitsMayLastLongerThanAMinute) {
  const WaitCase cases[] = {
      {"held at the desk",
       [](CheckedGym& g) {
         Customer& c = g.gym.Place(0, {-40, 0, 40}, GymScene::NewCustomerFlags);
         c.path = 4;
         g.gym.spawner->LockPath[4] = 1;
         c.WaitAtDesk();
       }},
      {"queued behind a new customer held at the desk",
       [](CheckedGym& g) {
         Customer& ahead = g.gym.Place(0, {-40, 0, 40}, GymScene::NewCustomerFlags);
         g.gym.Step();  // past its start step, which clears the flag
         ahead.IsInterGate = true;
         ahead.path = 4;
         ahead.WaitAtDesk();
         // The two stand 0.5 apart and each has a collider radius of 0.4. They touch below 0.8, so
         // this one really is in contact with the customer ahead.
         Customer& behind = g.gym.Place(1, {-40, 0, 40.5f}, GymScene::NewCustomerFlags);
         behind.path = 5;
         behind.Mover()->SetPath(g.gym.newRoute);
         behind.StandStill();
         g.gym.spawner->LockPath[4] = g.gym.spawner->LockPath[5] = 1;
         g.gym.spawner->RegisterMember = 1;  // the one behind is still on its way to the desk
       }},
      {"at the protein bar",
       [](CheckedGym& g) {
         Customer& c = g.gym.Place(0, {-40, 0, 40}, GymScene::ChangedFlags);
         c.Mover()->SetPath(g.gym.proteinRoute);
         c.IsProtenCustomer = true;
         c.StandStill();
         g.gym.shop->ProtenCustomer = &c.GetObject();
       }},
      {"standing while the game is paused",
       [](CheckedGym& g) {
         // The same arrangement as the fault "a customer left standing". The stopped time scale is
         // the difference, so the standstill must be measured in game time.
         g.Changed(3, {-40, 0, 40});
         g.gym.world.GetTime().SetTimeScale(0.0f);
       }},
  };
  for (const auto& c : cases) {
    CheckedGym g;
    g.gym.spawner->RegisterMember = 0;
    c.arrange(g);
    EXPECT_EQ(g.Play(100.0f), "") << c.what;
  }
}

TEST(GymInvariants, ASceneWithoutCustomersIsNotChecked) {
  World world;
  // The checker is made while the world is still empty, and the scene built afterwards has no
  // spawner for it to find; it must accept both.
  GymInvariants check(world);
  world.Build([](World& w) { w.Create("Lamp"); });
  world.Step(FrameInput{}, kStep);
  EXPECT_EQ(check.AfterFrame(), "");
}

}  // namespace
}  // namespace ih::test
