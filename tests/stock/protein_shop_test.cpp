// The protein shop on a fixture scene: ordering and delivering boxes, placing them on the
// shelf, the stock kept between runs, and serving the customer who waits at the bar.
#include <gtest/gtest.h>

#include <string>

#include "stock/protein_shop_scene.h"

namespace ih::test {
namespace {

using ProteinShopTest = ProteinShopScene;

// ---- Restoring the stock ---------------------------------------------------------------------

struct StoredStock {
  // Used as the test's name, so only letters, digits and underscores are allowed.
  const char* name;
  int stored;
  // The stored count brought into the range from 0 to the eight units of a shelf.
  int shown;
  // True when the stored count lies outside that range and the restore has to report it.
  bool logged;
};

// The scene is already a ::testing::Test, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second Test base.
class StoredStockTest : public ProteinShopScene, public ::testing::WithParamInterface<StoredStock> {};

TEST_P(StoredStockTest, TheShelfShowsTheStoredUnitsOneSecondAfterTheStart) {
  const StoredStock& c = GetParam();
  // Has to be written before Start(), which builds the world over what the store holds.
  store.SetInt("Quantity1", c.stored);
  Start();
  // Start() has run a single fixed step by now, so the shelf must still be empty.
  EXPECT_EQ(UnitsShown(1), 0) << "the restore waits 1 s";
  // The extra 0.05 s carries the run past the one second mark whatever way the time rounds to
  // whole steps.
  Seconds(1.05f);
  EXPECT_EQ(UnitsShown(1), c.shown);
  EXPECT_EQ(shop->PurchasedItem[1].Quanity, c.shown);
  EXPECT_EQ(shop->QuanityText[1]->text, std::to_string(c.shown));
  // The count alone would accept any three units. The shelf has to fill from the front, so a stock
  // of 3 shows units 0, 1 and 2.
  for (int u = 0; u < c.shown; ++u)
    EXPECT_TRUE(shop->PurchasedItem[1].PlaceItemPositions[u]->ActiveSelf()) << u;
  EXPECT_EQ(Logged("stored Quantity1"), c.logged);
  // Nothing was stored for product 0, so the count of product 1 must not spill over to it.
  EXPECT_EQ(UnitsShown(0), 0);
}

// Both ends of the range are covered, along with values beyond them: 99 becomes 8 and -4 becomes
// 0, each with a log line. The last case is the largest 32-bit int, where adding anything to the
// count before limiting it would overflow.
INSTANTIATE_TEST_SUITE_P(
    Stored, StoredStockTest,
    ::testing::Values(StoredStock{"none", 0, 0, false}, StoredStock{"three", 3, 3, false},
                      StoredStock{"full", 8, 8, false}, StoredStock{"too_many", 99, 8, true},
                      StoredStock{"below_none", -4, 0, true}, StoredStock{"huge", 2147483647, 8, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Ordering --------------------------------------------------------------------------------

TEST_F(ProteinShopTest, OrderingPaysOnceAndDeliversABoxOfEightOfThatProduct) {
  // Box prices are 100, 150 and 200, so this game starts with exactly 150.
  Start(BoxPriceOf(1));
  shop->ItemButton(1);
  EXPECT_EQ(gm->YourCash, 0) << "exactly the price is enough";
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(store.GetInt("cash", -1), 0);
  EXPECT_EQ(store.GetInt("DeliveredBox1", -1), 1);
  EXPECT_TRUE(buySuccess->ActiveSelf());
  ASSERT_EQ(Boxes().size(), 1u);
  Object& box = *Boxes().front();
  EXPECT_EQ(box.Get<ItemBox>()->ItemIndex, 1);
  EXPECT_EQ(box.Get<ItemBox>()->ItemQuantity, 8);
  EXPECT_EQ(box.Get<MeshRenderer>()->materialName, "box_1") << "the product's box look";
  EXPECT_LT(glm::distance(box.Position(), shop->BoxPosition->Position()), 0.01f);
  EXPECT_TRUE(indication->ActiveSelf());
  EXPECT_EQ(indication->Get<GoalMarker>()->target.Get(), &box);
}

TEST_F(ProteinShopTest, AnOrderedButtonStaysOffUntilTheBackButton) {
  Start();
  shop->ItemButton(0);
  EXPECT_FALSE(shop->button[0]->interactable);
  EXPECT_TRUE(shop->button[1]->interactable);
  shop->BackButton();
  for (const auto& button : shop->button) EXPECT_TRUE(button->interactable);
}

TEST_F(ProteinShopTest, BoxesOrderedOneAfterAnotherStandSideBySide) {
  Start();
  shop->ItemButton(0);
  shop->ItemButton(2);
  // Ordering product 0 and then 2 leaves both buttons off, yet this second order of product 2 must
  // go through. The off state only concerns the button; ItemButton() itself takes the order.
  shop->ItemButton(2);
  ASSERT_EQ(Boxes().size(), 3u);
  // The box template is 0.5 wide, so centres further apart than that keep neighbours from standing
  // in the same spot.
  EXPECT_GT(glm::distance(Boxes()[0]->Position(), Boxes()[1]->Position()), 0.5f);
  EXPECT_GT(glm::distance(Boxes()[1]->Position(), Boxes()[2]->Position()), 0.5f);
  EXPECT_EQ(store.GetInt("DeliveredBox2", 0), 2);
  // 1000 - 100 - 2 * 200 leaves 500.
  EXPECT_EQ(gm->YourCash, 1000 - BoxPriceOf(0) - 2 * BoxPriceOf(2));
}

struct ShortCash {
  const char* name;
  int cash;
};

class ShortCashTest : public ProteinShopScene, public ::testing::WithParamInterface<ShortCash> {};

TEST_P(ShortCashTest, TooLittleCashShowsTheNotCashPanelAndOrdersNothing) {
  // Start() fills in its default of 1000 only when no cash is stored, so the case's amount has to
  // be there first.
  store.SetInt("cash", GetParam().cash);
  Start();
  shop->ItemButton(2);
  EXPECT_TRUE(notCash->ActiveSelf());
  EXPECT_FALSE(buySuccess->ActiveSelf());
  EXPECT_EQ(gm->YourCash, GetParam().cash);
  EXPECT_TRUE(Boxes().empty());
  // A refused order must not write the count at all, not even as 0, or a restart would read a key
  // for a box nobody paid for.
  EXPECT_FALSE(store.HasKey("DeliveredBox2"));
  EXPECT_TRUE(shop->button[2]->interactable);
}

// The dearest box costs 200, so the first case has 199. The debt of -50 must come through
// unchanged as well.
INSTANTIATE_TEST_SUITE_P(Cash, ShortCashTest,
                         ::testing::Values(ShortCash{"one_short", BoxPriceOf(2) - 1}, ShortCash{"none", 0},
                                           ShortCash{"in_debt", -50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProteinShopTest, AnOrderButtonBoundPastTheCatalogueOrdersNothing) {
  Start();
  // Valid products are 0 to 2, so 3 is the first index past the end and -1 the first before the
  // start.
  shop->ItemButton(kProducts);
  shop->ItemButton(-1);
  EXPECT_EQ(gm->YourCash, 1000);
  EXPECT_TRUE(Boxes().empty());
  // With 1000 in hand, the order is turned down for its index and not for its price, so the cash
  // panel has no reason to open.
  EXPECT_FALSE(notCash->ActiveSelf());
}

// ---- Carrying and placing --------------------------------------------------------------------

TEST_F(ProteinShopTest, CarryingABoxShowsItsProductsPlaceAndTheShelfMarker) {
  Start();
  shop->ItemButton(2);
  Carry(*Boxes().front());
  EXPECT_TRUE(gm->IsPickup);
  EXPECT_TRUE(shop->PurchasedItem[2].DummyObject->ActiveSelf());
  EXPECT_FALSE(shop->PurchasedItem[0].DummyObject->ActiveSelf());
  EXPECT_TRUE(shelfIndication->ActiveSelf());
  // The only box is now in the player's hands, so the delivery marker gives way to the shelf
  // marker.
  EXPECT_FALSE(indication->ActiveSelf());
}

TEST_F(ProteinShopTest, PlacingABoxFillsTheShelfToEightAndLeavesTheHandsEmpty) {
  // Three units on the shelf and eight in the box would make 11, three more than fit, so only five
  // can be added.
  store.SetInt("Quantity2", 3);
  Start();
  // Lets the delayed restore finish first. Placing earlier would meet an empty shelf and leave the
  // limit untested.
  Seconds(1.05f);
  ASSERT_EQ(UnitsShown(2), 3);
  shop->ItemButton(2);
  Object* box = Boxes().front();
  Carry(*box);
  // The scene starts with this button hidden. It is switched on by hand so that finding it off
  // afterwards proves that placing the box did it.
  placeButton->SetActive(true);
  shop->ItemPlaceButton();
  EXPECT_EQ(UnitsShown(2), 8);
  EXPECT_EQ(shop->PurchasedItem[2].Quanity, 8) << "the shelf is full again, not 11";
  EXPECT_EQ(store.GetInt("Quantity2", -1), 8);
  EXPECT_EQ(shop->QuanityText[2]->text, "8");
  // Placing the box is what settles the debt of one delivered box. The order had raised this count
  // to 1.
  EXPECT_EQ(store.GetInt("DeliveredBox2", -1), 0);
  EXPECT_FALSE(gm->IsPickup);
  EXPECT_FALSE(gm->PickUpObject) << "the destroyed box is no longer named as the one offered";
  EXPECT_FALSE(dropButton->ActiveSelf());
  EXPECT_FALSE(placeButton->ActiveSelf());
  EXPECT_FALSE(shop->PurchasedItem[2].DummyObject->ActiveSelf());
  EXPECT_FALSE(shelfIndication->ActiveSelf());
  // Read before more frames run, while the pointer to the destroyed box can still be asked.
  // Boxes() already leaves such objects out.
  EXPECT_TRUE(box->IsDestroyed());
  Seconds(0.1f);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(indication->ActiveSelf()) << "no box left to point at";
}

TEST_F(ProteinShopTest, AfterPlacingOneBoxTheMarkerPointsAtTheNextThatWaits) {
  Start();
  shop->ItemButton(0);
  shop->ItemButton(1);
  // Both pointers are taken before the placing, because the first box then drops out of Boxes()
  // and the indices shift.
  Object* first = Boxes()[0];
  Object* second = Boxes()[1];
  Carry(*first);
  shop->ItemPlaceButton();
  EXPECT_TRUE(indication->ActiveSelf());
  EXPECT_EQ(indication->Get<GoalMarker>()->target.Get(), second);
  // Placing a box of product 0 lowers only that product's count; the box of product 1 is still
  // owed.
  EXPECT_EQ(store.GetInt("DeliveredBox1", -1), 1);
}

TEST_F(ProteinShopTest, ABoxOfAProductTheShopDoesNotSellStaysWhereItIs) {
  Start();
  shop->ItemButton(0);
  Object* box = Boxes().front();
  // The catalogue ends at product 2. The index is changed before the box is picked up, so both the
  // carrying and the placing have to cope with it.
  box->Get<ItemBox>()->ItemIndex = 7;
  Carry(*box);
  shop->ItemPlaceButton();
  EXPECT_FALSE(box->IsDestroyed());
  // A refused box stays in hand, so the player can still put it down somewhere else.
  EXPECT_TRUE(gm->IsPickup);
  EXPECT_TRUE(Logged("a box of product 7"));
  for (int p = 0; p < kProducts; ++p) EXPECT_EQ(UnitsShown(p), 0);
}

TEST_F(ProteinShopTest, ThePlaceButtonWithoutABoxPlacesNothing) {
  Start();
  shop->ItemPlaceButton();
  EXPECT_FALSE(gm->IsPickup);
  // The keys must be absent altogether: without a box, no stock may be written, whatever its
  // value.
  for (int p = 0; p < kProducts; ++p) EXPECT_FALSE(store.HasKey("Quantity" + std::to_string(p)));
}

// ---- Boxes across a restart ------------------------------------------------------------------

TEST_F(ProteinShopTest, PaidBoxesAreDeliveredAgainAfterARestartUntilPlaced) {
  Start();
  shop->ItemButton(0);
  shop->ItemButton(2);
  // Picking a box up does not settle it. Its count falls only when it is placed, so a box in hand
  // at the end of the game is still owed.
  Carry(*Boxes()[1]);  // on its way to the shelf when the game ends
  // Builds a new world over the same store and points gm, shop and the other members into it.
  // Objects fetched before this call belong to the old world and must not be used again.
  Start();
  // 1000 - 100 - 200 leaves 700. The stored cash keeps Start() from putting its default back.
  EXPECT_EQ(gm->YourCash, 1000 - BoxPriceOf(0) - BoxPriceOf(2)) << "nothing paid twice";
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0]->Get<ItemBox>()->ItemIndex, 0);
  EXPECT_EQ(Boxes()[1]->Get<ItemBox>()->ItemIndex, 2);
  EXPECT_EQ(Boxes()[1]->Get<MeshRenderer>()->materialName, "box_2");
  EXPECT_TRUE(indication->ActiveSelf());
  Carry(*Boxes()[0]);
  shop->ItemPlaceButton();
  // A second restart shows that the placed box is settled for good and only the other one returns.
  Start();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0]->Get<ItemBox>()->ItemIndex, 2);
}

struct OwedBoxes {
  const char* name;
  int ordered;  // boxes of product 1 paid for before the restart
};

class ProteinShopOwedBoxes : public ProteinShopScene, public ::testing::WithParamInterface<OwedBoxes> {};

// However many boxes were paid for, every one reaches the shelf after a restart; no more than a
// delivery point's worth stand there at once, the rest coming as boxes are placed.
TEST_P(ProteinShopOwedBoxes, EveryPaidBoxComesBackAfterARestart) {
  const int ordered = GetParam().ordered;
  // Exactly enough for the orders, for example 26 * 150 = 3900, so a balance of 0 later proves
  // that each one was paid.
  Start(ordered * BoxPriceOf(1));
  for (int i = 0; i < ordered; ++i) {
    shop->ItemButton(1);
    // Switches the order button back on, as a player would have to before ordering the same
    // product again.
    shop->BackButton();
  }
  ASSERT_EQ(gm->YourCash, 0);
  Start();
  EXPECT_EQ(static_cast<int>(Boxes().size()), std::min(ordered, Protenshop::kMostRestoredBoxes));
  EXPECT_EQ(store.GetInt("DeliveredBox1", 0), ordered) << "the count of boxes owed is kept whole";
  // The log line is expected only when more boxes are owed than may stand at once, and it must be
  // missing otherwise.
  EXPECT_EQ(Logged(std::to_string(ordered) + " boxes of product 1 are owed"),
            ordered > Protenshop::kMostRestoredBoxes);
  int placed = 0;
  // The bound on placed stops the loop one box past the number ordered. If boxes kept coming, the
  // comparison after the loop would fail and the test would not hang.
  for (; !Boxes().empty() && placed <= ordered; ++placed) {
    EXPECT_LE(static_cast<int>(Boxes().size()), Protenshop::kMostRestoredBoxes);
    Carry(*Boxes().front());
    // No frame runs between the rounds, so when more boxes are owed than stand there, the next
    // must be delivered within this call. Otherwise Boxes() could run empty too early.
    shop->ItemPlaceButton();
  }
  EXPECT_EQ(placed, ordered);
  EXPECT_EQ(store.GetInt("DeliveredBox1", 0), 0);
  EXPECT_EQ(gm->YourCash, 0) << "nothing paid twice, nothing refunded";
}

INSTANTIATE_TEST_SUITE_P(Counts, ProteinShopOwedBoxes,
                         ::testing::Values(OwedBoxes{"One", 1}, OwedBoxes{"AsManyAsStandAtOnce", 24},
                                           OwedBoxes{"TwentySix", 26}, OwedBoxes{"Sixty", 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProteinShopTest, AStoredNegativeCountOfBoxesIsNoneAndLogged) {
  store.SetInt("DeliveredBox2", -3);
  Start();
  EXPECT_TRUE(Boxes().empty());
  // The default of 1 makes a missing key fail, so the corrected 0 has to be written back to the
  // store.
  EXPECT_EQ(store.GetInt("DeliveredBox2", 1), 0);
  EXPECT_TRUE(Logged("stored DeliveredBox2 = -3"));
}

// ---- Serving ---------------------------------------------------------------------------------

TEST_F(ProteinShopTest, TheCustomerStopsAtTheBarAndAsksForOneProductShownOverIt) {
  Start();
  Customer* customer = WaitForCustomer();
  ASSERT_NE(customer, nullptr);
  EXPECT_TRUE(customer->IsProtenCustomer);
  EXPECT_TRUE(customer->Mover()->IsPaused());
  // The wish may be any product, so the test checks its range and works out the expected picture
  // and name from it.
  EXPECT_GE(shop->productIndex, 0);
  EXPECT_LT(shop->productIndex, kProducts);
  const std::string picture = "picture_" + std::to_string(shop->productIndex);
  EXPECT_EQ(shop->CustomerProductImage->sprite, picture);
  EXPECT_EQ(shop->CustomerProductPicture->sprite, picture);
  EXPECT_EQ(shop->CustomerProductName->term, "Product " + std::to_string(shop->productIndex));
  EXPECT_TRUE(bubble->ActiveSelf());
  // The picture floats a set height above the customer. The small tolerance allows for float
  // rounding.
  EXPECT_NEAR(bubble->Position().y, customer->GetObject().Position().y + shop->CustomerProductHeight, 1e-4f);
}

TEST_F(ProteinShopTest, OpeningTheCustomerPanelAgainKeepsTheWish) {
  Start();
  ASSERT_NE(WaitForCustomer(), nullptr);
  const int wish = shop->productIndex;
  // A wish drawn afresh from three products would match by luck about one time in three. Thirty
  // matches in a row rule that out.
  for (int press = 0; press < 30; ++press) {
    shop->CustomerButton();
    EXPECT_EQ(shop->productIndex, wish) << "press " << press;
  }
  EXPECT_TRUE(customerPanel->ActiveSelf());
  EXPECT_FALSE(customerButton->ActiveSelf());
}

TEST_F(ProteinShopTest, TheCustomerButtonWithNobodyWaitingDoesNothing) {
  // A locked shop sends nobody, so all three handlers run with no customer to refer to.
  Start(1000, false);
  shop->CustomerButton();
  shop->TakeItButton();
  shop->DeclineButton();
  EXPECT_FALSE(customerPanel->ActiveSelf());
  EXPECT_EQ(gm->YourCash, 1000);
  EXPECT_EQ(shop->counter, 0) << "no customer, no press counted";
}

TEST_F(ProteinShopTest, ASaleTakesTheLastUnitShownAndPaysItsPriceAndNoPoints) {
  // Which product the customer will want is not known in advance, so each of them gets five units.
  for (int p = 0; p < kProducts; ++p) store.SetInt("Quantity" + std::to_string(p), 5);
  Start();
  // The stock must be back on the shelf before the sale, or the customer would be told it is out.
  Seconds(1.05f);
  Customer* customer = WaitForCustomer();
  ASSERT_NE(customer, nullptr);
  const int wish = shop->productIndex;
  const int points = gm->Point;
  shop->CustomerButton();
  shop->TakeItButton();
  EXPECT_EQ(gm->YourCash, 1000 + SellPriceOf(wish));
  EXPECT_EQ(store.GetInt("cash", 0), 1000 + SellPriceOf(wish));
  EXPECT_EQ(gm->Point, points) << "a sale gives cash only";
  EXPECT_EQ(store.GetInt("Quantity" + std::to_string(wish), -1), 4);
  EXPECT_EQ(shop->QuanityText[static_cast<std::size_t>(wish)]->text, "4");
  EXPECT_EQ(UnitsShown(wish), 4);
  // Five units fill the indices 0 to 4, and the sale has to take the last one, so the shelf keeps
  // no gap at the front.
  EXPECT_FALSE(shop->PurchasedItem[static_cast<std::size_t>(wish)].PlaceItemPositions[4]->ActiveSelf());
  EXPECT_EQ(shop->Sound->PlayCount(), 1);
  EXPECT_TRUE(cashImage->ActiveSelf());
  EXPECT_FALSE(customerPanel->ActiveSelf());
  EXPECT_FALSE(bubble->ActiveSelf());
  EXPECT_FALSE(shop->ProtenCustomer);
  // Once served, the customer is marked as leaving and walks again, so the bar is free for the
  // next one.
  EXPECT_TRUE(customer->LeavesTheBar());
  EXPECT_FALSE(customer->Mover()->IsPaused());
  // The picture of the cash stays up for a second after the sale.
  Seconds(1.05f);
  EXPECT_FALSE(cashImage->ActiveSelf());
}

TEST_F(ProteinShopTest, SellingTheLastUnitStoresZero) {
  for (int p = 0; p < kProducts; ++p) store.SetInt("Quantity" + std::to_string(p), 1);
  Start();
  Seconds(1.05f);
  ASSERT_NE(WaitForCustomer(), nullptr);
  const int wish = shop->productIndex;
  // Called without opening the panel first: the sale depends on the waiting customer and not on
  // the panel.
  shop->TakeItButton();
  // A stored 0 has to replace the old 1, since a restart would otherwise bring the sold unit back.
  EXPECT_EQ(store.GetInt("Quantity" + std::to_string(wish), -1), 0);
  EXPECT_EQ(UnitsShown(wish), 0);
}

TEST_F(ProteinShopTest, OutOfStockTellsThePlayerAndTheCustomerKeepsWaiting) {
  // No stock is stored, so whatever the customer asks for is missing.
  Start();
  Seconds(1.05f);
  Customer* customer = WaitForCustomer();
  ASSERT_NE(customer, nullptr);
  shop->CustomerButton();
  shop->TakeItButton();
  EXPECT_TRUE(tutorial->ActiveSelf());
  EXPECT_EQ(tutorialText->term, "Out Off stack this Product");
  EXPECT_TRUE(customerPanel->ActiveSelf());
  // The same customer must still be held, so the player can restock and try again, or send it
  // away.
  EXPECT_EQ(shop->ProtenCustomer.Get(), &customer->GetObject());
  EXPECT_TRUE(customer->Mover()->IsPaused());
  EXPECT_EQ(gm->YourCash, 1000);
  EXPECT_EQ(shop->counter, 1) << "the refused sale still counts toward the ad notice";
  EXPECT_EQ(Customers().size(), 1u);
}

TEST_F(ProteinShopTest, SendingTheCustomerAwayPaysNothingAndTheNextOneComes) {
  for (int p = 0; p < kProducts; ++p) store.SetInt("Quantity" + std::to_string(p), 5);
  Start();
  Seconds(1.05f);
  Customer* first = WaitForCustomer();
  ASSERT_NE(first, nullptr);
  // The customer will be destroyed during this test. A Ref turns false when its object goes, where
  // a plain pointer could not tell.
  Ref<Object> gone = &first->GetObject();
  shop->CustomerButton();
  shop->DeclineButton();
  EXPECT_EQ(gm->YourCash, 1000);
  for (int p = 0; p < kProducts; ++p) EXPECT_EQ(store.GetInt("Quantity" + std::to_string(p), -1), 5);
  EXPECT_FALSE(customerPanel->ActiveSelf());
  EXPECT_FALSE(shop->ProtenCustomer);
  // Checked before another frame runs: the one sent away is still walking off, and its successor
  // has to be there already.
  EXPECT_EQ(Customers().size(), 2u) << "the next protein customer is on its way";
  EXPECT_EQ(shop->counter, 1);
  Seconds(5.1f);
  EXPECT_FALSE(gone) << "removed 5 s after it left the bar";
  EXPECT_NE(WaitForCustomer(), nullptr);
}

TEST_F(ProteinShopTest, EverySeventeenthPressBringsTheAdNoticeAndTheCountStartsAgain) {
  Start();
  ASSERT_NE(WaitForCustomer(), nullptr);
  // The shelves are empty, so each press is refused and the same customer stays. One visit is
  // therefore enough for all seventeen presses.
  for (int press = 1; press <= 16; ++press) shop->TakeItButton();
  EXPECT_EQ(shop->counter, 16);
  EXPECT_FALSE(gm->isloadingAd);
  shop->TakeItButton();
  // The count goes from 16 straight back to 0, so the next notice again takes seventeen presses.
  EXPECT_EQ(shop->counter, 0);
  EXPECT_TRUE(gm->isloadingAd);
}

// ---- One protein customer at a time ----------------------------------------------------------

TEST_F(ProteinShopTest, OneProteinCustomerComesAtATime) {
  Start();
  ASSERT_EQ(Customers().size(), 1u) << "the start step sends the first";
  spawner->ProtenCustomer();  // the unlock asking as well
  // Repeated requests while a customer is on its way must not add another.
  spawner->ProtenCustomer();
  EXPECT_EQ(Customers().size(), 1u);
  Customer* first = WaitForCustomer();
  ASSERT_NE(first, nullptr);
  spawner->ProtenCustomer();
  EXPECT_EQ(Customers().size(), 1u) << "nobody follows while it waits";
  first->ProtenCustomer();
  // Sending a customer on is what calls the next one. The second call must change nothing, or two
  // would head for the bar together.
  first->ProtenCustomer();  // sent on twice
  EXPECT_EQ(Customers().size(), 2u) << "one leaving, one on its way";
  spawner->ProtenCustomer();
  EXPECT_EQ(Customers().size(), 2u);
}

TEST_F(ProteinShopTest, AMemberWhoseRouteCrossesTheBarWalksOn) {
  // With the shop locked, no protein customer walks about, so the single one counted below is the
  // member.
  Start(1000, false);
  spawner->RegisterMember = 2;  // a returning member, on the route through the bar
  spawner->MembershipCustomer(1);
  ASSERT_EQ(Customers().size(), 1u);
  Customer& member = *Customers().front();
  ASSERT_TRUE(member.IsMembershipCustomer);
  // The bar's volume is 1 wide around z = -10 and ends at -9.5. With the customer's radius of 0.4,
  // contact ends at -9.1, so beyond -9.0 the member has left the bar behind.
  ASSERT_TRUE(RunUntil([&] { return member.GetObject().Position().z > -9.0f; }, 10.0f))
      << "it passed the bar";
  EXPECT_FALSE(member.IsProtenCustomer);
  EXPECT_FALSE(member.Mover()->IsPaused());
  EXPECT_FALSE(shop->ProtenCustomer);
  EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(ProteinShopTest, ALockedShopSendsNoCustomer) {
  Start(1000, false);
  // An open shop sends its first customer in the very first step, so two seconds leave ample time
  // for one to appear wrongly.
  Seconds(2.0f);
  EXPECT_TRUE(Customers().empty());
}

}  // namespace
}  // namespace ih::test
