#include <gtest/gtest.h>

#include "gym_scene.h"

namespace ih::test {
namespace {

const std::string& State(const Customer& customer) {
  return customer.Anim()->CurrentState();
}

// Two customers a step apart on a straight line, the one behind walking toward the other.
struct Queue {
  GymScene gym;
  Customer* ahead = nullptr;
  Customer* behind = nullptr;
  WaypointPath* line = nullptr;
  void Build(bool aheadInside, bool behindNew = true) {
    gym.world.Build([&](World& w) {
      line = &w.Create("Line").Add<WaypointPath>();
      line->points = {{-3, 0, 20}, {5, 0, 20}};
    });
    std::function<void(Customer&)> flags = GymScene::NewCustomerFlags;
    if (!behindNew) flags = [](Customer& c) { c.IsMembershipCustomer = true; };
    ahead = &gym.Place(0, {0, 0, 20}, GymScene::NewCustomerFlags);
    behind = &gym.Place(1, {-3, 0, 20}, flags);
    gym.Step();  // start steps: IsInterGate false on both
    ahead->IsInterGate = aheadInside;
    behind->Mover()->SetPath(line);
  }
};

TEST(CustomerTest, ANewCustomerWaitsBehindOneInsideTheGateAndWalksAgainTwoSecondsAfter) {
  Queue q;
  q.Build(true);
  ASSERT_TRUE(q.gym.RunUntil([&] { return q.behind->Mover()->IsPaused(); }, 2.0f));
  EXPECT_EQ(State(*q.behind), "idle");
  // The one ahead walks off; the contact ends and the one behind follows 2 s later.
  q.ahead->GetObject().transform.position = {30, 0, 20};
  q.gym.Step(2);
  EXPECT_TRUE(q.behind->IsInvoking("Move"));
  q.gym.Seconds(1.9f);
  EXPECT_TRUE(q.behind->Mover()->IsPaused());
  q.gym.Seconds(0.2f);
  EXPECT_FALSE(q.behind->Mover()->IsPaused());
  EXPECT_EQ(State(*q.behind), "walik");
}

TEST(CustomerTest, ACustomerOutsideTheGateHoldsNobodyUp) {
  Queue q;
  q.Build(false);
  q.gym.Seconds(1.0f);
  EXPECT_FALSE(q.behind->Mover()->IsPaused());
}

TEST(CustomerTest, AMemberQueuesBehindNobody) {
  Queue q;
  q.Build(true, false);
  q.gym.Seconds(1.0f);
  EXPECT_FALSE(q.behind->Mover()->IsPaused());
}

TEST(CustomerTest, OfTwoNewCustomersInsideTheGateOnlyTheLaterOneWaits) {
  GymScene gym;
  WaypointPath *line = nullptr, *aheadLine = nullptr;
  gym.world.Build([&](World& w) {
    line = &w.Create("Line").Add<WaypointPath>();
    line->points = {{-3, 0, 20}, {15, 0, 20}};
    aheadLine = &w.Create("AheadLine").Add<WaypointPath>();
    aheadLine->points = {{1, 0, 20}, {15, 0, 20}};
  });
  Customer& first = gym.Place(0, {1, 0, 20}, GymScene::NewCustomerFlags);
  Customer& later = gym.Place(1, {-3, 0, 20}, GymScene::NewCustomerFlags);
  gym.Step();
  first.IsInterGate = true;
  later.IsInterGate = true;
  // The first is overtaken from behind at a standstill's distance: both are inside the gate.
  first.Mover()->SetPath(aheadLine);
  first.Mover()->speed = 0.5f;
  later.Mover()->SetPath(line);
  ASSERT_TRUE(gym.RunUntil([&] { return later.Mover()->IsPaused(); }, 3.0f));
  EXPECT_FALSE(first.Mover()->IsPaused());
  // The first walks on, the contact ends, and the later one follows.
  EXPECT_TRUE(gym.RunUntil([&] { return !later.Mover()->IsPaused(); }, 10.0f));
}

TEST(CustomerTest, EnteringTheGateDropsFootprintsEachTime) {
  GymScene gym;
  Customer& customer = gym.Place(0, {-16, 0, 5}, GymScene::NewCustomerFlags);
  gym.Step();
  for (int entry = 1; entry <= 2; ++entry) {
    customer.GetObject().transform.position = kGateAt;
    gym.Step();
    EXPECT_TRUE(customer.IsInterGate);
    EXPECT_EQ(gym.Dirt(Garbage::kFootprint).size(), static_cast<std::size_t>(entry));
    customer.GetObject().transform.position = {-16, 0, 5};
    gym.Step();
  }
  // A member walks through without a trace.
  customer.IsMembershipCustomer = true;
  customer.IsInterGate = false;
  customer.GetObject().transform.position = kGateAt;
  gym.Step();
  EXPECT_FALSE(customer.IsInterGate);
  EXPECT_EQ(gym.Dirt(Garbage::kFootprint).size(), 2u);
}

TEST(CustomerTest, ACustomerHeldAtTheDeskIsSentOnByNothingButTheDesk) {
  Queue q;
  q.Build(true);
  ASSERT_TRUE(q.gym.RunUntil([&] { return q.behind->Mover()->IsPaused(); }, 2.0f));
  // It reached the desk before its queued restart fired: the desk holds it.
  q.ahead->GetObject().transform.position = {30, 0, 20};
  q.gym.Step(2);
  ASSERT_TRUE(q.behind->IsInvoking("Move"));
  q.behind->WaitAtDesk();
  EXPECT_FALSE(q.behind->IsInvoking("Move"));
  // A contact that ends while it is held queues no restart, and a stray Move does nothing.
  q.ahead->GetObject().transform.position = q.behind->GetObject().Position();
  q.gym.Step(2);
  q.ahead->GetObject().transform.position = {30, 0, 20};
  q.gym.Step(2);
  q.behind->Move();
  q.gym.Seconds(3.0f);
  EXPECT_TRUE(q.behind->Mover()->IsPaused());
  EXPECT_EQ(State(*q.behind), "idle");
  q.behind->LeaveDesk();
  EXPECT_FALSE(q.behind->Mover()->IsPaused());
  EXPECT_EQ(State(*q.behind), "walik");
}

TEST(CustomerTest, MembershipOkMakesAMemberOnItsWayToTheChangingRoom) {
  GymScene gym;
  Customer& customer = gym.Place(0, {0, 0, 20}, GymScene::NewCustomerFlags);
  customer.IsInterGate = true;
  customer.MembershipOk();
  EXPECT_FALSE(customer.IsInterGate);
  EXPECT_TRUE(customer.IsMembershipCustomer);
  EXPECT_TRUE(customer.IsRegister);
  EXPECT_TRUE(customer.IsChangDress);
}

TEST(CustomerTest, CustomerReturnFreesTheLockAtOnceAndRemovesTheCharacterThirtySecondsLater) {
  GymScene gym;
  Customer& customer = gym.Place(0, {0, 0, 20}, GymScene::ChangedFlags);
  customer.path = 4;
  gym.spawner->LockPath[4] = 1;
  Ref<Object> character = &customer.GetObject();
  customer.CustomerReturn();
  EXPECT_EQ(gym.spawner->LockPath[4], 0);
  // A paused game holds the removal.
  gym.world.GetTime().SetTimeScale(0.0f);
  gym.Seconds(40.0f);
  EXPECT_TRUE(character);
  gym.world.GetTime().SetTimeScale(1.0f);
  gym.Seconds(29.9f);
  EXPECT_TRUE(character);
  EXPECT_FALSE(gym.world.GetLog().Contains("customerReturn"));
  gym.Seconds(0.2f);
  EXPECT_FALSE(character);
  EXPECT_TRUE(gym.world.GetLog().Contains("customerReturn"));
}

TEST(CustomerTest, AMemberStopsAtTheProteinBarOnce) {
  GymScene gym;
  gym.spawner->ProtenCustomer();
  Customer& customer = *gym.Newest();
  ASSERT_TRUE(gym.RunUntil([&] { return customer.IsProtenCustomer; }, 5.0f));
  gym.Step();
  EXPECT_TRUE(customer.Mover()->IsPaused());
  EXPECT_EQ(State(customer), "idle");
  EXPECT_EQ(gym.shop->ProtenCustomer.Get(), &customer.GetObject());

  // Served: it walks on, the next one is on its way, and it is gone 5 s later.
  Ref<Object> character = &customer.GetObject();
  customer.ProtenCustomer();
  EXPECT_FALSE(customer.Mover()->IsPaused());
  EXPECT_EQ(gym.Customers().size(), 2u);
  // Walking back into the bar's volume does not stop it again.
  character->transform.position = {-10, 0, -14};
  gym.Step(2);
  character->transform.position = {-10, 0, -10};
  gym.Step(2);
  EXPECT_FALSE(customer.Mover()->IsPaused());
  gym.Seconds(5.1f);
  EXPECT_FALSE(character);
}

TEST(CustomerTest, WithoutAProteinShopNobodyIsLeftWaitingAtTheBar) {
  GymScene gym;
  gym.gm->shopItem.Reset();
  gym.spawner->ProtenCustomer();
  Customer& customer = *gym.Newest();
  gym.Seconds(4.0f);
  EXPECT_FALSE(customer.IsProtenCustomer);
  EXPECT_FALSE(customer.Mover()->IsPaused());
}

TEST(CustomerTest, TheEffectShowsAndHides) {
  GymScene gym;
  Customer& customer = gym.Place(0, {0, 0, 20});
  customer.Particalactive();
  EXPECT_TRUE(customer.GreenPartical->ActiveSelf());
  EXPECT_NE(customer.GreenPartical.Get(), gym.characters[0]->FindChild("GreenPartical"));
  customer.ParticalOff();
  EXPECT_FALSE(customer.GreenPartical->ActiveSelf());
}

}  // namespace
}  // namespace ih::test
