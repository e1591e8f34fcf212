// The reception desk: the plan of the player's level, the membership panel, the sale paid
// once, the waiting line served first come first, the staff's sale, hiring and firing, and the
// arrivals counted for the interstitial pacing.
#include <gtest/gtest.h>

#include <memory>

#include "customers/gym_scene.h"
#include "customers/membership_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_layer.h"
#include "support/hidden_object.h"

namespace ih::test {
namespace {

// The desk stands on a street of its own, away from the gym of GymScene; its customers walk
// along DeskRoute, through the desk's volume and on.
inline constexpr glm::vec3 kDeskAt{-10.0f, 0.0f, 20.0f};
// The customer starts 6 units before the desk and ends 8 beyond it. At 4 units a second it meets
// the desk in under 2 s.
inline constexpr glm::vec3 kDeskRouteStart{-16.0f, 0.0f, 20.0f};
inline constexpr glm::vec3 kDeskRouteEnd{-2.0f, 0.0f, 20.0f};
// One price for each plan. They all differ, so the change in cash tells which plan was sold.
inline constexpr int kPrices[] = {150, 250, 400};
inline constexpr int kStartCash = 1000;

// Raw pointers into the world that the fixture's gym owns. They are valid until the next Start or
// the end of the test.
struct DeskParts {
  MemberShipController* desk = nullptr;
  Object *panel = nullptr, *staff = nullptr, *computerScreen = nullptr, *cashImage = nullptr;
  Object *tutorialPanel = nullptr, *notCash = nullptr;
  LocalizedText* tutorialText = nullptr;
  Button* staffButton = nullptr;
  AudioSource* cashSound = nullptr;
  LocalizedText* planText = nullptr;
  Text *name = nullptr, *surname = nullptr, *completeName = nullptr;
  Image* portrait = nullptr;
  std::vector<Button*> planButtons;
  std::vector<Object*> glows;
  WaypointPath* route = nullptr;
  Object *storePanel = nullptr, *waitingNotice = nullptr;
  LocalizedText* waitingText = nullptr;
};

class MemberShipControllerTest : public ::testing::Test {
 protected:
  std::unique_ptr<GymScene> gym;
  DeskParts d;

  // `before` runs on the store before any start step, as a saved game would be.
  void Start(const std::function<void(SettingsStore&)>& before = {}) {
    // Clears pointers from an earlier Start, and empties the lists that BuildDesk appends to.
    d = {};
    // The callback runs while GymScene is still being constructed, when gym does not yet point to
    // it. BuildDesk must therefore work through the World it is given.
    gym = std::make_unique<GymScene>(GymOptions{}, [&](World& w) {
      if (before) before(*w.Settings());
      BuildDesk(w);
    });
    // Set after the constructor's first frame, so no start step can replace these with stored or
    // default values.
    gym->gm->YourCash = kStartCash;
    gym->gm->Level = 1;
  }

  // A new customer at the start of the desk's street, walking toward the desk.
  Customer& Send(int character = 0) {
    Customer& who = gym->Place(character, kDeskRouteStart, GymScene::NewCustomerFlags);
    // Place leaves a customer standing; the route is what sets it walking.
    who.Mover()->SetPath(d.route);
    return who;
  }
  // Both conditions are needed, because a customer queuing behind another is paused as well
  // without being held by the desk.
  bool Held(const Customer& who) const { return who.Mover()->IsPaused() && who.IsHeldAtDesk(); }
  bool ReachesDesk(const Customer& who) {
    return gym->RunUntil([&] { return Held(who); }, 5.0f);
  }
  // Gives the player exactly the price, so cash is 0 afterwards and whatever a test had set is
  // gone. The level stays at 2, so later arrivals are offered the second plan.
  void HireStaff() {
    gym->gm->Level = 2;
    gym->gm->YourCash = MemberShipController::kStaffPrice;
    d.desk->HireStaff();
    ASSERT_EQ(d.desk->IsstaffHire, 1);
  }

 private:
  void BuildDesk(World& w) {
    // Looked up by name, because the fixture's gym pointer is not set yet at this point.
    GameManager& gm = *w.Find("GameManager")->Get<GameManager>();
    d.tutorialPanel = &Hidden(w, "TutorialPanel");
    d.tutorialText = &w.Create("TutorialText", d.tutorialPanel).Add<LocalizedText>();
    d.notCash = &Hidden(w, "NotCashPanel");
    d.cashImage = &Hidden(w, "CashImage");
    d.staffButton = &w.Create("StaffButton").Add<Button>();
    gm.uiPanel.TutorialPanel = d.tutorialPanel;
    gm.TutorialText = d.tutorialText;
    gm.uiPanel.NotCashPanel = d.notCash;
    gm.CashImage = d.cashImage;
    gm.uiButton.StaffButton = d.staffButton;

    Object& volume = w.Create("DeskVolume");
    volume.transform.position = kDeskAt;
    auto& box = volume.Add<BoxCollider>();
    box.isTrigger = true;
    // With a half width of 1 and a customer radius of 0.4, contact begins about 1.4 units before
    // the desk's centre.
    box.size = {2.0f, 2.0f, 2.0f};
    d.desk = &volume.Add<MemberShipController>();
    d.panel = &Hidden(w, "MemberShipPanel");
    d.planText = &w.Create("PlanText", d.panel).Add<LocalizedText>();
    d.name = &w.Create("Name", d.panel).Add<Text>();
    d.surname = &w.Create("SurName", d.panel).Add<Text>();
    d.completeName = &w.Create("completeName", d.panel).Add<Text>();
    d.portrait = &w.Create("CustomerImage", d.panel).Add<Image>();
    d.desk->MemberShipPanel = d.panel;
    d.desk->_Member = {d.planText, d.name, d.surname, d.completeName, d.portrait};
    // The button, glow, name and price of a plan share one index, so the four lists must grow
    // together.
    for (int plan = 0; plan < MemberShipController::kPlans; ++plan) {
      Button& sale = w.Create("PlanButton" + std::to_string(plan), d.panel).Add<Button>();
      // The scene binds each plan's button to the sale.
      sale.AddListener([desk = Ref<MemberShipController>(d.desk)] { desk->SaveButton(); });
      Object& glow = Hidden(w, "Glow" + std::to_string(plan), &sale.GetObject());
      d.planButtons.push_back(&sale);
      d.glows.push_back(&glow);
      d.desk->button.emplace_back(&sale);
      d.desk->Glow.emplace_back(&glow);
      d.desk->Membership.push_back("Plan " + std::to_string(plan));
      d.desk->cash.push_back(kPrices[plan]);
    }
    // Hidden at first; the test of the computer screen turns it on itself to see that state
    // remembered.
    d.computerScreen = &Hidden(w, "ComputerOnScreen");
    d.desk->ComputerScreen = d.computerScreen;
    d.staff = &Hidden(w, "StaffObject");
    d.desk->StaffObject = d.staff;
    d.cashSound = &w.Create("CashSound").Add<AudioSource>();
    d.desk->CashSound = d.cashSound;
    // A panel that holds the player, such as the store: the desk's card steps aside for it.
    d.storePanel = &Hidden(w, "StorePanel");
    // This component is what makes the panel one that holds the player. The desk's own panel has
    // none, and the tests below rely on that difference.
    d.storePanel->Add<ModalPanel>();
    d.waitingNotice = &Hidden(w, "DeskWaitingNotice");
    d.waitingText = &w.Create("DeskWaitingNoticeText", d.waitingNotice).Add<LocalizedText>();
    d.desk->WaitingNotice = d.waitingNotice;
    d.desk->WaitingText = d.waitingText;
    d.route = &w.Create("DeskRoute").Add<WaypointPath>();
    // The route goes on past the desk, so a customer that is not held walks through and finishes,
    // which the tests can see.
    d.route->points = {kDeskRouteStart, kDeskAt, kDeskRouteEnd};
  }
};

// ---- The player's sale -----------------------------------------------------------------------

TEST_F(MemberShipControllerTest, ANewCustomerStopsAndThePanelShowsItAndThePlan) {
  Start();
  // Character 1 is Bea, so the name, surname and portrait must come from this customer and not
  // from the first in the list.
  Customer& who = Send(1);
  ASSERT_TRUE(ReachesDesk(who));
  EXPECT_TRUE(d.panel->ActiveSelf());
  EXPECT_EQ(who.Anim()->CurrentState(), "idle");
  EXPECT_EQ(d.name->text, "Bea");
  EXPECT_EQ(d.surname->text, "Doe");
  EXPECT_EQ(d.completeName->text, "Bea Doe");
  EXPECT_EQ(d.portrait->sprite, "portrait_Bea");
  EXPECT_EQ(d.planText->Term(), "Plan 0");
  EXPECT_EQ(d.desk->Cash, kPrices[0]);
  EXPECT_EQ(d.desk->customer.Get(), &who.GetObject());
  EXPECT_TRUE(gym->notification->ActiveSelf());
  EXPECT_EQ(gym->notificationText->Term(), "Customer are Waiting Membership");
  EXPECT_EQ(d.cashSound->PlayCount(), 1);
  // Standing there changes nothing while the player decides.
  const glm::vec3 at = who.GetObject().Position();
  // Five seconds would carry a walking customer about 20 units, so an unchanged position shows
  // that it is truly held.
  gym->Seconds(5.0f);
  EXPECT_EQ(who.GetObject().Position(), at);
  EXPECT_EQ(gym->gm->YourCash, kStartCash);
}

TEST_F(MemberShipControllerTest, ConfirmingPaysThePlanAndAPointAndTheCustomerWalksOn) {
  Start();
  Customer& who = Send();
  ASSERT_TRUE(ReachesDesk(who));
  d.planButtons[0]->Click();
  // At level 1 the first plan is sold: 1000 + 150 = 1150.
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[0]);
  // The new balance must also reach the store, or a restart would lose the sale.
  EXPECT_EQ(gym->store.GetInt("cash"), kStartCash + kPrices[0]);
  EXPECT_EQ(gym->gm->Point, 1);
  EXPECT_TRUE(who.IsMembershipCustomer);
  EXPECT_TRUE(who.IsRegister);
  EXPECT_TRUE(who.IsChangDress);
  EXPECT_FALSE(who.IsInterGate);
  EXPECT_FALSE(d.panel->ActiveSelf());
  EXPECT_FALSE(gym->notification->ActiveSelf());
  EXPECT_EQ(who.Anim()->CurrentState(), "walik");
  // About 8 units remain, some 2 s of walking. The generous limit allows for a slow start without
  // hiding a customer that never leaves.
  ASSERT_TRUE(gym->RunUntil([&] { return who.Mover()->IsFinished(); }, 10.0f));
  EXPECT_LT(glm::distance(who.GetObject().Position(), kDeskRouteEnd), 0.01f);
  // Walking on, a member is no customer of the desk: nothing more is paid.
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[0]);
}

// A player level and the index of the plan that must be on offer at it.
struct PlanCase {
  int level;
  int plan;
};

class MemberShipPlanByLevel : public MemberShipControllerTest,
                              public ::testing::WithParamInterface<PlanCase> {};

TEST_P(MemberShipPlanByLevel, OnlyThePlanOfTheLevelCanBeSold) {
  Start();
  gym->gm->Level = GetParam().level;
  Customer& who = Send();
  ASSERT_TRUE(ReachesDesk(who));
  for (int plan = 0; plan < MemberShipController::kPlans; ++plan) {
    const bool chosen = plan == GetParam().plan;
    EXPECT_EQ(d.planButtons[static_cast<std::size_t>(plan)]->interactable, chosen) << plan;
    EXPECT_EQ(d.glows[static_cast<std::size_t>(plan)]->ActiveSelf(), chosen) << plan;
  }
  EXPECT_EQ(d.planText->Term(), "Plan " + std::to_string(GetParam().plan));
  // Clicks all the buttons, the disabled ones too. One price must come in and no more: at level 2
  // that is 1000 + 250 = 1250.
  for (Button* sale : d.planButtons) sale->Click();
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[GetParam().plan]);
}

// Below level 1 there is no plan of its own; the first is offered so the customer can be served.
INSTANTIATE_TEST_SUITE_P(Levels, MemberShipPlanByLevel,
                         ::testing::Values(PlanCase{0, 0}, PlanCase{1, 0}, PlanCase{2, 1}, PlanCase{3, 2},
                                           PlanCase{7, 2}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(MemberShipControllerTest, ThePriceIsTheLevelsAtArrivalNotAtConfirmation) {
  Start();
  Customer& who = Send();
  ASSERT_TRUE(ReachesDesk(who));
  // Level 3 would mean 400. The price was fixed at 150 when the customer arrived, so the sale
  // still brings 1150.
  gym->gm->Level = 3;
  d.desk->SaveButton();
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[0]);
}

TEST_F(MemberShipControllerTest, ASecondConfirmationPaysNothing) {
  Start();
  Customer& who = Send();
  ASSERT_TRUE(ReachesDesk(who));
  d.desk->SaveButton();
  // The first call emptied the line, so this one finds nobody to serve and must change neither
  // cash nor points.
  d.desk->SaveButton();
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[0]);
  EXPECT_EQ(gym->gm->Point, 1);
}

TEST_F(MemberShipControllerTest, AQueuedRestartDoesNotSendOnACustomerHeldAtTheDesk) {
  Start();
  Customer& who = Send();
  // A restart left over from queueing behind another new customer, due after the desk holds it.
  who.Invoke("Move", 1.0f, [&who] { who.Move(); });
  ASSERT_TRUE(ReachesDesk(who));
  gym->Seconds(3.0f);
  EXPECT_TRUE(Held(who));
  EXPECT_EQ(who.Anim()->CurrentState(), "idle");
  d.desk->SaveButton();
  EXPECT_FALSE(who.Mover()->IsPaused());
}

TEST_F(MemberShipControllerTest, TheComputerScreenIsShownAgainAsItWasWhenThePanelOpened) {
  Start();
  d.computerScreen->SetActive(true);
  Customer& who = Send();
  ASSERT_TRUE(ReachesDesk(who));
  EXPECT_TRUE(d.desk->isCompActive);
  // Turned off by hand while the panel is open, so that finding it on again can only be the result
  // of the sale restoring the remembered state.
  d.computerScreen->SetActive(false);
  d.desk->SaveButton();
  EXPECT_TRUE(d.computerScreen->ActiveSelf());
}

// ---- The card and the panels that hold the player ------------------------------------------

TEST_F(MemberShipControllerTest, TheCardWaitsWhileAPanelHoldsThePlayerAndTheNoticeCountsWhoWaits) {
  Start();
  // Opened before the customer arrives, so the desk must hold the customer without showing its
  // card.
  d.storePanel->SetActive(true);
  Customer& first = Send(0);
  ASSERT_TRUE(ReachesDesk(first));
  gym->Step();
  EXPECT_FALSE(d.panel->ActiveSelf());
  EXPECT_TRUE(d.waitingNotice->ActiveSelf());
  EXPECT_EQ(d.waitingText->Term(), "Customers waiting at the desk");
  EXPECT_EQ(d.waitingText->values, std::vector<std::string>{"1"});
  // The customer waits with the plan of its arrival all the same.
  EXPECT_EQ(d.desk->Cash, kPrices[0]);
  EXPECT_EQ(d.name->text, "Alex");

  // Nothing is clicked at the desk; closing the other panel is enough for the waiting card to
  // appear and the notice to go.
  d.storePanel->SetActive(false);
  gym->Step();
  EXPECT_TRUE(d.panel->ActiveSelf());
  EXPECT_FALSE(d.waitingNotice->ActiveSelf());
  d.planButtons[0]->Click();
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[0]);
  EXPECT_FALSE(d.panel->ActiveSelf());
  // Opening a panel with nobody waiting shows no notice.
  d.storePanel->SetActive(true);
  gym->Step();
  EXPECT_FALSE(d.waitingNotice->ActiveSelf());
}

TEST_F(MemberShipControllerTest, ACardOpenedWhileThePlayerWalksHoldsNobodyButTheCustomer) {
  Start();
  Customer& who = Send(0);
  ASSERT_TRUE(ReachesDesk(who));
  // With no modal panel on top, the joystick still takes input and the player can walk on while
  // the card is open.
  EXPECT_TRUE(d.panel->ActiveSelf());
  // The card is no panel that holds the player: nothing below it is out of reach.
  EXPECT_EQ(gym->world.Ui().TopModal(), nullptr);
  EXPECT_TRUE(gym->world.Ui().TakesInput(*gym->joystick));
}

// ---- The waiting line ------------------------------------------------------------------------

TEST_F(MemberShipControllerTest, CustomersAreServedInTheOrderTheyCameEachPaidOnce) {
  Start();
  Customer& first = Send(0);
  ASSERT_TRUE(ReachesDesk(first));
  gym->gm->Level = 2;  // the second comes at a higher level and keeps its own price
  Customer& second = Send(2);
  ASSERT_TRUE(ReachesDesk(second));
  // The line is kept in order of arrival, and its front is the customer on the panel.
  EXPECT_EQ(d.desk->WaitingCustomers(), (std::vector<Customer*>{&first, &second}));
  // The panel still offers the first customer its own plan.
  EXPECT_EQ(d.name->text, "Alex");
  EXPECT_EQ(d.desk->Cash, kPrices[0]);
  EXPECT_TRUE(d.planButtons[0]->interactable);

  d.planButtons[0]->Click();
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[0]);
  EXPECT_FALSE(first.Mover()->IsPaused());
  // Serving the first must release that one alone; the second stays held until its own sale.
  EXPECT_TRUE(Held(second));
  // The panel moves on to the second, with the plan of its arrival.
  EXPECT_TRUE(d.panel->ActiveSelf());
  EXPECT_EQ(d.name->text, "Cy");
  // The second arrived at level 2, so its price is 250, while the first paid 150 for arriving at
  // level 1.
  EXPECT_EQ(d.desk->Cash, kPrices[1]);
  EXPECT_FALSE(d.planButtons[0]->interactable);
  EXPECT_TRUE(d.planButtons[1]->interactable);
  EXPECT_TRUE(gym->notification->ActiveSelf());

  d.planButtons[1]->Click();
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[0] + kPrices[1]);
  EXPECT_EQ(gym->gm->Point, 2);
  EXPECT_FALSE(second.Mover()->IsPaused());
  EXPECT_FALSE(d.panel->ActiveSelf());
  EXPECT_TRUE(d.desk->WaitingCustomers().empty());
  // Both have been served and the cash stands at 1000 + 150 + 250 = 1400; a confirmation with an
  // empty line adds nothing.
  d.desk->SaveButton();
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[0] + kPrices[1]);
}

TEST_F(MemberShipControllerTest, TheStaffsSaleLeavesTheWaitingLineAlone) {
  Start();
  Customer& waiting = Send(0);
  ASSERT_TRUE(ReachesDesk(waiting));
  // Hiring while somebody waits does not hand that customer to the staff, who serve those arriving
  // from now on.
  HireStaff();
  Customer& passing = Send(1);
  ASSERT_TRUE(gym->RunUntil([&] { return passing.IsRegister; }, 5.0f));
  EXPECT_FALSE(passing.Mover()->IsPaused());
  // HireStaff left the cash at 0 and the level at 2, so the staff's sale alone makes it 250.
  EXPECT_EQ(gym->gm->YourCash, kPrices[1]);
  EXPECT_TRUE(Held(waiting));
  EXPECT_EQ(d.name->text, "Alex");
  EXPECT_EQ(d.desk->WaitingCustomers(), (std::vector<Customer*>{&waiting}));
  d.desk->SaveButton();
  // The waiting customer arrived at level 1 and pays 150 on top of the 250, which makes 400.
  EXPECT_EQ(gym->gm->YourCash, kPrices[1] + kPrices[0]);
  EXPECT_FALSE(waiting.Mover()->IsPaused());
}

TEST_F(MemberShipControllerTest, ACustomerGoneFromTheLineIsSkippedAndNotPaidFor) {
  Start();
  Customer& first = Send(0);
  ASSERT_TRUE(ReachesDesk(first));
  Customer& second = Send(1);
  ASSERT_TRUE(ReachesDesk(second));
  gym->world.Destroy(first.GetObject());
  // Lets the frame end so that the destroyed customer is really gone before the desk looks for it.
  gym->Step();
  // The customer on the panel no longer exists. This confirmation brings no money and moves the
  // panel on to the second, who pays at the next one.
  d.desk->SaveButton();
  EXPECT_EQ(gym->gm->YourCash, kStartCash);
  EXPECT_EQ(d.name->text, "Bea");
  d.desk->SaveButton();
  EXPECT_EQ(gym->gm->YourCash, kStartCash + kPrices[0]);
  EXPECT_FALSE(d.panel->ActiveSelf());
}

TEST_F(MemberShipControllerTest, TouchingTheVolumeAgainIsTheSameArrival) {
  Start();
  // Starts at 2 so that one arrival leaves 1. Counting the second contact as an arrival would
  // leave 0.
  gym->spawner->RegisterMember = 2;
  Customer& who = Send();
  ASSERT_TRUE(ReachesDesk(who));
  // Out of the volume and back in, still waiting.
  who.GetObject().SetPosition(kDeskAt + glm::vec3(0, 0, 5));
  // Gives the contact time to end, as 5 units is well outside the volume. The return is then a
  // fresh contact and not the old one going on.
  gym->Step(2);
  who.GetObject().SetPosition(kDeskAt);
  gym->Step(2);
  EXPECT_EQ(d.desk->WaitingCustomers().size(), 1u);
  EXPECT_EQ(gym->spawner->RegisterMember, 1);
  EXPECT_EQ(d.cashSound->PlayCount(), 1);
}

// ---- Who the desk serves ---------------------------------------------------------------------

TEST_F(MemberShipControllerTest, MembersWalkPastTheDeskUntouched) {
  Start();
  // A value above zero, so a count wrongly taken for the passing member would show.
  gym->spawner->RegisterMember = 1;
  // A customer back from its workout: a member that holds no registration of its own.
  Customer& member = gym->Place(0, kDeskRouteStart, GymScene::ChangedFlags);
  member.Mover()->SetPath(d.route);
  ASSERT_TRUE(gym->RunUntil([&] { return member.Mover()->IsFinished(); }, 10.0f));
  EXPECT_FALSE(d.panel->ActiveSelf());
  EXPECT_EQ(gym->gm->YourCash, kStartCash);
  EXPECT_EQ(gym->spawner->RegisterMember, 1);
  // A passing member does not count towards the ad either.
  EXPECT_EQ(d.desk->counter, 0);
  EXPECT_FALSE(member.IsRegister);
}

TEST_F(MemberShipControllerTest, RegisterMemberGoesDownToMinusOneAndStaysThere) {
  Start();
  // With staff each customer is sold to and walks on, so the five arrivals do not pile up in the
  // waiting line.
  HireStaff();
  gym->spawner->RegisterMember = 2;
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    Customer& who = Send(i % kCharacters);
    ASSERT_TRUE(gym->RunUntil([&] { return who.IsRegister; }, 5.0f));
    seen.push_back(gym->spawner->RegisterMember);
  }
  // Starting from 2, the arrivals give 1, 0 and -1, after which the value stays at its floor of
  // -1.
  EXPECT_EQ(seen, (std::vector<int>{1, 0, -1, -1, -1}));
}

// ---- Staff -----------------------------------------------------------------------------------

TEST_F(MemberShipControllerTest, StaffSellsAtOnceAndTheCashImageShowsForASecond) {
  Start();
  HireStaff();
  // Hiring used up all the cash, so the balance after the sale is the price itself.
  ASSERT_EQ(gym->gm->YourCash, 0);
  Customer& who = Send();
  ASSERT_TRUE(gym->RunUntil([&] { return who.IsRegister; }, 5.0f));
  EXPECT_EQ(gym->gm->YourCash, kPrices[1]);
  EXPECT_EQ(gym->gm->Point, 1);
  EXPECT_TRUE(who.IsMembershipCustomer);
  EXPECT_TRUE(who.IsChangDress);
  EXPECT_FALSE(who.Mover()->IsPaused());
  EXPECT_FALSE(d.panel->ActiveSelf());
  EXPECT_TRUE(d.cashImage->ActiveSelf());
  EXPECT_EQ(d.cashSound->PlayCount(), 1);
  // The two checks stand at about 0.9 s and 1.1 s and so enclose the one second the image is
  // shown.
  gym->Seconds(0.9f);
  EXPECT_TRUE(d.cashImage->ActiveSelf());
  gym->Seconds(0.2f);
  EXPECT_FALSE(d.cashImage->ActiveSelf());
  ASSERT_TRUE(gym->RunUntil([&] { return who.Mover()->IsFinished(); }, 10.0f));
}

// The level is judged before the money, so a player short of both would be told about the level.
// Each refusal has its own panel.
enum class HireOutcome { kLevelTooLow, kNotCash, kHired };

// The name becomes part of the test's name, so it may contain letters and digits only.
struct HireCase {
  const char* name;
  int level;
  int cash;
  HireOutcome outcome;
};

class MemberShipHire : public MemberShipControllerTest, public ::testing::WithParamInterface<HireCase> {};

TEST_P(MemberShipHire, HiresAtLevelTwoForItsPriceOrSaysWhyNot) {
  const HireCase& c = GetParam();
  Start();
  gym->gm->Level = c.level;
  gym->gm->YourCash = c.cash;
  d.desk->HireStaff();
  const bool hired = c.outcome == HireOutcome::kHired;
  EXPECT_EQ(d.desk->IsstaffHire, hired ? 1 : 0);
  EXPECT_EQ(gym->gm->YourCash, hired ? c.cash - MemberShipController::kStaffPrice : c.cash);
  EXPECT_EQ(d.staff->ActiveSelf(), hired);
  EXPECT_EQ(d.staffButton->interactable, !hired);
  // A refusal must not write the key at all, not even as 0.
  EXPECT_EQ(gym->store.HasKey("HireStaff"), hired);
  EXPECT_EQ(d.notCash->ActiveSelf(), c.outcome == HireOutcome::kNotCash);
  EXPECT_EQ(d.tutorialPanel->ActiveSelf(), c.outcome == HireOutcome::kLevelTooLow);
  if (c.outcome == HireOutcome::kLevelTooLow) {
    EXPECT_EQ(d.tutorialText->Term(), "You can Hire Staf At Level 2");
  }
  if (hired) {
    EXPECT_EQ(gym->store.GetInt("cash"), c.cash - MemberShipController::kStaffPrice);
  }
}

// 799 and 800 lie on either side of the price. LevelOne has plenty of cash, so its refusal can
// only come from the level.
INSTANTIATE_TEST_SUITE_P(Hiring, MemberShipHire,
                         ::testing::Values(HireCase{"LevelOne", 1, 5000, HireOutcome::kLevelTooLow},
                                           HireCase{"Cash799", 2, 799, HireOutcome::kNotCash},
                                           HireCase{"Cash800", 2, 800, HireOutcome::kHired},
                                           HireCase{"LevelFive", 5, 3000, HireOutcome::kHired}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberShipControllerTest, HiringTwiceTakesThePriceOnce) {
  Start();
  gym->gm->Level = 2;
  // Enough for the price twice: after the first hiring 1200 is left, so a second charge would go
  // through if hiring again were not ignored.
  gym->gm->YourCash = 2000;
  d.desk->HireStaff();
  d.desk->HireStaff();
  EXPECT_EQ(gym->gm->YourCash, 2000 - MemberShipController::kStaffPrice);
}

TEST_F(MemberShipControllerTest, HiredStaffIsBackAfterARestartAndFiringSendsItHome) {
  // Stored before the start steps, as after a restart, so the desk finds its staff already hired
  // and takes no payment.
  Start([](SettingsStore& store) { store.SetInt("HireStaff", 1); });
  EXPECT_EQ(d.desk->IsstaffHire, 1);
  EXPECT_TRUE(d.staff->ActiveSelf());
  EXPECT_FALSE(d.staffButton->interactable);
  d.desk->StaffFire();
  EXPECT_EQ(d.desk->IsstaffHire, 0);
  // The fallback of -1 tells a stored 0 from a missing key: firing has to write the 0.
  EXPECT_EQ(gym->store.GetInt("HireStaff", -1), 0);
  EXPECT_FALSE(d.staff->ActiveSelf());
  // Without staff the next customer waits for the player.
  Customer& who = Send();
  EXPECT_TRUE(ReachesDesk(who));
  EXPECT_TRUE(d.panel->ActiveSelf());
}

TEST_F(MemberShipControllerTest, NoStaffStoredMeansNoStaffAtTheDesk) {
  Start();
  EXPECT_EQ(d.desk->IsstaffHire, 0);
  EXPECT_FALSE(d.staff->ActiveSelf());
  EXPECT_TRUE(d.staffButton->interactable);
}

// ---- The ad count ----------------------------------------------------------------------------

TEST_F(MemberShipControllerTest, EveryTwentySecondArrivalStartsTheCountOver) {
  Start();
  std::vector<int> counts;
  for (int arrival = 1; arrival <= 45; ++arrival) {
    d.desk->CallAd();
    // Samples the count on both sides of each wrap, and once more after the second.
    if (arrival == 21 || arrival == 22 || arrival == 43 || arrival == 44 || arrival == 45)
      counts.push_back(d.desk->counter);
    // The 22nd arrival puts up the loading overlay that asks for the interstitial.
    if (arrival == 21) {
      EXPECT_FALSE(GameManager::GM->isloadingAd);
    }
    if (arrival == 22) {
      EXPECT_TRUE(GameManager::GM->isloadingAd);
    }
  }
  // The count returns to 0 at each 22nd call, so arrival 44 gives 0 again and arrival 45 gives 1.
  EXPECT_EQ(counts, (std::vector<int>{21, 0, 21, 0, 1}));
}

TEST_F(MemberShipControllerTest, ArrivalsAreCountedWhetherStaffOrPlayerSells) {
  Start();
  Customer& first = Send(0);
  ASSERT_TRUE(ReachesDesk(first));
  // Hired between the two arrivals, so the first is the player's to serve and the second is the
  // staff's; both must raise the same counter and play the sound.
  HireStaff();
  Customer& second = Send(1);
  ASSERT_TRUE(gym->RunUntil([&] { return second.IsRegister; }, 5.0f));
  EXPECT_EQ(d.desk->counter, 2);
  EXPECT_EQ(d.cashSound->PlayCount(), 2);
}

}  // namespace
}  // namespace ih::test
