// The customers' routes checked at load, against a small gym built in code:
//
//          z = 5  +-----------------------------------+   back wall
//                 |  Room (-3, 3)           Bar (3, 3) |
//                 |                                    |
//                 |Lockers   Place0 (0,0)  Place1 (2,0)|
//                 |(-4.5,0)                            |
//                 |     Mat0 (-2,-2)       Desk (3,-3) |
//          z = -5 +--------------[entrance]------------+   front wall, gap x -1 .. 1
//                             Street (0, -8)
//
// Each case changes one thing in a sound gym and names the fault the check must find.
#include "scenes/route_check.h"

#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/identifier.h"
#include "customers/changing_room.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/exercise_machine.h"
#include "customers/membership_controller.h"
#include "platform/core/world.h"
#include "platform/path/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/settings/memory_settings_store.h"
#include "stock/shop_system.h"
#include "support/required_refs.h"

namespace ih {
namespace {

using Points = std::vector<glm::vec3>;

// Height 0 is the top of the Floor box, which is 0.2 thick and centred at -0.1, so points made
// here lie on the floor.
glm::vec3 At(float x, float z) {
  return {x, 0.0f, z};
}

// The world keeps a pointer to `settings`, which is declared first and so outlives it. The other
// pointers refer to objects and components inside the world; a case uses them to change the gym
// after it has been built.
struct RouteGym {
  MemorySettingsStore settings;
  World world;
  CustomerManager* spawner = nullptr;
  ShopSystem* store = nullptr;
  Object* character = nullptr;
  std::map<std::string, WaypointPath*> routes;

  RouteGym() {
    world.SetSettings(&settings);
    world.Build([&](World& w) {
      Solid(w, "Floor", {0, -0.1f, 0}, {40, 0.2f, 40});
      // Each front wall is 4 wide, covering x -5 to -1 and 1 to 5, which leaves the gap of 2 at
      // the entrance.
      Wall(w, "FrontLeft", {-3, 1, -5}, {4, 2, 0.2f});
      Wall(w, "FrontRight", {3, 1, -5}, {4, 2, 0.2f});
      Wall(w, "Back", {0, 1, 5}, {10, 2, 0.2f});
      Wall(w, "Left", {-5, 1, 0}, {0.2f, 2, 10});
      Wall(w, "Right", {5, 1, 0}, {0.2f, 2, 10});
      // Lockers are solid but carry no Wall tag, and a route into them must still be found. They
      // cover x -4.8 to -4.2, so a body of radius 0.3 walking along x = -3.5 clears them by 0.4.
      Solid(w, "Lockers", {-4.5f, 1, 0}, {0.6f, 2, 1.2f});
      Volume(w, "Entrance", {0, 0, -5}, {2, 2, 1}).tag = "IsInterGate";
      Volume(w, "Desk", {3, 0, -3}, {1, 2, 1}).Add<MemberShipController>();
      Volume(w, "Room", {-3, 0, 3}, {2, 2, 2}).Add<ChangingRoom>();
      // Unlike the desk and the room, the bar gets no component of its own kind; its tag and its
      // Identifier name mark it.
      Object& bar = Volume(w, "Bar", {3, 0, 3}, {1, 2, 1});
      bar.tag = "Trigger";
      bar.Add<Identifier>().ObjectName = "ProtenBar";
      BuildStore(w);
      BuildSpawner(w);
    });
  }

  // The box is centred on `at`, so a wall 2 high needs y = 1 to stand on the floor. Volume takes
  // the point on the floor instead.
  static Object& Solid(World& w, const char* name, glm::vec3 at, glm::vec3 size) {
    Object& object = w.Create(name);
    object.transform.position = at;
    object.Add<BoxCollider>().size = size;
    return object;
  }
  static void Wall(World& w, const char* name, glm::vec3 at, glm::vec3 size) {
    Solid(w, name, at, size).tag = "Wall";
  }
  // A trigger volume standing on the floor at `at`.
  static Object& Volume(World& w, const char* name, glm::vec3 at, glm::vec3 size, Object* parent = nullptr) {
    Object& object = parent ? w.Create(name, parent) : w.Create(name);
    object.transform.position = at;
    auto& box = object.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    // Raises the box by half its height: a volume 2 high gets its centre at y 1 and so covers 0 to
    // 2 above `at`.
    box.center = {0, size.y / 2, 0};
    return object;
  }

  // The trigger and the ExerciseMachine sit on a child of the template, not on its root, so what a
  // customer touches at a place has to be looked up inside the prefab.
  static Ref<Object> Machine(World& w, const char* name, glm::vec3 size) {
    Object& prefab = w.MakeTemplate(name);
    Object& volume = Volume(w, "Volume", {0, 0, 0}, size, &prefab);
    volume.Add<ExerciseMachine>();
    return &prefab;
  }

  // The position in a list decides the path number: Place0 and Place1 belong to paths 0 and 1,
  // while the first mat belongs to path 32, as the expected messages show.
  void BuildStore(World& w) {
    store = &w.Create("Store").Add<ShopSystem>();
    for (auto [name, x] : {std::pair{"Place0", 0.0f}, std::pair{"Place1", 2.0f}}) {
      Object& place = w.Create(name);
      place.transform.position = At(x, 0);
      store->SpwanPosition.push_back(&place);
    }
    Object& mat = w.Create("Mat0");
    mat.transform.position = At(-2, -2);
    store->MatePosition.push_back(&mat);
    store->OtherItem.resize(3);
    store->OtherItem[0].Prefab = Machine(w, "Bike", {1, 2, 1});
    // Wide in x and narrow in z: the rower reaches 0.8 and 0.3 from its centre, the bike 0.5 both
    // ways. A route can therefore touch one and miss the other at the same place.
    store->OtherItem[1].Prefab = Machine(w, "Rower", {1.6f, 2, 0.6f});
    store->OtherItem[2].Prefab = Machine(w, "Mat", {1, 0.2f, 1});
  }

  // The component is also kept by name, so that a case can swap its points while the spawner's
  // reference stays as it is.
  WaypointPath* Route(World& w, const std::string& name, Points points) {
    auto& route = w.Create(name).Add<WaypointPath>();
    route.points = std::move(points);
    routes[name] = &route;
    return &route;
  }

  void BuildSpawner(World& w) {
    character = &w.MakeTemplate("Character");
    character->tag = "Customer";
    character->Add<Customer>();
    // The mover's speed limits how long a way out may be: at 0.1 a customer walks 3 m in the 30 s
    // it has, too little for the 7.1 m of P0.
    character->Add<PathMover>();
    auto& body = character->Add<CapsuleCollider>();
    body.isTrigger = true;
    body.radius = 0.3f;
    body.height = 1.8f;
    // Half the height of 1.8, which puts the foot of the capsule on the floor.
    body.center = {0, 0.9f, 0};

    spawner = &w.Create("CustomerManager").Add<CustomerManager>();
    spawner->Customer.push_back(character);
    Object& street = w.Create("Street");
    street.transform.position = At(0, -8);
    // Both kinds of customer set off from this one object, so moving it changes the first leg of
    // several routes. From (7, -3), for instance, the leg to (0, -6.5) meets the right wall at z =
    // -4.
    spawner->FirstSpawnPosition = &street;
    spawner->protencustomerPosition = &street;
    // At z = -3 the body reaches up to -2.7 and stays clear of the mat's volume, which begins at
    // -2.5.
    spawner->membershipPath.push_back(
        Route(w, "M0", {At(0, -6.5f), At(0, -3), At(3, -3), At(-3.5f, -3), At(-3.5f, 3)}));
    // Turns left just inside the entrance and keeps to x <= 0, well away from the desk, whose
    // volume begins at x = 2.5.
    spawner->RegisterMemberPath.push_back(
        Route(w, "R0", {At(0, -6.5f), At(0, -3.9f), At(-3.5f, -3.9f), At(-3.5f, 3)}));
    // The entries not filled below stay empty, and the gym still counts as sound: a path needs a
    // route when the store has a place for it.
    spawner->Paths.resize(CustomerManager::kMinPaths);
    spawner->LockPath.resize(CustomerManager::kMinPaths);
    spawner->Paths[0] = Route(w, "P0", {At(-3, 3), At(0, 3), At(0, 0), At(0, -3), At(0, -6.5f)});
    spawner->Paths[1] = Route(w, "P1", {At(-3, 3), At(2, 3), At(2, 0), At(0, -3), At(0, -6.5f)});
    spawner->Paths[32] = Route(w, "P32", {At(-3, 3), At(-2, 1), At(-2, -2), At(0, -3), At(0, -6.5f)});
    // Keeps to x = 4.2 and z = -4 so that the body passes outside the desk (x up to 3.5, z down to
    // -3.5) and the exercise places, then returns the way it came.
    spawner->protenPath = Route(w, "ProteinRoute",
                                {At(0, -6.5f), At(0, -4), At(4.2f, -4), At(4.2f, 3), At(3, 3), At(4.2f, 3),
                                 At(4.2f, -4), At(0, -4), At(0, -6.5f)});
  }

  // `at` throws on an unknown name, so a misspelt route stops the test instead of leaving the gym
  // unchanged.
  void Points(const std::string& route, ih::Points points) { routes.at(route)->points = std::move(points); }
};

// `change` is applied to a gym that is already built. `fault` need only be a part of the message,
// so it may leave out the beginning or the end.
struct RouteCase {
  const char* what;
  std::function<void(RouteGym&)> change;
  const char* fault;  // empty: the gym is sound
};

TEST(RouteCheck, FindsTheRouteThatMissesWhatItsCustomerNeeds) {
  const RouteCase cases[] = {
      {"a sound gym", [](RouteGym&) {}, ""},
      // New customers: entrance, desk, changing room, in that order, and nothing else.
      {"a new customer who never comes through the entrance",
       [](RouteGym& g) {
         // Moving the Street alone would not do, since the usual first waypoint lies outside. From
         // z = -4 the body reaches back to -4.3, short of the entrance volume, which ends at -4.5.
         g.world.Find("Street")->transform.position = At(0, -4);
         g.Points("M0", {At(0, -3), At(3, -3), At(-3.5f, -3), At(-3.5f, 3)});
       },
       "route CustomerManager.membershipPath[0] ('M0'): never enters the entrance volume ('Entrance')"},
      {"a new customer who walks past the desk",
       [](RouteGym& g) {
         // Without the waypoint at the desk the route turns at x = 0 and never gets near x = 2.5,
         // where the desk's volume begins.
         g.Points("M0", {At(0, -6.5f), At(0, -3), At(-3.5f, -3), At(-3.5f, 3)});
       },
       "membershipPath[0] ('M0'): never enters the reception desk's volume ('Desk')"},
      {"a new customer who changes before buying",
       [](RouteGym& g) {
         // Both volumes are visited, but the room comes first, so it is the order that is at
         // fault.
         g.Points("M0", {At(0, -6.5f), At(0, -3), At(-3.5f, -3), At(-3.5f, 3), At(3, 1), At(3, -3)});
       },
       "membershipPath[0] ('M0'): enters the changing room's volume before the reception desk's volume "
       "('Desk')"},
      {"a new customer who crosses an exercise place",
       [](RouteGym& g) {
         // On its way from the desk to the room the route cuts through (0, 0), the centre of
         // Place0.
         g.Points("M0", {At(0, -6.5f), At(0, -3), At(3, -3), At(0, 0), At(-3.5f, 0), At(-3.5f, 3)});
       },
       "membershipPath[0] ('M0'): touches the exercise place of path 0 ('Place0') before the changing room"},
      {"a new customer who stops at the bar",
       [](RouteGym& g) {
         // Goes up the right side, clear of both exercise places, so that the bar is the first
         // forbidden volume it meets.
         g.Points("M0", {At(0, -6.5f), At(0, -3), At(3, -3), At(4.2f, -3), At(4.2f, 3), At(3, 3), At(3, 4.5f),
                         At(-3, 4.5f), At(-3, 3)});
       },
       "membershipPath[0] ('M0'): touches the protein bar's volume ('Bar') before the changing room"},
      {"a new customer who steps back out into the street",
       [](RouteGym& g) {
         // Waypoint 0 is outside as well but raises no fault, because the customer has not come in
         // yet. Waypoint 1 is inside, so waypoint 2 counts as leaving.
         g.Points("M0",
                  {At(0, -6.5f), At(0, -4.6f), At(0, -7), At(0, -3), At(3, -3), At(-3.5f, -3), At(-3.5f, 3)});
       },
       "membershipPath[0] ('M0'): leaves the building at waypoint 2 (0, 0, -7) before the changing room"},
      {"a waypoint in the air",
       [](RouteGym& g) {
         g.Points("M0", {At(0, -6.5f), {0, 0.5f, -3}, At(3, -3), At(-3.5f, -3), At(-3.5f, 3)});
       },
       "membershipPath[0] ('M0'): waypoint 1 (0, 0.5, -3) is not on the floor, whose top is at height 0"},
      {"a new route that is no route", [](RouteGym& g) { g.spawner->membershipPath.push_back({}); },
       "route CustomerManager.membershipPath[1]: is empty: it names no route"},
      {"a route without waypoints", [](RouteGym& g) { g.Points("M0", {}); },
       "membershipPath[0] ('M0'): has no waypoints"},
      // Returning members: straight to the changing room.
      {"a returning member through the front wall",
       [](RouteGym& g) {
         // At x = 3 the first leg crosses FrontRight, which covers x 1 to 5 at z = -5.
         g.Points("R0", {At(3, -6.5f), At(3, -4), At(-3.5f, -4), At(-3.5f, 3)});
       },
       "RegisterMemberPath[0] ('R0'): walks into 'FrontRight' between waypoint 0 (3, 0, -6.5) and waypoint 1 "
       "(3, 0, -4)"},
      {"a returning member who walks into the lockers",
       [](RouteGym& g) {
         // The leg along x = -4.4 from z = -3.9 to 1.5 runs through the lockers, which cover z
         // -0.6 to 0.6.
         g.Points("R0", {At(0, -6.5f), At(0, -3.9f), At(-4.4f, -3.9f), At(-4.4f, 1.5f), At(-3.5f, 3)});
       },
       "RegisterMemberPath[0] ('R0'): walks into 'Lockers' between waypoint 2"},
      {"a returning member at the desk",
       [](RouteGym& g) {
         // These are the very points of the sound M0: right for a new customer, wrong for one who
         // is already a member.
         g.Points("R0", {At(0, -6.5f), At(0, -3), At(3, -3), At(-3.5f, -3), At(-3.5f, 3)});
       },
       "RegisterMemberPath[0] ('R0'): touches the reception desk's volume ('Desk') before the changing room"},
      {"a returning member who never changes",
       [](RouteGym& g) {
         // Stops at z = -3.9, while the room's volume begins at z = 2.
         g.Points("R0", {At(0, -6.5f), At(0, -3.9f), At(-3.5f, -3.9f)});
       },
       "RegisterMemberPath[0] ('R0'): never enters the changing room's volume ('Room')"},
      {"customers who set off beside the gym and walk through its wall",
       [](RouteGym& g) { g.world.Find("Street")->transform.position = At(7, -3); },
       "membershipPath[0] ('M0'): walks into 'Right' between where its customer sets off (7, 0, -3) and "
       "waypoint 0 (0, 0, -6.5)"},
      // Changed customers: their own place first, then out of the gym in time.
      {"a place with no route", [](RouteGym& g) { g.spawner->Paths[1] = {}; },
       "route CustomerManager.Paths[1]: is missing, and the equipment store has a place for path 1 "
       "('Place1')"},
      {"a place whose route ends before the list does", [](RouteGym& g) { g.spawner->Paths.resize(20); },
       "route CustomerManager.Paths[32]: is missing, and the equipment store has a place for path 32 "
       "('Mat0')"},
      {"a route past another place first",
       [](RouteGym& g) {
         // Reaches its own place in the end, but walks through (2, 0), the centre of Place1, on
         // the way there.
         g.Points("P0", {At(-3, 3), At(2, 3), At(2, 0), At(0, 0), At(0, -6.5f)});
       },
       "Paths[0] ('P0'): enters the exercise place of path 1 ('Place1') before its own ('Place0')"},
      {"a route that brushes the bike's volume but would miss a rower's",
       [](RouteGym& g) {
         // Along z = 0.7 a body of radius 0.3 reaches down to 0.4: inside the bike's volume, which
         // ends at 0.5, but outside the rower's, which ends at 0.3. Since the fault is expected
         // here, touching one of the machines is not enough.
         g.Points("P1",
                  {At(-3, 3), At(2, 3), At(2, 0.7f), At(4.2f, 0.7f), At(4.2f, -4), At(0, -4), At(0, -6.5f)});
       },
       "Paths[1] ('P1'): never enters the volume of its exercise place ('Place1')"},
      {"a route that starts outside the changing room",
       [](RouteGym& g) {
         // The first waypoint is 1.5 short of the room's volume, which begins at z = 2.
         g.Points("P32", {At(-3.5f, 0.5f), At(-2, -2), At(0, -3), At(0, -6.5f)});
       },
       "Paths[32] ('P32'): does not start in the changing room's volume ('Room'), where its customer comes "
       "out "
       "changed: waypoint 0 (-3.5, 0, 0.5)"},
      {"a route that ends in the gym",
       [](RouteGym& g) {
         // The front wall stands at z = -5, so a route ending at z = -3 leaves its customer
         // inside.
         g.Points("P0", {At(-3, 3), At(0, 3), At(0, 0), At(0, -3)});
       },
       "Paths[0] ('P0'): does not lead out of the gym: its last waypoint (0, 0, -3) is inside the building"},
      {"a route out too long for the time a customer has",
       [](RouteGym& g) { g.character->Get<PathMover>()->speed = 0.1f; },
       "Paths[0] ('P0'): leads out of the gym 7.1 m after its exercise place, but a customer is removed 30 s "
       "after "
       "its workout, when it has walked 3 m"},
      {"a route out past the desk",
       [](RouteGym& g) {
         // The place is visited correctly; the fault lies on the way out, which leads through the
         // desk at (3, -3).
         g.Points("P1", {At(-3, 3), At(2, 3), At(2, 0), At(3, -3), At(0, -4), At(0, -6.5f)});
       },
       "Paths[1] ('P1'): touches the reception desk's volume ('Desk')"},
      // Protein customers: the bar, and out.
      {"a protein customer who never reaches the bar",
       [](RouteGym& g) {
         // Turns back at z = 1, before the bar's volume begins at z = 2.5.
         g.Points("ProteinRoute", {At(0, -6.5f), At(0, -4), At(4.2f, -4), At(4.2f, 1), At(4.2f, -4),
                                   At(0, -4), At(0, -6.5f)});
       },
       "protenPath ('ProteinRoute'): never enters the protein bar's volume ('Bar')"},
      {"a protein customer through the middle of the gym",
       [](RouteGym& g) {
         // The leg from (0, -4) to (1, 1) has no waypoint at Place0 but passes z = 0 at x = 0.8,
         // the edge of the rower's volume. Touching a place on the way is enough for a fault.
         g.Points("ProteinRoute",
                  {At(0, -6.5f), At(0, -4), At(1, 1), At(3, 3), At(4.2f, -4), At(0, -4), At(0, -6.5f)});
       },
       "protenPath ('ProteinRoute'): touches the exercise place of path 0 ('Place0')"},
      {"a protein customer who stays",
       [](RouteGym& g) {
         // Reaches the bar properly, but the bar is also its last waypoint.
         g.Points("ProteinRoute", {At(0, -6.5f), At(0, -4), At(4.2f, -4), At(4.2f, 3), At(3, 3)});
       },
       "protenPath ('ProteinRoute'): does not lead out of the gym: its last waypoint (3, 0, 3) is inside the "
       "building"},
  };
  // A new gym for each case keeps one change from leaking into the next. A sound gym must give an
  // empty message; otherwise the fault is searched for within the message.
  for (const auto& c : cases) {
    RouteGym gym;
    c.change(gym);
    const std::string found = CheckCustomerRoutes(gym.world);
    if (std::string(c.fault).empty()) {
      EXPECT_EQ(found, "") << c.what;
    } else {
      EXPECT_NE(found.find(c.fault), std::string::npos) << c.what << "\n  found: " << found;
    }
  }
}

// The same door stands in the entrance both times. It is ignored when a GameManager names its
// parent as BuildGate, and is an obstacle when there is no GameManager.
TEST(RouteCheck, TheGateAndTheShopCoverAreNoObstaclesForCustomers) {
  // Both stand only until they are bought, and no customer comes before that.
  for (bool boughtLater : {true, false}) {
    RouteGym gym;
    gym.world.Build([&](World& w) {
      Object& gate = w.Create("BuildGate");
      Object& door = RouteGym::Solid(w, "GateDoor", {0, 1, -5}, {2, 2, 0.2f});
      // The collider is on the child while BuildGate names the parent, so what lies beneath the
      // gate has to be ignored as well.
      door.SetParent(&gate);
      if (boughtLater) {
        auto& gm = w.Create("GameManager").Add<GameManager>();
        gm.BuildGate = &gate;
        test::FillRequiredReferences(w, gm);
      }
    });
    const std::string found = CheckCustomerRoutes(gym.world);
    if (boughtLater) {
      EXPECT_EQ(found, "");
    } else {
      // This half shows that the door really blocks the routes; without it the other half could
      // pass with a door that is in nobody's way.
      EXPECT_NE(found.find("walks into 'GateDoor'"), std::string::npos) << found;
    }
  }
}

// A world without a CustomerManager gives an empty message, not a fault about the missing spawner.
TEST(RouteCheck, AGymWithoutASpawnerHasNoRoutesToCheck) {
  World world;
  world.Build([](World& w) { w.Create("Floor").Add<BoxCollider>(); });
  EXPECT_EQ(CheckCustomerRoutes(world), "");
}

}  // namespace
}  // namespace ih
