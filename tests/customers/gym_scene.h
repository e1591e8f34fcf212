/*
 * Builds a small gym in code and drives it frame by frame, so tests can send customers through it
 * and look at the result. The constructor attaches the settings store, runs the builders in one
 * Build call, lets the caller add objects, fills required references and steps one frame so that
 * start steps have run. The builders share state through the member pointers, so their order
 * matters: routes and characters are hung on the spawner that BuildManagers made. Afterwards Place
 * or the spawner brings customers in, Step, Seconds and RunUntil advance time, and Customers, Dirt
 * and Locks read the state.
 */
#pragma once
// A gym cut down to what customers touch: the spawner with three characters, the entrance
// volume, the changing room, three exercise places, the cleanliness manager's dirt places, the
// game manager's panels and buttons, and the player's sensor far from everything.
//
// Layout, seen from above (x to the right, z up):
//
//   spawn (-20,0,0) -- gate (-16,0,0) ----------- changing room (0,0,0)
//                                                    \-- place i at (8,0,6i), its route out to (12,0,6i)
//   protein spawn (-20,0,-10) -- bar (-10,0,-10) -- (0,0,-10)
//
// Each frame is one physics step, so every Step is one round of trigger reports.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "core/identifier.h"
#include "customers/changing_room.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/exercise_machine.h"
#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/object_effects.h"
#include "platform/render/particle_system.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/trigger.h"
#include "stock/protein_shop.h"
#include "support/customer_walk.h"
#include "support/hidden_object.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {

inline constexpr float kStep = World::kFixedStep;
// BuildCharacters takes this many entries from its name list and from GymOptions::storedIndex, so
// both must be at least this long.
inline constexpr int kCharacters = 3;
// Paths 0 to 2 lead to a place. The spawner's path list is longer, and its remaining entries stay
// empty.
inline constexpr int kPlaces = 3;
inline constexpr glm::vec3 kSpawnAt{-20.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kGateAt{-16.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kRoomAt{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kPlayerAway{-30.0f, 0.0f, 30.0f};
// Places stand 6 apart along z, for example place 2 at (8, 0, 12).
inline glm::vec3 PlaceAt(int i) {
  return {8.0f, 0.0f, 6.0f * static_cast<float>(i)};
}
// The exit lies 4 further along x than the place, so for place 2 it is (12, 0, 12).
inline glm::vec3 PlaceExit(int i) {
  return {12.0f, 0.0f, 6.0f * static_cast<float>(i)};
}

struct GymOptions {
  int startHealth = 30;
  // In units per second: at 4 a customer covers the stretch from the spawn to the gate in about
  // one second. Time limits in the tests lean on this.
  float walkSpeed = 4.0f;
  // What each character template stores as its own CustomerIndex; its list index by default.
  std::vector<int> storedIndex = {0, 1, 2};
  // A value below kCharacters leaves the later characters without a posed copy at each place.
  int posedCopies = kCharacters;  // posed copies per place
};

class GymScene {
 public:
  // Declared before world, which is handed a pointer to it, so that the store is destroyed after
  // the world.
  MemorySettingsStore store;
  World world;
  // This and the pointers below refer to objects owned by world. They are set by the builders and
  // are usable once the constructor has finished.
  GameManager* gm = nullptr;
  GarbageManager* cleaning = nullptr;
  CustomerManager* spawner = nullptr;
  ChangingRoom* room = nullptr;
  Protenshop* shop = nullptr;
  std::vector<ExerciseMachine*> places;
  std::vector<Object*> characters;  // templates
  Object *player = nullptr, *gate = nullptr, *bar = nullptr, *sprayPlace = nullptr;
  Object *notification = nullptr, *joystick = nullptr, *sliderObject = nullptr;
  Object *sprayBottle = nullptr, *sprayCloud = nullptr;
  Image* slider = nullptr;
  LocalizedText* notificationText = nullptr;
  Text* cashText = nullptr;
  AudioSource* spraySound = nullptr;
  std::map<std::string, Object*> buttons;
  WaypointPath *newRoute = nullptr, *memberRoute = nullptr, *proteinRoute = nullptr;

  explicit GymScene(GymOptions options = {}, const std::function<void(World&)>& build = {})
      : options_(options) {
    // The store must be attached before Build, because the caller's callback may write settings
    // that the start steps are to find, such as hired staff.
    world.SetSettings(&store);
    // The cleaning tutorial is long done in this gym; its messages would only get in the way.
    store.SetInt("tutrialComplete", 1);
    world.Build([&](World& w) {
      // The interface comes first because BuildManagers hands its objects to the game manager. The
      // managers come next because the characters, routes, volumes and player below all store
      // something in the spawner or the game manager.
      BuildUi(w);
      BuildManagers(w);
      BuildCharacters(w);
      BuildRoutes(w);
      BuildVolumes(w);
      BuildPlayer(w);
      // Runs after the gym's own builders, so the callback can look up GameManager by name and set
      // its fields, and before the references are filled, so those fields are already in place by
      // then.
      if (build) build(w);
      FillRequiredReferences(w, *gm);
      FillRequiredReferences(w, *cleaning);
    });
    // Runs the start steps. Values that a test sets on the managers after construction are
    // therefore not overwritten by them.
    Step();
  }

  void Step(int frames = 1) { Frames(world, frames, kStep); }
  // Rounds to the nearest whole number of frames, so that a float quotient just under a whole
  // number does not drop a frame.
  void Seconds(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }
  // Runs frames until `done` holds; returns false when `seconds` of game time pass first.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each step, so one that already holds returns at once and
    // costs no game time.
    for (int frame = 0; frame < static_cast<int>(seconds / kStep); ++frame) {
      if (done()) return true;
      Step();
    }
    // The last step happens after the last test in the loop, so the condition needs one more look
    // here.
    return done();
  }

  // Live customers of the scene, shown or hidden, in creation order.
  std::vector<Customer*> Customers() const {
    std::vector<Customer*> found;
    for (const auto& object : world.Objects())
      if (!object->IsTemplate() && !object->IsDestroyed())
        if (auto* customer = object->Get<Customer>()) found.push_back(customer);
    return found;
  }
  Customer* Newest() const {
    auto all = Customers();
    // The list is in creation order, so the last entry is the newest customer; with nobody in the
    // gym the result is null.
    return all.empty() ? nullptr : all.back();
  }
  // A customer of character `character` placed at `at`, with the flags a kind gives it, not
  // walking anywhere until it is given a route.
  Customer& Place(int character, glm::vec3 at, const std::function<void(Customer&)>& flags = {}) {
    // The quaternion takes w first, so this is the identity: the copy is not turned.
    Object& copy = world.Spawn(*characters[static_cast<std::size_t>(character)], at, glm::quat(1, 0, 0, 0));
    Customer& customer = *copy.Get<Customer>();
    // Flags are set before the copy's first frame. IsInterGate cannot usefully be set here,
    // because the customer's start step clears it; tests step once and set it then.
    if (flags) flags(customer);
    return customer;
  }
  std::vector<Garbage*> Dirt(int kind) const {
    std::vector<Garbage*> found;
    for (Object* object : world.FindAllWithTag("garbage"))
      if (auto* garbage = object->Get<Garbage>(); garbage && garbage->trushType == kind)
        found.push_back(garbage);
    return found;
  }
  int Locks() const {
    int held = 0;
    // Each lock is 0 or 1, so the sum is the number of paths held.
    for (int lock : spawner->LockPath) held += lock;
    return held;
  }
  void MovePlayer(glm::vec3 at) { player->transform.position = at; }

  static void NewCustomerFlags(Customer& c) { c.MemberShipCustomer = "MemberShipCustomer"; }
  // The state of a member who has already changed: the desk lets it pass, and it leaves no
  // footprints at the gate.
  static void ChangedFlags(Customer& c) {
    c.IsMembershipCustomer = true;
    c.Isworkout = true;
  }

 private:
  static Object& Volume(World& w, const std::string& name, const char* tag, glm::vec3 at,
                        glm::vec3 size = glm::vec3(1)) {
    Object& o = w.Create(name);
    o.tag = tag;
    o.transform.position = at;
    auto& box = o.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return o;
  }
  static WaypointPath& Route(World& w, const std::string& name, std::vector<glm::vec3> points) {
    auto& route = w.Create(name).Add<WaypointPath>();
    route.points = std::move(points);
    return route;
  }
  static std::vector<Ref<Object>> Places(World& w, const std::string& prefix, int count, float z) {
    std::vector<Ref<Object>> found;
    for (int i = 0; i < count; ++i) {
      Object& place = w.Create(prefix + std::to_string(i));
      // Dirt places stand 2 apart from x = -40 on, so six of them reach x = -30. The z values
      // passed in keep them clear of the customers' routes.
      place.transform.position = {-40.0f + 2.0f * static_cast<float>(i), 0.0f, z};
      found.emplace_back(&place);
    }
    return found;
  }
  static Object& DirtTemplate(World& w, const char* name, int kind) {
    Object& t = w.MakeTemplate(name);
    // Dirt() finds the spawned copies by this tag, so a template without it would never be
    // counted.
    t.tag = "garbage";
    t.Add<BoxCollider>().isTrigger = true;
    auto& garbage = t.Add<Garbage>();
    garbage.IsRough = true;
    garbage.trushType = kind;
    return t;
  }

  void BuildUi(World& w) {
    // Starts hidden, so a test that finds it active knows the game has shown it.
    notification = &Hidden(w, "NotificationImage");
    notificationText = &w.Create("Notificationtext", notification).Add<LocalizedText>();
    joystick = &w.Create("JoyStick");
    sliderObject = &Hidden(w, "slider");
    slider = &sliderObject->Add<Image>();
    cashText = &w.Create("CashText").Add<Text>();
    for (const char* name : {"sprayBtn", "sprayBottleBtn", "RepairButton", "TrushBinBtn", "DropBtn"})
      buttons[name] = &Hidden(w, name);
    sprayBottle = &Hidden(w, "sprayBottle");
    sprayCloud = &w.Create("sparyPartical");
    sprayCloud->Add<ParticleSystem>().loop = false;
    spraySound = &w.Create("spraysound").Add<AudioSource>();
  }

  void BuildManagers(World& w) {
    gm = &w.Create("GameManager").Add<GameManager>();
    gm->YourCash = 1000;
    gm->CashText = {cashText};
    gm->uiPanel.NotificationImage = notification;
    gm->Notificationtext = notificationText;
    gm->JoyStick = joystick;
    gm->slider = slider;
    // The names must match the list in BuildUi exactly: operator[] on the map adds a null entry
    // for an unknown name instead of failing.
    gm->uiButton.sprayBtn = buttons["sprayBtn"];
    gm->uiButton.sprayBottleBtn = buttons["sprayBottleBtn"];
    gm->uiButton.RepairButton = buttons["RepairButton"];
    gm->uiButton.TrushBinBtn = buttons["TrushBinBtn"];
    gm->uiButton.DropBtn = buttons["DropBtn"];
    gm->sprayBottle = sprayBottle;
    gm->sparyPartical = sprayCloud->Get<ParticleSystem>();
    gm->spraysound = spraySound;

    cleaning = &w.Create("GarbageManager").Add<GarbageManager>();
    cleaning->GarbageParent = &w.Create("GarbageParent");
    cleaning->footstepprefab = &DirtTemplate(w, "Footprint", Garbage::kFootprint);
    cleaning->FootstepPosition = Places(w, "FootprintPlace", 6, -30.0f);
    cleaning->shirtpref = {&DirtTemplate(w, "Shirt", Garbage::kShirt)};
    cleaning->Shirtposition = Places(w, "ShirtPlace", 4, -33.0f);
    cleaning->RGarbagePrefab = {&DirtTemplate(w, "RandomGarbage", Garbage::kRandomGarbage)};
    cleaning->RGarbagePosition = Places(w, "RandomPlace", 8, -36.0f);

    shop = &w.Create("Protenshop").Add<Protenshop>();
    gm->shopItem = shop;

    spawner = &w.Create("CustomerManager").Add<CustomerManager>();
    spawner->FirstSpawnPosition = &w.Create("FirstSpawnPosition");
    spawner->FirstSpawnPosition->transform.position = kSpawnAt;
    // 1.5708 radians is a quarter turn about the y axis. It turns +z into +x, the direction in
    // which the routes leave the spawn.
    spawner->FirstSpawnPosition->transform.rotation = glm::angleAxis(1.5708f, glm::vec3(0, 1, 0));
    spawner->SecondSpwnPosition = &w.Create("SecondSpwnPosition");
    spawner->protencustomerPosition = &w.Create("protencustomerPosition");
    spawner->protencustomerPosition->transform.position = {-20.0f, 0.0f, -10.0f};
    // One free lock for each path slot. BuildRoutes gives Paths the same length, so one index
    // serves both lists.
    spawner->LockPath.assign(CustomerManager::kMinPaths, 0);
  }

  void BuildCharacters(World& w) {
    const char* names[] = {"Alex", "Bea", "Cy"};
    for (int i = 0; i < kCharacters; ++i) {
      Object& t = w.MakeTemplate(std::string("Character") + names[i]);
      t.tag = "Customer";
      auto& collider = t.Add<SphereCollider>();
      collider.isTrigger = true;
      // Two customers touch when their centres are closer than 0.8, which is the distance at which
      // one can queue behind another.
      collider.radius = 0.4f;
      auto& customer = t.Add<Customer>();
      customer.CustomerIndex = options_.storedIndex[static_cast<std::size_t>(i)];
      customer.Name = names[i];
      customer.SurName = "Doe";
      customer.Sprite = std::string("portrait_") + names[i];
      test::AddCustomerWalk(t).speed = options_.walkSpeed;
      // The effect is a child of the template, so a spawned customer must end up with its own copy
      // and not this one; TheEffectShowsAndHides checks that.
      Object& effect = w.Create("GreenPartical", &t);
      effect.SetActive(false);
      customer.GreenPartical = &effect;
      // Both lists are filled in the same order, so the index given to Place is also the index in
      // the spawner's list.
      characters.push_back(&t);
      spawner->Customer.emplace_back(&t);
    }
  }

  void BuildRoutes(World& w) {
    // The gate is a point of its own here, while the member route runs over the same spot in one
    // straight line. Both meet the gate's volume; the customer's flags decide whether it matters.
    newRoute = &Route(w, "NewRoute", {kSpawnAt, kGateAt, kRoomAt, kRoomAt + glm::vec3(0, 0, -3)});
    memberRoute = &Route(w, "MemberRoute", {kSpawnAt, kRoomAt});
    spawner->membershipPath = {newRoute};
    spawner->RegisterMemberPath = {memberRoute};
    // Entries from kPlaces on stay null. Sending a customer to one of them gives it no route to a
    // place.
    spawner->Paths.resize(CustomerManager::kMinPaths);
    for (int i = 0; i < kPlaces; ++i) {
      // The turn brings the customer level with its place before it walks in along x. Path 2, for
      // example, runs (0,0,0), (4,0,12), (8,0,12), (12,0,12).
      const glm::vec3 turn{4.0f, 0.0f, 6.0f * static_cast<float>(i)};
      spawner->Paths[static_cast<std::size_t>(i)] =
          &Route(w, "Path" + std::to_string(i), {kRoomAt, turn, PlaceAt(i), PlaceExit(i)});
    }
    proteinRoute = &Route(w, "protenPath", {{-20, 0, -10}, {-10, 0, -10}, {0, 0, -10}});
    spawner->protenPath = proteinRoute;
  }

  void BuildVolumes(World& w) {
    gate = &Volume(w, "Gate", "IsInterGate", kGateAt);
    room = &Volume(w, "ChangingRoom", "Untagged", kRoomAt).Add<ChangingRoom>();
    bar = &Volume(w, "ProtenBar", "Trigger", {-10, 0, -10});
    bar->Add<Identifier>().ObjectName = "ProtenBar";
    w.Materials().Get("machine")->color = {0.2f, 0.3f, 0.4f};
    for (int i = 0; i < kPlaces; ++i) {
      Object& place = Volume(w, "Place" + std::to_string(i), "Interactable", PlaceAt(i), {1.0f, 2.0f, 1.0f});
      auto& machine = place.Add<ExerciseMachine>();
      machine.Health = options_.startHealth;
      machine.IsMachine = true;
      machine.material = "machine";
      // The posed copies come first among the place's parts, each with its character's own
      // animator, as the scene's exercise place template has them.
      for (int c = 0; c < options_.posedCopies; ++c) {
        // The position in PrefabObject is the character's number, so the copies must be added in
        // the order of the characters.
        Object& posed = Hidden(w, "Posed" + std::to_string(c), &place);
        posed.Add<Animator>().states = {"run"};
        machine.PrefabObject.emplace_back(&posed);
      }
      w.Create("Model", &place).Add<Animator>().states = {"Defalt", "Play"};
      machine.Partical = &Hidden(w, "Partical", &place);
      machine.MachincImage = &Hidden(w, "MachincImage", &place);
      machine.RepairSound = &w.Create("RepairSound", &place).Add<AudioSource>();
      machine.TurnAwaySound = &w.Create("TurnAwaySound", &place).Add<AudioSource>();
      places.push_back(&machine);
    }
    sprayPlace = &Volume(w, "SprayPlace", "Trigger", {-30, 0, -30});
    sprayPlace->Add<Identifier>().ObjectName = "spray";
    sprayPlace->Add<Highlight>();
    gm->SparyObject = &w.Create("SparyObject", sprayPlace);
  }

  void BuildPlayer(World& w) {
    player = &w.Create("FPSPlayer");
    player->transform.position = kPlayerAway;
    auto& sensor = player->Add<SphereCollider>();
    sensor.isTrigger = true;
    sensor.radius = 1.0f;
    player->Add<trigger>();
    gm->FPSPlayer = player;
    // A new game puts the player at its start position: the same place.
    Object& start = w.Create("PlayerPosition");
    start.transform.position = kPlayerAway;
    gm->PlayerPosition = &start;
  }

  // Set in the initializer list, before the constructor body calls the builders that read it.
  GymOptions options_;
};

}  // namespace ih::test
