#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sensor_scene.h"

namespace ih::test {
namespace {

// What the other object is, besides its tag.
enum class Dirt { kNone, kLoose, kWipe, kBag };
// What the player holds: nothing, a stock box, a trash bag, or nothing while a box that was
// only stood next to is still the one offered for pick-up.
enum class Hands { kFree, kBox, kBag, kOfferedBox };
// Which target the stay report should point at the other object.
enum class Target { kNone, kBuildObject, kPickUpObject, kCustomerObject, kWipeItem, kThrowItem };

struct Situation {
  Hands hands = Hands::kFree;
  bool spray = false;          // the spray bottle in hand
  bool dustbinOut = false;     // the dustbin stands out
  bool throwing = false;       // a loose item is on its way into the dustbin
  bool customerWaits = false;  // at the protein bar
};

struct SensorRow {
  const char* what;
  const char* tag;
  const char* name;  // the Identifier's name; none when null
  int index;         // the Identifier's garbageIndex
  Dirt dirt;
  Situation situation;
  const char* shownBefore;  // context buttons visible before the player arrives
  const char* shownAtStay;  // visible while the player stands there
  bool litAtStay;           // highlight (outline on walls) while the player stands there
  Target target;
  int computerIndex;  // 7 where the row leaves it alone
  const char* shownAfterExit;
};

constexpr Situation kFree{};
constexpr Situation kCarryingBox{Hands::kBox};
constexpr Situation kCarryingBag{Hands::kBag};
constexpr Situation kOfferedBox{Hands::kOfferedBox};
constexpr Situation kSprayInHand{Hands::kFree, true};
constexpr Situation kDustbinOut{Hands::kFree, false, true};
constexpr Situation kThrowing{Hands::kFree, false, false, true};
constexpr Situation kCustomerWaits{Hands::kFree, false, false, false, true};
constexpr int kUntouched = 7;

// clang-format off
const SensorRow kRows[] = {
  {"interactable without an Identifier", "Trigger", nullptr, 0, Dirt::kNone, kFree, "", "", true, Target::kNone, kUntouched, ""},
  {"office computer", "Trigger", "computer", 0, Dirt::kNone, kFree, "", "Computerbtn", true, Target::kNone, 0, ""},
  {"office computer with a protein customer waiting", "Trigger", "computer", 0, Dirt::kNone, kCustomerWaits, "", "Computerbtn", true, Target::kNone, 0, ""},
  {"shop counter with a protein customer waiting", "Trigger", "computer", 1, Dirt::kNone, kCustomerWaits, "", "Computerbtn ProtenCustomerButton", true, Target::kNone, 1, ""},
  {"shop counter with nobody waiting", "Trigger", "computer", 1, Dirt::kNone, kFree, "", "Computerbtn", true, Target::kNone, 1, ""},
  {"gate purchase point", "Trigger", "gate", 0, Dirt::kNone, kFree, "", "BuyBtn", false, Target::kBuildObject, kUntouched, ""},
  {"shop purchase point", "Trigger", "Shop", 0, Dirt::kNone, kFree, "", "BuyBtn", false, Target::kBuildObject, kUntouched, ""},
  {"shelf while carrying a box", "Trigger", "shelf", 0, Dirt::kNone, kCarryingBox, "DropBtn", "ObjectPlaceButton", false, Target::kNone, kUntouched, "DropBtn"},
  {"shelf while carrying a trash bag", "Trigger", "shelf", 0, Dirt::kNone, kCarryingBag, "DropBtn", "DropBtn", false, Target::kNone, kUntouched, "DropBtn"},
  {"shelf with a box only stood next to", "Trigger", "shelf", 0, Dirt::kNone, kOfferedBox, "", "ObjectPlaceButton", false, Target::kNone, kUntouched, ""},
  {"spray place", "Trigger", "spray", 0, Dirt::kNone, kFree, "", "sprayBottleBtn", true, Target::kNone, kUntouched, ""},
  {"spray place while carrying", "Trigger", "spray", 0, Dirt::kNone, kCarryingBox, "", "", true, Target::kNone, kUntouched, ""},
  {"spray place coming back with the bottle in hand", "Trigger", "spray", 0, Dirt::kNone, kSprayInHand, "", "sprayBottleBtn", true, Target::kNone, kUntouched, ""},
  {"advertising board", "Trigger", "AdvertiseBoard", 0, Dirt::kNone, kFree, "", "BoardBannerApplyBtn", false, Target::kNone, kUntouched, ""},
  {"trash container while carrying", "Trigger", "TrushBin", 0, Dirt::kNone, kCarryingBag, "", "TrushBinBtn", true, Target::kNone, kUntouched, ""},
  {"trash container empty-handed", "Trigger", "TrushBin", 0, Dirt::kNone, kFree, "", "", false, Target::kNone, kUntouched, ""},
  {"stock box", "Trigger", "Box", 0, Dirt::kNone, kFree, "", "PickUpBtn", true, Target::kPickUpObject, kUntouched, ""},
  {"stock box while carrying", "Trigger", "Box", 0, Dirt::kNone, kCarryingBox, "", "", false, Target::kNone, kUntouched, ""},
  {"stock box with the bottle in hand", "Trigger", "Box", 0, Dirt::kNone, kSprayInHand, "", "", false, Target::kNone, kUntouched, ""},
  {"stock box while the dustbin is out", "Trigger", "Box", 0, Dirt::kNone, kDustbinOut, "", "", false, Target::kNone, kUntouched, ""},
  {"protein bar, for customers only", "Trigger", "ProtenBar", 0, Dirt::kNone, kFree, "", "", false, Target::kNone, kUntouched, ""},
  {"garbage without a Garbage component", "garbage", nullptr, 0, Dirt::kNone, kFree, "", "", true, Target::kNone, kUntouched, ""},
  {"trash bag", "garbage", nullptr, 0, Dirt::kBag, kFree, "", "PickUpBtn", true, Target::kPickUpObject, kUntouched, ""},
  {"trash bag while carrying a box", "garbage", nullptr, 0, Dirt::kBag, kCarryingBox, "", "", true, Target::kNone, kUntouched, ""},
  {"trash bag while the dustbin is out", "garbage", nullptr, 0, Dirt::kBag, kDustbinOut, "PickUpBtn", "PickUpBtn", true, Target::kNone, kUntouched, "PickUpBtn"},
  {"trash bag with the bottle in hand", "garbage", nullptr, 0, Dirt::kBag, kSprayInHand, "", "", true, Target::kNone, kUntouched, ""},
  {"window cover", "garbage", nullptr, 0, Dirt::kWipe, kFree, "", "WindowBtn", true, Target::kWipeItem, kUntouched, ""},
  {"window cover while carrying", "garbage", nullptr, 0, Dirt::kWipe, kCarryingBag, "", "WindowBtn", true, Target::kWipeItem, kUntouched, ""},
  {"loose garbage", "garbage", nullptr, 0, Dirt::kLoose, kFree, "", "TrushBtn", true, Target::kThrowItem, kUntouched, ""},
  {"loose garbage while carrying", "garbage", nullptr, 0, Dirt::kLoose, kCarryingBag, "TrushBtn", "TrushBtn", true, Target::kNone, kUntouched, "TrushBtn"},
  {"loose garbage with the bottle in hand", "garbage", nullptr, 0, Dirt::kLoose, kSprayInHand, "", "", true, Target::kNone, kUntouched, ""},
  {"loose garbage during a throw", "garbage", nullptr, 0, Dirt::kLoose, kThrowing, "TrushBtn", "TrushBtn", true, Target::kNone, kUntouched, "TrushBtn"},
  {"wall", "Wall", nullptr, 0, Dirt::kNone, kFree, "", "PaintButton", true, Target::kNone, kUntouched, ""},
  // Lit and shown from before the box was picked up: the stay leaves them, leaving clears them.
  {"wall while carrying", "Wall", nullptr, 0, Dirt::kNone, kCarryingBox, "PaintButton", "PaintButton", true, Target::kNone, kUntouched, ""},
  {"customer", "Customer", nullptr, 0, Dirt::kNone, kFree, "", "", false, Target::kCustomerObject, kUntouched, ""},
  {"exercise machine", "Interactable", nullptr, 0, Dirt::kNone, kFree, "RepairButton", "RepairButton", false, Target::kCustomerObject, kUntouched, ""},
  {"entrance, for customers only", "IsInterGate", nullptr, 0, Dirt::kNone, kFree, "", "", false, Target::kNone, kUntouched, ""},
};
// clang-format on

void PrintTo(const SensorRow& row, std::ostream* out) {
  *out << row.what;
}

class SensorRows : public ::testing::TestWithParam<SensorRow> {};

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  std::string word;
  for (const char* c = text;; ++c) {
    if (*c == ' ' || *c == '\0') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (*c == '\0') return words;
    } else {
      word += *c;
    }
  }
}

Object& Other(World& w, const SensorRow& row) {
  Object& other = SensorScene::Near(w, "Other", row.tag);
  if (row.name) {
    Identifier& identity = other.Add<Identifier>();
    identity.ObjectName = row.name;
    identity.garbageIndex = row.index;
  }
  if (row.dirt != Dirt::kNone) {
    Garbage& garbage = other.Add<Garbage>();
    garbage.IsTrushBag = row.dirt == Dirt::kBag;
    garbage.Window = row.dirt == Dirt::kWipe;
  }
  // Walls carry the outline; everything else the highlight. An interactable without an
  // Identifier starts lit, to show that leaving it still puts the light out.
  if (std::string_view(row.tag) == "Wall") {
    other.Add<Outline>().on = row.situation.hands == Hands::kBox;
  } else {
    other.Add<Highlight>().on = row.name == nullptr && std::string_view(row.tag) == "Trigger";
  }
  return other;
}

bool Lit(const Object& other) {
  if (const auto* outline = other.Get<Outline>()) return outline->on;
  return other.Get<Highlight>()->on;
}

// Where the manager or the cleanliness manager points at `other`, by the row's target.
bool Targets(const SensorScene& scene, Target target, const Object& other) {
  const GameManager& gm = *scene.gm;
  switch (target) {
    case Target::kBuildObject:
      return gm.BuildObject == &other;
    case Target::kPickUpObject:
      return gm.PickUpObject == &other;
    case Target::kCustomerObject:
      return gm.CustomerObject == &other;
    case Target::kWipeItem:
      return scene.cleaning->garabageObjects == &other;
    case Target::kThrowItem:
      return scene.cleaning->Trush.trushObject == &other;
    case Target::kNone:
      break;
  }
  return false;
}

bool TargetsAnywhere(const SensorScene& scene, const Object& other) {
  for (Target t : {Target::kBuildObject, Target::kPickUpObject, Target::kCustomerObject, Target::kWipeItem,
                   Target::kThrowItem})
    if (Targets(scene, t, other)) return true;
  return false;
}

void Prepare(SensorScene& scene, const SensorRow& row, Object& box, Object& bag) {
  GameManager& gm = *scene.gm;
  const Situation& s = row.situation;
  gm.computerIndex = kUntouched;
  gm.IsPickup = s.hands == Hands::kBox || s.hands == Hands::kBag;
  if (s.hands == Hands::kBox || s.hands == Hands::kOfferedBox) gm.PickUpObject = &box;
  if (s.hands == Hands::kBag) gm.PickUpObject = &bag;
  gm.IsSprayPick = s.spray;
  scene.dustbin->SetActive(s.dustbinOut);
  scene.cleaning->Trush.IsTrushPick = s.throwing;
  if (s.customerWaits) scene.shop->ProtenCustomer = scene.player;
  for (const std::string& name : Words(row.shownBefore)) scene.buttons.at(name)->SetActive(true);
}

TEST_P(SensorRows, StayShowsTheRowsButtonsAndLeavingHidesThem) {
  const SensorRow& row = GetParam();
  Object *other = nullptr, *box = nullptr, *bag = nullptr;
  SensorScene scene([&](World& w) {
    box = &SensorScene::StockBox(w, "HeldBox", 1);
    bag = &SensorScene::TrashBag(w, "HeldBag");
    other = &Other(w, row);
    other->SetActive(false);  // arrives once the situation is set up
  });
  Prepare(scene, row, *box, *bag);
  const Ref<Object> heldBefore = scene.gm->PickUpObject;
  other->SetActive(true);
  // Several steps: the row must hold at every stay report, not only at the first.
  scene.Step(3);

  EXPECT_EQ(scene.ShownButtons(), row.shownAtStay);
  EXPECT_EQ(Lit(*other), row.litAtStay);
  EXPECT_EQ(scene.gm->computerIndex, row.computerIndex);
  if (row.target == Target::kNone) {
    EXPECT_FALSE(TargetsAnywhere(scene, *other));
    EXPECT_EQ(scene.gm->PickUpObject, heldBefore) << "the offered object must not be replaced";
  } else {
    EXPECT_TRUE(Targets(scene, row.target, *other));
  }

  other->SetPosition(kFarAway);
  scene.Step();
  EXPECT_EQ(scene.ShownButtons(), row.shownAfterExit);
  EXPECT_FALSE(Lit(*other));
  // Leaving forgets only the customer or machine; every other target stays until replaced.
  if (row.target == Target::kCustomerObject) {
    EXPECT_FALSE(scene.gm->CustomerObject);
  } else if (row.target != Target::kNone) {
    EXPECT_TRUE(Targets(scene, row.target, *other));
  }
}

// What is left on screen once the player is hidden: the buttons no row of the sensor shows (they
// belong to the actions that showed them), and the drop button the shelf had swapped away.
std::string LeftWhenHidden(const SensorRow& row) {
  std::string kept;
  for (const std::string& name : Words(row.shownAtStay))
    if (name == "DropBtn" || name == "DustbinDeactiveBtn" || name == "sprayBtn")
      kept += (kept.empty() ? "" : " ") + name;
  if (std::string_view(row.shownAtStay) == "ObjectPlaceButton" && row.situation.hands == Hands::kBox)
    kept = "DropBtn";
  return kept;
}

// Hiding the player ends its overlaps without an exit report; the sensor takes down what it
// showed and lit itself, and shown again, the next step brings back what the rows show.
TEST_P(SensorRows, HidingThePlayerTakesDownWhatItsSensorShowedAndShowingItBringsItBack) {
  const SensorRow& row = GetParam();
  Object *other = nullptr, *box = nullptr, *bag = nullptr;
  SensorScene scene([&](World& w) {
    box = &SensorScene::StockBox(w, "HeldBox", 1);
    bag = &SensorScene::TrashBag(w, "HeldBag");
    other = &Other(w, row);
    other->SetActive(false);
  });
  Prepare(scene, row, *box, *bag);
  // Lights the row finds on already were not the sensor's doing.
  const bool litBefore = Lit(*other);
  other->SetActive(true);
  scene.Step(3);
  ASSERT_EQ(scene.ShownButtons(), row.shownAtStay);

  scene.player->SetActive(false);
  EXPECT_EQ(scene.ShownButtons(), LeftWhenHidden(row));
  if (!litBefore) {
    EXPECT_FALSE(Lit(*other));
  }
  EXPECT_FALSE(scene.gm->CustomerObject);
  scene.Step(3);
  EXPECT_EQ(scene.ShownButtons(), LeftWhenHidden(row)) << "nothing comes back while hidden";

  scene.player->SetActive(true);
  scene.Step();
  if (std::string_view(row.shownBefore).empty()) {
    EXPECT_EQ(scene.ShownButtons(), row.shownAtStay);
  }
  if (!litBefore) {
    EXPECT_EQ(Lit(*other), row.litAtStay);
  }
}

// With a reach of about 1.5 m several things of one kind can be in reach; the button acts on the
// nearest, whichever the physics step reports last.
TEST(Sensor, TheNearestOfSeveralItemsInReachIsTheTarget) {
  for (const bool nearerFirst : {true, false}) {
    SCOPED_TRACE(nearerFirst ? "nearer made first" : "nearer made last");
    Object *nearer = nullptr, *further = nullptr;
    SensorScene scene([&](World& w) {
      auto item = [&w](const char* name, float x) -> Object& {
        Object& dirt = SensorScene::Near(w, name, "garbage", {x, 0.0f, 0.0f});
        dirt.Add<Garbage>();
        dirt.Add<Highlight>();
        return dirt;
      };
      if (nearerFirst) nearer = &item("Nearer", 0.4f);
      further = &item("Further", -0.9f);
      if (!nearerFirst) nearer = &item("Nearer", 0.4f);
    });
    scene.Step(3);
    EXPECT_EQ(scene.cleaning->Trush.trushObject, nearer);
    // Walking over to the other one hands the button to it.
    scene.player->SetPosition({-0.9f, 0.0f, 0.0f});
    scene.Step(2);
    EXPECT_EQ(scene.cleaning->Trush.trushObject, further);
  }
}

TEST(Sensor, NoWipeButtonWhileAWipeRuns) {
  Object* cover = nullptr;
  SensorScene scene([&](World& w) {
    cover = &SensorScene::Near(w, "Cover", "garbage");
    cover->Add<Garbage>().Window = true;
    cover->Add<Highlight>();
  });
  scene.Step(2);
  ASSERT_TRUE(scene.Shown("WindowBtn"));
  scene.cleaning->windowBtn();
  EXPECT_FALSE(scene.Shown("WindowBtn"));
  scene.Step(10);
  EXPECT_FALSE(scene.Shown("WindowBtn")) << "the sensor must not bring it back mid-wipe";
}

INSTANTIATE_TEST_SUITE_P(Rows, SensorRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<SensorRow>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
}  // namespace ih::test
