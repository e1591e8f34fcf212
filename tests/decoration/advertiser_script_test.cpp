// The billboard view and rentals: stepping through the billboards as a flight, the rent and its
// fill, what a restart restores, and the gym's name and logo on a rented billboard.
#include <gtest/gtest.h>

#include "decoration/decoration_scene.h"

namespace ih::test {
namespace {

using BillboardView = DecorationScene;

// Opens the view as the computer menu's billboard entry does, and lets the flight land.
void OpenAndLand(DecorationScene& scene) {
  scene.gm->ComputerMenuBtn(2);
  Frames(*scene.world, 61);
}

bool OnlyCameraShown(const DecorationScene& scene, int billboard) {
  for (int i = 0; i < DecorationScene::kBillboards; ++i)
    if (scene.cameras[static_cast<std::size_t>(i)]->ActiveSelf() != (i == billboard)) return false;
  return true;
}

// ---- Opening, stepping and closing -----------------------------------------------------------

TEST_F(BillboardView, OpeningFliesFromThePlayersEyeToTheFirstBillboard) {
  Start();
  computerScreen->SetActive(true);
  gm->ComputerMenuBtn(2);
  EXPECT_TRUE(Shown(billboardPage));
  EXPECT_FALSE(Shown(player));
  EXPECT_FALSE(Shown(joystick));
  EXPECT_FALSE(Shown(computerScreen));
  EXPECT_TRUE(OnlyCameraShown(*this, 0));
  EXPECT_TRUE(Shown(flight));
  EXPECT_EQ(flight->Position(), kEye);
  EXPECT_FALSE(rent->interactable);  // nothing is rented while the view is on its way
  Seconds(1.05f);
  EXPECT_FALSE(billboards->Flying());
  EXPECT_FALSE(Shown(flight));
  EXPECT_TRUE(rent->interactable);
}

// Eased, not a cut and not a constant glide: slow to leave, quick in the middle, slow to land.
TEST_F(BillboardView, AStepIsAnEasedFlightFromOneCameraToTheNext) {
  Start();
  OpenAndLand(*this);
  const glm::vec3 from = cameras[0]->Position();
  const glm::vec3 to = cameras[1]->Position();
  billboards->UpBtn();
  EXPECT_TRUE(OnlyCameraShown(*this, 1));  // the billboard's own camera waits under the flight
  EXPECT_EQ(billboards->pre, 1);
  const auto travelled = [&] { return glm::distance(from, flight->Position()) / glm::distance(from, to); };
  Seconds(0.25f);
  EXPECT_GT(travelled(), 0.0f);
  EXPECT_LT(travelled(), 0.2f);
  Seconds(0.25f);
  EXPECT_NEAR(travelled(), 0.5f, 0.02f);
  Seconds(0.25f);
  EXPECT_GT(travelled(), 0.8f);
  EXPECT_TRUE(billboards->Flying());
  Seconds(0.3f);
  EXPECT_FALSE(billboards->Flying());
  EXPECT_FALSE(Shown(flight));
  EXPECT_EQ(flight->Position(), to);
}

TEST_F(BillboardView, AStepDuringAFlightSetsOffFromWhereTheViewHasGot) {
  Start();
  OpenAndLand(*this);
  billboards->UpBtn();
  Seconds(0.5f);
  const glm::vec3 midway = flight->Position();
  billboards->UpBtn();
  EXPECT_EQ(flight->Position(), midway);
  EXPECT_TRUE(OnlyCameraShown(*this, 2));
  Seconds(1.05f);
  EXPECT_EQ(flight->Position(), cameras[2]->Position());
}

TEST_F(BillboardView, PausedTimeHoldsTheFlight) {
  Start();
  OpenAndLand(*this);
  billboards->UpBtn();
  Seconds(0.3f);
  const glm::vec3 held = flight->Position();
  world->GetTime().SetTimeScale(0.0f);
  Seconds(2.0f);
  EXPECT_EQ(flight->Position(), held);
  EXPECT_TRUE(billboards->Flying());
  world->GetTime().SetTimeScale(1.0f);
  Seconds(1.0f);
  EXPECT_FALSE(billboards->Flying());
}

TEST_F(BillboardView, NextAtTheLastBillboardKeepsItInViewAndSwitchesTheButtons) {
  Start();
  OpenAndLand(*this);
  for (int i = 1; i < kBillboards; ++i) billboards->UpBtn();
  Seconds(1.05f);
  EXPECT_TRUE(up->interactable);
  billboards->UpBtn();
  EXPECT_EQ(billboards->counter, kBillboards - 1);
  EXPECT_TRUE(OnlyCameraShown(*this, kBillboards - 1));
  EXPECT_FALSE(billboards->Flying());
  EXPECT_FALSE(up->interactable);
  EXPECT_TRUE(down->interactable);
}

TEST_F(BillboardView, PreviousAtTheFirstBillboardKeepsItAndSwitchesTheButtons) {
  Start();
  OpenAndLand(*this);
  billboards->DownBtn();
  EXPECT_EQ(billboards->counter, 0);
  EXPECT_TRUE(OnlyCameraShown(*this, 0));
  EXPECT_TRUE(up->interactable);
  EXPECT_FALSE(down->interactable);
}

// The view used to reopen on the first camera with the selection still at the billboard last
// seen, so the rent went to a billboard out of view.
TEST_F(BillboardView, ReopeningStartsAtTheFirstBillboardWithBothButtonsReset) {
  Start();
  OpenAndLand(*this);
  for (int i = 0; i < kBillboards; ++i) billboards->UpBtn();  // the last one's extra press
  Seconds(1.05f);
  ASSERT_FALSE(up->interactable);
  billboards->BackBtn();
  EXPECT_TRUE(Shown(player));
  EXPECT_TRUE(Shown(computerScreen));
  EXPECT_TRUE(Shown(joystick));
  EXPECT_FALSE(Shown(billboardPage));
  for (Object* camera : cameras) EXPECT_FALSE(camera->ActiveSelf());

  OpenAndLand(*this);
  EXPECT_EQ(billboards->counter, 0);
  EXPECT_EQ(billboards->pre, 0);
  EXPECT_TRUE(OnlyCameraShown(*this, 0));
  EXPECT_TRUE(up->interactable);
  EXPECT_TRUE(down->interactable);
  SetCash(kRent);
  billboards->advertiseSave();
  EXPECT_EQ(store.GetInt("Banner0", 0), 1);
  EXPECT_FALSE(store.HasKey("Banner2"));
}

TEST_F(BillboardView, LeavingDuringAFlightPutsTheFlightCameraAway) {
  Start();
  gm->ComputerMenuBtn(2);
  Seconds(0.3f);
  billboards->BackBtn();
  EXPECT_FALSE(billboards->Flying());
  EXPECT_FALSE(Shown(flight));
  EXPECT_TRUE(rent->interactable);
}

// ---- Renting ---------------------------------------------------------------------------------

TEST_F(BillboardView, TheRentButtonSaysWhatARentalCosts) {
  Start();
  EXPECT_EQ(rent->labelValues, (std::vector<std::string>{"200"}));
}

struct RentCase {
  const char* name;
  int cash;
  bool rents;
};

class BillboardRent : public DecorationScene, public ::testing::WithParamInterface<RentCase> {};

TEST_P(BillboardRent, TheRentBuysAFillAndLessShowsNotEnoughCash) {
  Start();
  OpenAndLand(*this);
  billboards->UpBtn();
  Seconds(1.05f);
  SetCash(GetParam().cash);
  billboards->advertiseSave();
  if (!GetParam().rents) {
    EXPECT_TRUE(Shown(notCash));
    EXPECT_EQ(gm->YourCash, GetParam().cash);
    EXPECT_FALSE(billboards->Isslider);
    EXPECT_FALSE(store.HasKey("Banner1"));
    EXPECT_TRUE(rent->interactable);
    return;
  }
  EXPECT_EQ(gm->YourCash, GetParam().cash - kRent);
  EXPECT_EQ(store.GetInt("Banner1", 0), 1);  // saved when paid
  EXPECT_FALSE(rent->interactable);
  EXPECT_TRUE(Shown(&slider->GetObject()));
  EXPECT_FALSE(Shown(&banners[1]->GetObject()));
  Seconds(2.1f);
  EXPECT_FALSE(billboards->Isslider);
  EXPECT_FALSE(Shown(&slider->GetObject()));
  EXPECT_FALSE(rent->interactable) << "the billboard in view is rented now";
  EXPECT_EQ(rent->lockedTerm, "Billboard already rented");
  EXPECT_TRUE(Shown(&banners[1]->GetObject()));
  EXPECT_EQ(banners[1]->sprite, "gym_banner");
  EXPECT_EQ(billboards->Lock[1], 1);
  EXPECT_EQ(gm->Point, 0);  // a rental brings nothing but the banner
}

INSTANTIATE_TEST_SUITE_P(Cash, BillboardRent,
                         ::testing::Values(RentCase{"ExactlyTheRent", 200, true},
                                           RentCase{"Plenty", 900, true}, RentCase{"OneShort", 199, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RentedCase {
  const char* name;
  bool storedBeforeTheStart;  // else rented in this session, its fill done
};

class BillboardRentedAlready : public DecorationScene, public ::testing::WithParamInterface<RentedCase> {};

TEST_P(BillboardRentedAlready, TheRentButtonSaysSoAndTakesNothing) {
  if (GetParam().storedBeforeTheStart) store.SetInt("Banner1", 1);
  Start();
  OpenAndLand(*this);
  billboards->UpBtn();
  Seconds(1.05f);
  if (!GetParam().storedBeforeTheStart) {
    SetCash(kRent);
    billboards->advertiseSave();
    Seconds(2.1f);
  }
  SetCash(1000);
  EXPECT_FALSE(rent->interactable);
  EXPECT_EQ(rent->lockedTerm, "Billboard already rented");
  EXPECT_FALSE(rent->Click());
  billboards->advertiseSave();  // as a script's call would, past the switched-off button
  EXPECT_EQ(gm->YourCash, 1000);
  EXPECT_FALSE(billboards->Isslider);
  billboards->DownBtn();
  Seconds(1.05f);
  EXPECT_TRUE(rent->interactable) << "billboard 0 is still to rent";
  EXPECT_EQ(rent->lockedTerm, "");
}

INSTANTIATE_TEST_SUITE_P(When, BillboardRentedAlready,
                         ::testing::Values(RentedCase{"InAnEarlierGame", true},
                                           RentedCase{"InThisOne", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BillboardView, ARentalThatCompletesOnABillboardRentedSinceIsGivenBack) {
  Start();
  OpenAndLand(*this);
  SetCash(kRent);
  billboards->advertiseSave();
  ASSERT_EQ(gm->YourCash, 0);
  billboards->Lock[0] = 1;  // rented meanwhile, another way than this button
  Seconds(2.2f);
  EXPECT_FALSE(billboards->Isslider);
  EXPECT_EQ(gm->YourCash, kRent);
  EXPECT_TRUE(world->GetLog().Contains("billboard 0 was rented already; the rent of 200 is given back"));
}

TEST_F(BillboardView, TheRentWaitsForTheFlightToLand) {
  Start();
  OpenAndLand(*this);
  SetCash(1000);
  billboards->UpBtn();
  EXPECT_FALSE(rent->interactable);
  billboards->advertiseSave();  // as a script's call would, past the switched-off button
  EXPECT_EQ(gm->YourCash, 1000);
  EXPECT_FALSE(billboards->Isslider);
  Seconds(1.05f);
  EXPECT_TRUE(rent->interactable);
}

// The rent used to go to whichever billboard was selected when the fill ended.
TEST_F(BillboardView, TheRentGoesToTheBillboardInViewWhenPaidEvenIfThePlayerStepsOn) {
  Start();
  OpenAndLand(*this);
  SetCash(kRent);
  billboards->advertiseSave();
  billboards->UpBtn();
  billboards->UpBtn();
  Seconds(2.2f);
  EXPECT_TRUE(Shown(&banners[0]->GetObject()));
  EXPECT_FALSE(Shown(&banners[2]->GetObject()));
  EXPECT_EQ(store.GetInt("Banner0", 0), 1);
  EXPECT_FALSE(store.HasKey("Banner2"));
  // The fill is over and the flight has landed: the button is back.
  EXPECT_TRUE(rent->interactable);
}

TEST_F(BillboardView, RentalsAreShownAgainAfterARestartEvenOneLeftDuringItsFill) {
  store.SetInt("Banner2", 1);
  Start();
  OpenAndLand(*this);
  SetCash(kRent);
  billboards->advertiseSave();
  Seconds(0.5f);

  Start();
  EXPECT_TRUE(Shown(&banners[0]->GetObject()));
  EXPECT_FALSE(Shown(&banners[1]->GetObject()));
  EXPECT_TRUE(Shown(&banners[2]->GetObject()));
  EXPECT_EQ(billboards->Lock, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(gm->YourCash, 0);
}

// ---- The gym's banner ------------------------------------------------------------------------

TEST_F(BillboardView, ARentedBillboardShowsTheSignsNameAndLogoAndFollowsThemWhenTheyChange) {
  store.SetInt("Banner1", 1);
  Start();
  GymName& naming = *gm->gymName;
  naming.displayText->SetText("Iron Palace");
  naming.ChangeSprite->sprite = "logo2";
  Frames(*world, 1);
  EXPECT_EQ(brands[1]->nameText->text, "Iron Palace");
  EXPECT_EQ(brands[1]->logo->sprite, "logo2");
  EXPECT_EQ(brands[0]->nameText->text, "");  // a billboard not rented shows nothing of the gym

  naming.displayText->SetText("Iron Palace Downtown");
  naming.ChangeSprite->sprite = "logo3";
  Frames(*world, 1);
  EXPECT_EQ(brands[1]->nameText->text, "Iron Palace Downtown");
  EXPECT_EQ(brands[1]->logo->sprite, "logo3");
}

TEST_F(BillboardView, ABannerShownByARentalCarriesTheNameFromItsFirstFrame) {
  Start();
  gm->gymName->displayText->SetText("Iron Palace");
  OpenAndLand(*this);
  SetCash(kRent);
  billboards->advertiseSave();
  // Checked on the very frame the fill shows the banner, before the banner's own frame step.
  for (int frame = 0; frame < 200 && !Shown(&banners[0]->GetObject()); ++frame) Frames(*world, 1);
  ASSERT_TRUE(Shown(&banners[0]->GetObject()));
  EXPECT_EQ(brands[0]->nameText->text, "Iron Palace");
}

}  // namespace
}  // namespace ih::test
