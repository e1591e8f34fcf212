// The equipment store: the purchase panel, paying once, installing at the next free positions,
// the saved keys and the restore at start, and the customer requests it paces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "stock/position_keys.h"
#include "stock/store_scene.h"

namespace ih::test {
namespace {

using ShopSystemTest = StoreScene;

// ---- The purchase panel ----------------------------------------------------------------------

TEST_F(ShopSystemTest, OpeningAnEntryShowsItsNameQuantityOneAndTheUnitPrice) {
  Start();
  shop->Itembtn(3);
  EXPECT_TRUE(buyPanel->ActiveSelf());
  // The label is held as a plain Text but created as a LocalizedText, so the cast reaches its
  // term, which carries the entry's catalogue name.
  EXPECT_EQ(dynamic_cast<LocalizedText*>(nameText)->Term(), "Machine 3");
  EXPECT_EQ(counterText->text, "1");
  EXPECT_EQ(priceText->text, std::to_string(PriceOf(3)));
  EXPECT_EQ(shop->Index, 3);
}

TEST_F(ShopSystemTest, QuantityStaysBetweenZeroAndThePositionsOfItsKind) {
  Start({.equipmentPlaces = 4, .matPlaces = 2});
  shop->Itembtn(0);
  // Opening the entry sets the quantity to 1, so three presses reach the four positions and the
  // other seven must change nothing. The price then stands at 4 * 100 = 400.
  for (int i = 0; i < 10; ++i) shop->up();
  EXPECT_EQ(shop->Counter, 4);
  EXPECT_EQ(priceText->text, std::to_string(4 * PriceOf(0)));
  for (int i = 0; i < 10; ++i) shop->Down();
  EXPECT_EQ(shop->Counter, 0);
  EXPECT_EQ(shop->price, 0);
  EXPECT_EQ(counterText->text, "0");
  // The mat counts its own positions.
  shop->Itembtn(ShopSystem::kMatEntry);
  // The mat entry costs 300, and with two mat positions the price stops at 600, although four
  // equipment positions exist.
  for (int i = 0; i < 10; ++i) shop->up();
  EXPECT_EQ(shop->Counter, 2);
  EXPECT_EQ(shop->price, 2 * PriceOf(ShopSystem::kMatEntry));
}

TEST_F(ShopSystemTest, AnEntryTheCatalogueLacksOpensNothing) {
  Start();
  // The default catalogue has entries 0 to 3, so 9 lies past its end and -1 before its start.
  shop->Itembtn(9);
  shop->Itembtn(-1);
  EXPECT_FALSE(buyPanel->ActiveSelf());
}

// ---- Buying ----------------------------------------------------------------------------------

TEST_F(ShopSystemTest, ThreeOfOneMachineThenTwoOfAnotherFillTheLowestPositionsAndPayOnce) {
  Start({.startCash = 5000});
  Buy(0, 3);
  EXPECT_EQ(gm->YourCash, 5000 - 3 * PriceOf(0));
  // Points are granted once per purchase, not per unit: three machines of entry 0 add 2 points,
  // not 6.
  EXPECT_EQ(gm->Point, PointsOf(0));
  EXPECT_EQ(store.GetInt("cash"), gm->YourCash);
  // A position key is the prefix, then the entry, then the position, with nothing between them:
  // "00", "01" and "02" are entry 0 at positions 0 to 2.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(store.GetInt("EquipmentPositionIndex0" + std::to_string(i)), 1) << i;
  EXPECT_EQ(store.GetInt("EquipmentTotalBuy"), 3);
  EXPECT_TRUE(buySuccess->ActiveSelf());
  EXPECT_FALSE(buyPanel->ActiveSelf());

  Buy(1, 2);
  EXPECT_EQ(gm->YourCash, 5000 - 3 * PriceOf(0) - 2 * PriceOf(1));
  EXPECT_EQ(gm->Point, PointsOf(0) + PointsOf(1));
  // Positions are shared by all machines, so entry 1 continues at 3 and 4 after entry 0's three.
  // Cash goes from 4700 to 4300.
  EXPECT_EQ(store.GetInt("EquipmentPositionIndex13"), 1);
  EXPECT_EQ(store.GetInt("EquipmentPositionIndex14"), 1);
  // Position 0 belongs to entry 0; a key for entry 1 there would put two machines on one spot
  // after a restart.
  EXPECT_FALSE(store.HasKey("EquipmentPositionIndex10"));
  EXPECT_EQ(store.GetInt("EquipmentTotalBuy"), 5);
  EXPECT_EQ(shop->LockIndex, (std::vector<int>{1, 1, 1, 1, 1, 0}));

  const auto items = InstalledItems();
  ASSERT_EQ(items.size(), 5u);
  // The list follows the order of the world's objects, so it shows the order of installation as
  // well as the places.
  const int entries[] = {0, 0, 0, 1, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(items[static_cast<std::size_t>(i)].entry, entries[i]) << i;
    EXPECT_EQ(items[static_cast<std::size_t>(i)].at, EquipmentAt(i)) << i;
  }
}

TEST_F(ShopSystemTest, MatsFillTheirOwnPositionsAndTotal) {
  Start();
  Buy(0, 1);
  Buy(ShopSystem::kMatEntry, 2);
  EXPECT_EQ(store.GetInt("EquipmentPositionIndex20"), 1);
  EXPECT_EQ(store.GetInt("EquipmentPositionIndex21"), 1);
  EXPECT_EQ(store.GetInt("MateTotalBuy"), 2);
  EXPECT_EQ(store.GetInt("EquipmentTotalBuy"), 1);
  EXPECT_EQ(shop->MateLockIndex, (std::vector<int>{1, 1, 0}));
  // The one machine holds equipment position 0. Position 1 staying free shows that the mats took
  // no equipment place.
  EXPECT_EQ(shop->LockIndex[1], 0);
  const auto items = InstalledItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].at, MatAt(0));
  EXPECT_EQ(items[2].at, MatAt(1));
}

enum class Refusal { kNotCash, kSelectQuantity, kNoMoreSpace };

struct RefusalCase {
  const char* name;
  int cash;
  int entry;
  int alreadyBought;  // units of the same kind bought before
  int quantity;
  Refusal shown;
};

class ShopSystemRefusal : public StoreScene, public ::testing::WithParamInterface<RefusalCase> {};

// Each case brings the shop to a given stock and cash, records the state, tries one purchase and
// checks that only the expected panel shows and nothing recorded has moved.
TEST_P(ShopSystemRefusal, RefusesWithItsPanelAndTakesNothing) {
  const RefusalCase& c = GetParam();
  // The large starting cash lets the preparatory purchase succeed whatever it costs; the case's
  // own cash is set only after it.
  Start({.equipmentPlaces = 4, .matPlaces = 3, .startCash = 100000});
  if (c.alreadyBought > 0) Buy(c.entry, c.alreadyBought);
  gm->YourCash = c.cash;
  gm->CashUpdate(c.cash);
  // These baselines are taken after the preparatory purchase, so its points, items and totals
  // don't count as changes.
  const int points = gm->Point;
  const auto installed = InstalledItems().size();
  const int total = store.GetInt("EquipmentTotalBuy") + store.GetInt("MateTotalBuy");
  // A preparatory purchase leaves the success panel showing. Hiding it here makes the later check
  // speak for the tested purchase alone.
  buySuccess->SetActive(false);

  Buy(c.entry, c.quantity);

  EXPECT_EQ(notCash->ActiveSelf(), c.shown == Refusal::kNotCash);
  EXPECT_EQ(selectQuantity->ActiveSelf(), c.shown == Refusal::kSelectQuantity);
  EXPECT_EQ(noMoreSpace->ActiveSelf(), c.shown == Refusal::kNoMoreSpace);
  EXPECT_FALSE(buySuccess->ActiveSelf());
  // Too little cash and quantity 0 leave the panel open for another try; no room closes it.
  EXPECT_EQ(buyPanel->ActiveSelf(), c.shown != Refusal::kNoMoreSpace);
  EXPECT_EQ(gm->YourCash, c.cash);
  EXPECT_EQ(gm->Point, points);
  EXPECT_EQ(InstalledItems().size(), installed);
  EXPECT_EQ(store.GetInt("EquipmentTotalBuy") + store.GetInt("MateTotalBuy"), total);
}

// The cash case holds 399 against a total of 400. With -20 in cash and quantity 0 the total is 0,
// still more than the cash, so the cash refusal must win over the quantity one. The space cases
// ask for 3 + 2 machines in 4 places and 2 + 2 mats in 3.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ShopSystemRefusal,
    ::testing::Values(RefusalCase{"CashBelowTheTotal", 2 * PriceOf(1) - 1, 1, 0, 2, Refusal::kNotCash},
                      RefusalCase{"QuantityZero", 5000, 1, 0, 0, Refusal::kSelectQuantity},
                      RefusalCase{"QuantityZeroWithNegativeCash", -20, 1, 0, 0, Refusal::kNotCash},
                      RefusalCase{"MoreMachinesThanFreePlaces", 5000, 0, 3, 2, Refusal::kNoMoreSpace},
                      RefusalCase{"MoreMatsThanFreePlaces", 5000, ShopSystem::kMatEntry, 2, 2,
                                  Refusal::kNoMoreSpace}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopSystemTest, ARefusedQuantityStillLetsAFittingOneThroughAfterwards) {
  Start({.equipmentPlaces = 4});
  Buy(0, 3);
  Buy(1, 2);
  ASSERT_TRUE(noMoreSpace->ActiveSelf());
  // The refusal must not have reserved anything: one unit still fits, and it gets position 3, the
  // last of the four.
  Buy(1, 1);
  EXPECT_EQ(store.GetInt("EquipmentPositionIndex13"), 1);
  EXPECT_EQ(store.GetInt("EquipmentTotalBuy"), 4);
}

// ---- Restore at start ------------------------------------------------------------------------

TEST_F(ShopSystemTest, ARestartRebuildsEveryPositionAndBuysOnAfterTheStoredTotal) {
  Start();
  Buy(0, 2);
  Buy(3, 1);
  Buy(ShopSystem::kMatEntry, 2);
  const int cash = gm->YourCash;

  // The second Start builds a new world over the same store and renews the scene pointers. The
  // stored cash is kept because Start writes the starting cash only when that key is absent.
  Start();
  EXPECT_EQ(gm->YourCash, cash);
  EXPECT_EQ(shop->totalBuy, 3);
  EXPECT_EQ(shop->MatetotalBuy, 2);
  EXPECT_EQ(shop->LockIndex, (std::vector<int>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(shop->MateLockIndex, (std::vector<int>{1, 1, 0}));
  auto items = InstalledItems();
  ASSERT_EQ(items.size(), 5u);
  // Restored entry by entry: entry 0's two machines, the mats, then entry 3's machine.
  EXPECT_EQ(items[0].entry, 0);
  EXPECT_EQ(items[0].at, EquipmentAt(0));
  EXPECT_EQ(items[1].at, EquipmentAt(1));
  EXPECT_EQ(items[2].entry, ShopSystem::kMatEntry);
  EXPECT_EQ(items[3].at, MatAt(1));
  EXPECT_EQ(items[4].entry, 3);
  EXPECT_EQ(items[4].at, EquipmentAt(2));

  // Three machines were restored, so the next one must take position 3 and raise the stored total
  // from 3 to 4.
  Buy(1, 1);
  EXPECT_EQ(store.GetInt("EquipmentPositionIndex13"), 1);
  EXPECT_EQ(store.GetInt("EquipmentTotalBuy"), 4);
}

TEST_F(ShopSystemTest, AFreshGymRestoresNothing) {
  Start();
  EXPECT_TRUE(InstalledItems().empty());
  EXPECT_EQ(shop->totalBuy, 0);
  EXPECT_EQ(shop->MatetotalBuy, 0);
}

// ---- Customer requests -----------------------------------------------------------------------

TEST_F(ShopSystemTest, TheFirstRequestComesFiveSecondsAfterStart) {
  // The keys are written before Start because the shop reads them while starting, which spares the
  // test a purchase.
  store.SetInt("EquipmentPositionIndex00", 1);
  store.SetInt("EquipmentTotalBuy", 1);
  store.SetFloat("CustomerSpwnTimer", 20.0f);
  Start();
  // The steps stop at 4.9 s and then 5.1 s, either side of the first request. The stored interval
  // of 20 s shows that the first delay does not depend on it.
  Seconds(4.9f);
  EXPECT_TRUE(LockedPaths().empty());
  Seconds(0.2f);
  EXPECT_EQ(LockedPaths(), (std::vector<int>{0}));
}

TEST_F(ShopSystemTest, AFreshGymsRequestsFindNobodyToSend) {
  Start();
  // With the default interval of 15 s, this span covers requests at 5, 20 and 35 s.
  Seconds(40.0f);
  EXPECT_TRUE(LockedPaths().empty());
}

TEST_F(ShopSystemTest, RequestsAlternateBetweenEquipmentAndMatsOnTheLowestFreePaths) {
  // Three machines of entry 1 stand at positions 0 to 2. No total is stored, so the requests must
  // find them by their position keys.
  for (int i = 0; i < 3; ++i) store.SetInt("EquipmentPositionIndex1" + std::to_string(i), 1);
  store.SetInt("EquipmentPositionIndex20", 1);
  store.SetFloat("CustomerSpwnTimer", 2.0f);
  Start();
  Seconds(5.1f);  // equipment
  EXPECT_EQ(LockedPaths(), (std::vector<int>{0}));
  Seconds(2.0f);  // mats: the path of the one mat that stands
  // Mat paths start at 32, so mat position 0 uses path 32, while an equipment position uses the
  // path of its own number.
  EXPECT_EQ(LockedPaths(), (std::vector<int>{0, 32}));
  Seconds(2.0f);  // equipment: path 0 is busy, so position 1
  EXPECT_EQ(LockedPaths(), (std::vector<int>{0, 1, 32}));
  Seconds(2.0f);  // mats: the one mat is busy, and no customer goes to a place with no mat
  EXPECT_EQ(LockedPaths(), (std::vector<int>{0, 1, 32}));
}

TEST_F(ShopSystemTest, AMatRequestGoesOnlyToAPlaceWhereAMatStands) {
  // Mats stand at positions 0 and 2 with a gap between them. Buying would fill position 1 first,
  // so the keys are written directly.
  store.SetInt("EquipmentPositionIndex20", 1);
  store.SetInt("EquipmentPositionIndex22", 1);
  store.SetFloat("CustomerSpwnTimer", 2.0f);
  Start();
  Seconds(7.1f);  // the first mat tick
  EXPECT_EQ(LockedPaths(), (std::vector<int>{32}));
  Seconds(4.0f);  // the next: mat position 1 has no mat, so its path 33 is passed over
  EXPECT_EQ(LockedPaths(), (std::vector<int>{32, 34}));
  // This passes the mat request at 15 s, when both standing mats are already busy.
  Seconds(4.0f);
  EXPECT_EQ(LockedPaths(), (std::vector<int>{32, 34}));
}

TEST_F(ShopSystemTest, OnlyMatsBoughtLeavesEveryEquipmentTickEmpty) {
  store.SetInt("EquipmentPositionIndex20", 1);
  store.SetFloat("CustomerSpwnTimer", 2.0f);
  Start();
  // The equipment turn at 5 s passes unused and isn't handed to the mats, whose turn comes at 7 s.
  Seconds(5.1f);
  EXPECT_TRUE(LockedPaths().empty());
  Seconds(2.0f);
  EXPECT_EQ(LockedPaths(), (std::vector<int>{32}));
  Seconds(2.0f);
  EXPECT_EQ(LockedPaths(), (std::vector<int>{32}));
}

struct IntervalCase {
  const char* name;
  float stored;
  float used;
};

class ShopSystemInterval : public StoreScene, public ::testing::WithParamInterface<IntervalCase> {};

// Billboard rentals keep lowering the stored interval; whatever it has come to, customers come
// at most once a second, never once a physics step.
TEST_P(ShopSystemInterval, TheStoredIntervalIsKeptAtOrAboveOneSecond) {
  // All six equipment positions are filled, so a faster pace would show as more than two locked
  // paths instead of running out of places.
  for (int i = 0; i < 6; ++i) store.SetInt("EquipmentPositionIndex0" + std::to_string(i), 1);
  store.SetFloat("CustomerSpwnTimer", GetParam().stored);
  Start();
  EXPECT_FLOAT_EQ(shop->CustomerSpwnTimer, GetParam().used);
  // Requests at 5, 6 and 7 s: equipment, mats (none), equipment.
  Seconds(7.5f);
  EXPECT_EQ(LockedPaths(), (std::vector<int>{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, ShopSystemInterval,
    ::testing::Values(IntervalCase{"Zero", 0.0f, 1.0f}, IntervalCase{"Negative", -4.0f, 1.0f},
                      IntervalCase{"BelowTheFloor", 0.25f, 1.0f},
                      IntervalCase{"TheFloorItself", 1.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopSystemTest, AMissingIntervalReadsFifteenSeconds) {
  Start();
  EXPECT_FLOAT_EQ(shop->CustomerSpwnTimer, 15.0f);
}

// A value that cannot be read (a stored NULL reads back as NaN) is the default, not the floor;
// one past any the game writes is held to a ceiling, so the next request still comes round.
TEST(ShopSystemIntervalBounds, AnUnreadableIntervalIsTheDefaultAndAHugeOneTheCeiling) {
  // NaN compares false with every number, so limits alone would let it through; it needs its own
  // case. The infinities do compare and end at the ceiling and the floor, while 20 and 600 pass
  // unchanged.
  const std::pair<float, float> cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), 15.0f},
      {std::numeric_limits<float>::infinity(), 600.0f},
      {1e30f, 600.0f},
      {600.0f, 600.0f},
      {20.0f, 20.0f},
      {-std::numeric_limits<float>::infinity(), 1.0f},
  };
  for (const auto& [stored, used] : cases) EXPECT_EQ(ShopSystem::SaneCustomerInterval(stored), used) << stored;
}

// ---- Keys that two places would share --------------------------------------------------------

struct SharedKeyCase {
  const char* name;
  int entries, equipment, mats;
  bool shared;
  // The two places and the key are compared only when a clash is expected; the other cases leave
  // them empty.
  PositionPlace first, second;
  const char* key;
};

class PositionKeys : public ::testing::TestWithParam<SharedKeyCase> {};

TEST_P(PositionKeys, FindsThePlacesThatWouldSpellTheSameKey) {
  const SharedKeyCase& c = GetParam();
  // The search takes only the sizes of the catalogue and of both position rows, so a clash is
  // found without any purchase.
  const auto shared = FindSharedPositionKey(c.entries, c.equipment, c.mats);
  ASSERT_EQ(shared.has_value(), c.shared);
  if (!c.shared) return;
  EXPECT_EQ(shared->key, c.key);
  EXPECT_EQ(shared->first, c.first);
  EXPECT_EQ(shared->second, c.second);
}

// Entry and position are joined without a separator, so entry 1 at position 10 and entry 11 at
// position 0 both end in "110". Ten positions need one digit and can't clash; eleven entries stop
// at 10, so entry 11 is absent. In the last case only the mat entry has positions past 9, and its
// "210" meets entry 21 at position 0.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, PositionKeys,
    ::testing::Values(
        SharedKeyCase{"TenEntriesAnyPositions", 10, 32, 10, false, {}, {}, ""},
        SharedKeyCase{"ElevenEntriesElevenPositions", 11, 11, 11, false, {}, {}, ""},
        SharedKeyCase{"TwelveEntriesTenPositions", 12, 10, 10, false, {}, {}, ""},
        SharedKeyCase{
            "TwelveEntriesElevenPositions", 12, 11, 4, true, {1, 10}, {11, 0}, "EquipmentPositionIndex110"},
        SharedKeyCase{
            "ManyMatsMeetALaterEntry", 22, 6, 16, true, {2, 10}, {21, 0}, "EquipmentPositionIndex210"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::test
