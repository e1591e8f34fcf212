/*
 * Provides the world, the settings store and the helpers that the cleaning tests share. Start()
 * builds the scene and runs one frame; a test then calls the manager directly or through Throw()
 * and Wipe(), which choose a target, press the button and run frames until the action is over.
 * Dirt() and its filters search the world afresh at each call, so their results reflect what is
 * live at that moment. The store belongs to the fixture rather than to the world, which is how
 * saved values outlive a second Start().
 */
#pragma once
// A game scene cut down to what the cleanliness manager touches: the game manager's panels,
// texts, buttons, progress bar and player, the dustbin, and templates and places for every kind
// of dirt. Start() builds a fresh scene over whatever the store holds, as entering the game
// scene does, so a second Start() is a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "platform/input/first_person_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/object_effects.h"
#include "platform/render/particle_system.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/hidden_object.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {

// Counts writes, so a test can tell that an operation wrote nothing at all.
class CountingStore final : public SettingsStore {
 public:
  // Reads pass through uncounted.
  int GetInt(std::string_view key, int fallback) const override { return inner.GetInt(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override {
    return inner.GetFloat(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return inner.GetString(key, fallback);
  }
  bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
  // The setters count calls, not changes: setting a key to the value it already has adds one as
  // well.
  void SetInt(std::string_view key, int value) override {
    ++writes;
    inner.SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    ++writes;
    inner.SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    ++writes;
    inner.SetString(key, value);
  }
  // An erase leaves the write count as it was.
  void DeleteAll() override { inner.DeleteAll(); }
  const std::string& LastError() const override { return inner.LastError(); }

  // Public, so a test can prepare or inspect saved values without touching the count.
  MemorySettingsStore inner;
  int writes = 0;
};

// How many of each the fixture scene holds.
struct Layout {
  // The defaults suit tests that don't care about amounts. A test names just the fields it needs,
  // as in Start({.randomPlaces = 12}), and the others keep these values.
  int garbageItems = 3;
  int windows = 2;
  int footprintPlaces = 2;
  int shirtPlaces = 1;
  int randomPlaces = 3;
};

class CleaningFixture : public ::testing::Test {
 protected:
  // In steps of frames, 59 after the press the item is still in the bin and 61 after it the item
  // is gone.
  static constexpr int kThrowFrames = 61;  // a throw's second half runs 1 s after the press

  // Declared before the world, which holds a pointer to it, so that it is destroyed after the
  // world.
  CountingStore store;
  std::unique_ptr<World> world;
  // The raw pointers from here on refer to objects owned by the world and are null until Start()
  // has run.
  GameManager* gm = nullptr;
  GarbageManager* cleaner = nullptr;
  Object *notification = nullptr, *tutorialPanel = nullptr, *joystick = nullptr;
  Object *windowBtn = nullptr, *trashBtn = nullptr, *dustbinBtn = nullptr;
  LocalizedText *tutorialText = nullptr, *notificationText = nullptr;
  Image* slider = nullptr;
  Object *player = nullptr, *camera = nullptr, *pickPoint = nullptr;
  FirstPersonController* controller = nullptr;
  Object *dustBin = nullptr, *cap = nullptr, *holder = nullptr;
  Object *garbageParent = nullptr, *windowParent = nullptr;
  Object *footprintTemplate = nullptr, *shirtTemplate = nullptr, *randomTemplate = nullptr;
  Object *effectTemplate = nullptr, *bagTemplate = nullptr;
  std::vector<Object*> randomPlaces;

  // Replacing the world destroys the previous scene, so pointers and references a test took from
  // it must not be used afterwards. The store is attached before the scene is built, so that saved
  // values are there for whatever reads them while it starts.
  void Start(Layout layout = {}) {
    world = std::make_unique<World>();
    world->SetSettings(&store);
    world->Build([&](World& w) { BuildScene(w, layout); });
    Frames(*world, 1);
  }

  // Live dirt of the scene (not templates, not marked for destruction), in creation order.
  std::vector<Garbage*> Dirt() const {
    std::vector<Garbage*> found;
    // The tag alone does not make an object dirt; one without a Garbage component is passed over.
    for (Object* object : world->FindAllWithTag("garbage"))
      if (auto* garbage = object->Get<Garbage>()) found.push_back(garbage);
    return found;
  }
  // Live dirt left during play of one kind (trushType), in creation order.
  std::vector<Garbage*> Rough(int kind) const {
    std::vector<Garbage*> found;
    // Trash bags are rough too, so they have to be excluded by their own flag or they would count
    // as dirt of kind 0.
    for (Garbage* item : Dirt())
      if (item->IsRough && !item->IsTrushBag && item->trushType == kind) found.push_back(item);
    return found;
  }
  // Dirt the scene starts with is split by the Window flag: false for items to throw, true for
  // window covers.
  std::vector<Garbage*> StartingGarbage() const { return Filter(false); }
  std::vector<Garbage*> Covers() const { return Filter(true); }
  // Keeps the order of the given list, so a test can compare the indices left in the scene with a
  // plain list of numbers.
  static std::vector<int> Indices(const std::vector<Garbage*>& items) {
    std::vector<int> indices;
    for (const Garbage* item : items) indices.push_back(item->Index);
    return indices;
  }

  // The player's two cleaning actions, as the context buttons run them.
  void Throw(Garbage& item) {
    cleaner->Trush.trushObject = &item.GetObject();
    cleaner->TrushBtn();
    Frames(*world, kThrowFrames);
  }
  // Returns the frames the wipe took, counting the one that finished it.
  int Wipe(Garbage& item) {
    cleaner->garabageObjects = &item.GetObject();
    cleaner->windowBtn();
    int frames = 0;
    // Isslider stays true while the wipe runs. The limit turns a wipe that never ends into a
    // result of 1000 rather than a hanging test.
    while (cleaner->Isslider && frames < 1000) {
      Frames(*world, 1);
      ++frames;
    }
    return frames;
  }
  // Spawns without going through the manager, so no place counter goes up. The prefab must carry a
  // Garbage component, since the result is dereferenced unchecked; the quaternion, given with w
  // first, is no rotation.
  Garbage& SpawnRough(Object& prefab, glm::vec3 position = {}) {
    return *world->Spawn(prefab, position, glm::quat(1, 0, 0, 0)).Get<Garbage>();
  }

 private:
  std::vector<Garbage*> Filter(bool windows) const {
    std::vector<Garbage*> found;
    for (Garbage* item : Dirt())
      if (!item->IsRough && !item->IsTrushBag && item->Window == windows) found.push_back(item);
    return found;
  }

  // The last argument becomes the Window flag: true for footprints and shirts, which are wiped,
  // false for what is thrown.
  static Object& DirtTemplate(World& w, const char* name, bool rough, int kind, bool wiped) {
    Object& t = w.MakeTemplate(name);
    t.tag = "garbage";
    auto& collider = t.Add<BoxCollider>();
    collider.isTrigger = true;
    // On from the start, so a test can see an action turn it off.
    t.Add<Highlight>().SetOn(true);
    auto& garbage = t.Add<Garbage>();
    garbage.IsRough = rough;
    garbage.trushType = kind;
    garbage.Window = wiped;
    return t;
  }
  // Each kind gets a row of its own along x, 3 apart, at its own z. Random place 2 is at (6, 0,
  // 40), so a position alone tells both the kind and the index.
  static std::vector<Ref<Object>> Places(World& w, const char* prefix, int count, float z) {
    std::vector<Ref<Object>> places;
    for (int i = 0; i < count; ++i) {
      Object& place = w.Create(prefix + std::to_string(i));
      place.transform.position = {static_cast<float>(i) * 3.0f, 0.0f, z};
      places.emplace_back(&place);
    }
    return places;
  }

  // The order matters: the game manager must exist before the cleaner is linked to it, and the
  // cleaner before BuildDustbin() fills in its Trush fields.
  void BuildScene(World& w, const Layout& layout) {
    BuildGameManager(w);
    cleaner = &w.Create("GarbageManager").Add<GarbageManager>();
    cleaner->Speed = 0.5f;
    garbageParent = &w.Create("GarbageParent");
    windowParent = &w.Create("WindowParent");
    cleaner->GarbageParent = garbageParent;
    cleaner->WindowParent = windowParent;
    Object& garbageTemplate = DirtTemplate(w, "Garbage", false, 0, false);
    // Prefabs and places are made in equal number. Three items mean three references to one
    // template and three places.
    for (int i = 0; i < layout.garbageItems; ++i) cleaner->GarbagePrefab.emplace_back(&garbageTemplate);
    cleaner->GarbagePosition = Places(w, "GarbagePlace", layout.garbageItems, 0.0f);
    // The template leaves Window false, so a copy appears in Covers() only once the flag has been
    // set on it.
    cleaner->windowPrefab = &DirtTemplate(w, "WindowCover", false, 0, false);
    cleaner->windowPosition = Places(w, "WindowPlace", layout.windows, 10.0f);
    footprintTemplate = &DirtTemplate(w, "Footprint", true, Garbage::kFootprint, true);
    cleaner->footstepprefab = footprintTemplate;
    cleaner->FootstepPosition = Places(w, "FootprintPlace", layout.footprintPlaces, 20.0f);
    shirtTemplate = &DirtTemplate(w, "Shirt", true, Garbage::kShirt, true);
    // With a single template in the list, drawing from it can have just one outcome.
    cleaner->shirtpref = {shirtTemplate};
    cleaner->Shirtposition = Places(w, "ShirtPlace", layout.shirtPlaces, 30.0f);
    randomTemplate = &DirtTemplate(w, "RandomGarbage", true, Garbage::kRandomGarbage, false);
    cleaner->RGarbagePrefab = {randomTemplate};
    cleaner->RGarbagePosition = Places(w, "RandomPlace", layout.randomPlaces, 40.0f);
    for (const Ref<Object>& place : cleaner->RGarbagePosition) randomPlaces.push_back(place.Get());
    effectTemplate = &w.MakeTemplate("CleaningEffect");
    effectTemplate->Add<ParticleSystem>().loop = false;
    cleaner->ParticalPrefab = effectTemplate;
    BuildDustbin(w);
    cleaner->_UIManager = gm;
    // Comes last, after the references that tests look at have been set by hand.
    FillRequiredReferences(w, *gm);
    FillRequiredReferences(w, *cleaner);
  }

  void BuildDustbin(World& w) {
    dustBin = &Hidden(w, "DustBin");
    dustBin->transform.position = {-3, 0, -7};
    dustBin->Add<Animator>().states = {"Idle", "Play"};
    cap = &Hidden(w, "TrushCap", dustBin);
    holder = &Hidden(w, "TrushParent", dustBin);
    holder->transform.position = {0, 0.7f, 0};
    bagTemplate = &DirtTemplate(w, "TrashBag", true, 0, false);
    // Keeps bags out of Rough(), StartingGarbage() and Covers(), although they carry the same tag
    // and Dirt() does list them.
    bagTemplate->Get<Garbage>()->IsTrushBag = true;
    // Undoes the trigger setting of DirtTemplate(): a bag is a solid body, unlike the dirt.
    bagTemplate->Get<BoxCollider>()->isTrigger = false;
    bagTemplate->Add<Rigidbody>().useGravity = false;
    cleaner->Trush.trushBagPrefab = bagTemplate;
    cleaner->Trush.TrushCap = cap;
    cleaner->Trush.DustBin = dustBin;
    cleaner->Trush.TrushParent = holder;
  }

  void BuildGameManager(World& w) {
    // Panels and buttons start hidden, so finding one active later shows that the code under test
    // brought it out.
    notification = &Hidden(w, "NotificationImage");
    notificationText = &w.Create("Notificationtext", notification).Add<LocalizedText>();
    tutorialPanel = &Hidden(w, "TutorialPanel");
    tutorialText = &w.Create("TutorialText", tutorialPanel).Add<LocalizedText>();
    windowBtn = &Hidden(w, "WindowBtn");
    trashBtn = &Hidden(w, "TrushBtn");
    dustbinBtn = &Hidden(w, "DustbinDeactiveBtn");
    slider = &Hidden(w, "slider").Add<Image>();
    joystick = &w.Create("JoyStick");
    player = &w.Create("FPSPlayer");
    player->transform.position = {0, 0, -20};
    controller = &player->Add<FirstPersonController>();
    camera = &w.Create("FPSCamera", player);
    camera->transform.position = {0, 1.6f, 0};
    controller->camera = camera;
    pickPoint = &w.Create("PickObjectPosition", camera);
    pickPoint->transform.position = {0, -0.3f, 0.9f};
    // Added after the objects it refers to, since the assignments below need their addresses.
    gm = &w.Create("GameManager").Add<GameManager>();
    gm->uiPanel.NotificationImage = notification;
    gm->uiPanel.TutorialPanel = tutorialPanel;
    gm->Notificationtext = notificationText;
    gm->TutorialText = tutorialText;
    gm->uiButton.WindowBtn = windowBtn;
    gm->uiButton.TrushBtn = trashBtn;
    gm->uiButton.DustbinDeactiveBtn = dustbinBtn;
    gm->slider = slider;
    gm->JoyStick = joystick;
    gm->FPSPlayer = player;
    gm->FPSCamera = camera;
    gm->PickObjectPosition = pickPoint;
  }
};

}  // namespace ih::test
