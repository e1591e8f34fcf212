// Index: the gym as the routes see it; walking a route; the rules of each list; CheckCustomerRoutes.
#include "scenes/route_check.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/identifier.h"
#include "customers/changing_room.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/customers_keys.h"
#include "customers/exercise_machine.h"
#include "customers/membership_controller.h"
#include "platform/path/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/route_geometry.h"
#include "stock/shop_system.h"

namespace ih {

namespace {

// A customer is removed this long after its workout; its route must have left the gym by then.
constexpr float kWalkOutSeconds = Customer::kRemoveAfterVisit;
// How far a waypoint may lie above or below the floor's top.
constexpr float kFloorTolerance = 0.05f;
// The room a walking figure needs between the obstacles of the gym, about its route.
const Aabb kClearance{{-0.2f, 0.1f, -0.2f}, {0.2f, 1.7f, 0.2f}};

// Metres with at most two decimals: "4", "-2.5", "0.35".
std::string Number(float value) {
  // std::to_string writes six decimals, so 0.35 arrives as "0.350000" and loses its zeros, and 4
  // becomes "4." and then "4". A value such as -0.001 rounds to minus zero, which the last line
  // turns into "0".
  std::string text = std::to_string(std::round(value * 100.0f) / 100.0f);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? std::string("0") : text;
}

std::string Describe(glm::vec3 p) {
  return "(" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + ")";
}

std::string Quote(const std::string& name) {
  return "'" + name + "'";
}

// ---- The gym as the routes see it ------------------------------------------------------------

struct NamedRegion {
  std::string name;  // the object whose volume it is
  Region boxes;
  // A gym without such a volume is not a fault. Contact then gives nothing, and the rules ask
  // Known() before they demand that a route enters the region.
  bool Known() const { return !boxes.empty(); }
};

struct Place {
  // Index into CustomerManager's Paths of the route that leads here; mats count from
  // kFirstMatPath.
  int path = 0;
  std::string name;           // the position's object
  // The volumes stay separate because a route must meet every one of its own place's kinds, while
  // touching a single kind of another place too early is already a fault.
  std::vector<Region> kinds;  // the volume of each catalogue entry that can stand there
};

struct Obstacle {
  std::string name;
  Aabb box;
};

// SurveyGym fills this once and the rules only read it. Where floor or building stays empty, the
// checks that need it pass without testing anything.
struct Gym {
  NamedRegion entrance, desk, changingRoom, bar;
  std::vector<Place> places;
  std::vector<Obstacle> obstacles;
  std::optional<Aabb> floor;     // the widest solid collider: what customers walk on
  std::optional<Aabb> building;  // the floor plan of the walls
};

// An object counts as being under itself. A null root matches nothing, because the loop ends
// before a null object is compared.
bool IsUnder(const Object* object, const Object* root) {
  for (; object; object = object->Parent())
    if (object == root) return true;
  return false;
}

// Visits the enabled colliders of this one object, either the triggers or the solid ones. Children
// are not searched, so a caller that wants a whole tree has to walk it, as VolumeOfEntryAt does.
template <class Visit>
void ForEachCollider(const Object& object, bool triggers, Visit visit) {
  for (const auto& component : object.Components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    if (collider && collider->Enabled() && collider->isTrigger == triggers) visit(*collider);
  }
}

// Each trigger becomes its axis-aligned bounds in the world, so a collider that stands at an angle
// may count as larger than its shape.
Region TriggerRegion(const Object& object) {
  Region region;
  ForEachCollider(object, true, [&](const Collider& c) { region.push_back(c.ShapeInWorld().Bounds()); });
  return region;
}

// Several objects can add to one region. The first that has a trigger volume gives the name used
// in messages, and an object without one changes nothing.
void AddVolume(NamedRegion& into, const Object& object) {
  Region region = TriggerRegion(object);
  if (region.empty()) return;
  if (into.name.empty()) into.name = object.name;
  into.boxes.insert(into.boxes.end(), region.begin(), region.end());
}

// The trigger volume of an exercise place of this catalogue entry, had it been installed at
// `place` the way the store installs it: the template copied at the place's position and turn.
Region VolumeOfEntryAt(const Object& prefab, const Object& place) {
  Region region;
  // Takes the template's own turn out before the place's turn is applied. With both turned by 90
  // degrees about the same axis the result is no turn, and the boxes are only shifted.
  const glm::quat turn = place.Rotation() * glm::inverse(prefab.Rotation());
  auto collect = [&](const Object& part, auto& self) -> void {
    // Only parts that carry an ExerciseMachine count, so other triggers within the template do not
    // widen the volume.
    if (part.Has<ExerciseMachine>())
      for (const Aabb& box : TriggerRegion(part))
        region.push_back(Replaced(box, prefab.Position(), turn, place.Position()));
    // The lambda receives itself as an argument because it cannot call itself by name; this is
    // what takes the search through the whole tree.
    for (const Object* child : part.Children()) self(*child, self);
  };
  collect(prefab, collect);
  return region;
}

void AddPlaces(Gym& gym, const ShopSystem& store) {
  auto add = [&](int path, const Ref<Object>& position, bool mats) {
    // An unset position is skipped but keeps its index: if slot 0 is unset, slot 1 still belongs
    // to path 1.
    if (!position) return;
    Place place{path, position->name, {}};
    for (std::size_t entry = 0; entry < store.OtherItem.size(); ++entry) {
      const bool isMat = static_cast<int>(entry) == ShopSystem::kMatEntry;
      const Object* prefab = store.OtherItem[entry].Prefab.Get();
      // The mat entry is matched with mat positions only, and all other entries with the ordinary
      // positions only.
      if (isMat != mats || !prefab) continue;
      if (Region region = VolumeOfEntryAt(*prefab, *position); !region.empty()) place.kinds.push_back(region);
    }
    // The place is kept even when no entry gave it a volume, because CheckPlaceRoutes still
    // demands a route for its path.
    gym.places.push_back(std::move(place));
  };
  for (std::size_t i = 0; i < store.SpwanPosition.size(); ++i)
    add(static_cast<int>(i), store.SpwanPosition[i], false);
  for (std::size_t i = 0; i < store.MatePosition.size(); ++i)
    add(CustomerManager::kFirstMatPath + static_cast<int>(i), store.MatePosition[i], true);
}

// What stands in no customer's way: the gate and the protein shop's cover stand only until the
// player buys them, before any customer comes, and the player moves about.
std::vector<const Object*> OutOfTheWay(const World& world) {
  // These are the roots only; AddSolid uses IsUnder to leave out everything below them as well.
  std::vector<const Object*> covers;
  for (const auto& object : world.Objects()) {
    if (const auto* manager = object->Get<GameManager>(); manager && !object->IsTemplate()) {
      if (manager->BuildGate) covers.push_back(manager->BuildGate.Get());
      if (manager->shopObject) covers.push_back(manager->shopObject.Get());
      if (manager->FPSPlayer) covers.push_back(manager->FPSPlayer.Get());
    }
  }
  return covers;
}

// Each solid collider can serve three purposes: as a candidate for the floor, as an obstacle and,
// when tagged as a wall, as part of the building's plan. An object with a Rigidbody serves none of
// them.
void AddSolid(Gym& gym, const Object& object, const std::vector<const Object*>& movable) {
  if (object.Has<Rigidbody>()) return;
  if (std::any_of(movable.begin(), movable.end(), [&](const Object* m) { return IsUnder(&object, m); }))
    return;
  ForEachCollider(object, false, [&](const Collider& c) {
    const Aabb box = c.ShapeInWorld().Bounds();
    const float area = (box.max.x - box.min.x) * (box.max.z - box.min.z);
    // With no floor yet, -1 lets the first collider win even if its area is 0. Later ones must be
    // strictly larger: a slab of 20 by 30 m (600) replaces a wall of 30 by 0.2 m (6).
    const float widest =
        gym.floor ? (gym.floor->max.x - gym.floor->min.x) * (gym.floor->max.z - gym.floor->min.z) : -1.0f;
    if (area > widest) gym.floor = box;
    gym.obstacles.push_back({object.name, box});
    // The building's walls (the paint roller's walls too) give the building's floor plan.
    if (object.tag == tags::Wall) {
      // Starting from the first wall keeps the plan free of any default box. Walls spanning x from
      // -5 to -4.8 and from 4.8 to 5 then give a plan from -5 to 5.
      if (!gym.building) gym.building = box;
      gym.building->min = glm::min(gym.building->min, box.min);
      gym.building->max = glm::max(gym.building->max, box.max);
    }
  });
}

// One pass over the objects collects everything, and their order matters only for names and for
// ties in floor area. The floor can be taken out of the obstacles only after the pass, when the
// widest collider is known.
Gym SurveyGym(const World& world) {
  Gym gym;
  const std::vector<const Object*> movable = OutOfTheWay(world);
  for (const auto& owned : world.Objects()) {
    const Object& object = *owned;
    // Counts only what is active once the scene is loaded, so an inactive wall or desk has no part
    // in the checks.
    if (object.IsTemplate() || !object.ActiveInScene() || object.IsDestroyed()) continue;
    if (object.tag == tags::IsInterGate) AddVolume(gym.entrance, object);
    if (object.Has<ChangingRoom>()) AddVolume(gym.changingRoom, object);
    if (object.Has<MemberShipController>()) AddVolume(gym.desk, object);
    if (const auto* id = object.Get<Identifier>();
        id && object.tag == tags::Trigger && id->ObjectName == names::ProtenBar)
      AddVolume(gym.bar, object);
    if (const auto* store = object.Get<ShopSystem>()) AddPlaces(gym, *store);
    AddSolid(gym, object, movable);
  }
  // The floor is what customers walk on, not something they walk into.
  if (gym.floor)
    std::erase_if(gym.obstacles, [&](const Obstacle& o) {
      // Exact comparison works because the floor is a copy of one of these boxes. Any other
      // collider with identical bounds is removed with it.
      return o.box.min == gym.floor->min && o.box.max == gym.floor->max;
    });
  return gym;
}

// ---- Walking a route -------------------------------------------------------------------------

// One route of the spawner, as its customer walks it.
struct RouteWalk {
  std::string label;  // "membershipPath[1] ('MembershipRoute1')"
  const WaypointPath* route = nullptr;
  Walk walk;              // the set-off point (when there is one) and the waypoints
  // Either 0 or 1. Rules about waypoints start from here, while distances are measured from the
  // set-off point.
  std::size_t first = 0;  // index in walk.points of waypoint 0
};

// An empty text means the rule holds. The conversion to bool lets rules be chained as "if (Fault f
// = ...) return f;", so the first fault ends the check.
struct Fault {
  std::string text;
  explicit operator bool() const { return !text.empty(); }
};

// Gives, for example, "route CustomerManager.membershipPath[1] ('MembershipRoute1'): has no
// waypoints".
Fault Bad(const RouteWalk& r, const std::string& what) {
  return {"route CustomerManager." + r.label + ": " + what};
}

std::string WaypointAt(const RouteWalk& r, std::size_t point) {
  if (point < r.first) return "where its customer sets off " + Describe(r.walk.points[point]);
  // Numbers waypoints as the scene data does: with a set-off point, first is 1 and point 3 of the
  // walk is waypoint 2.
  return "waypoint " + std::to_string(point - r.first) + " " + Describe(r.walk.points[point]);
}

// The distance along the walk at which the body first touches the region. Nothing is returned both
// for a region the gym lacks and for one the walk misses, so callers that must tell these apart
// ask Known().
std::optional<float> Contact(const RouteWalk& r, const NamedRegion& region) {
  return region.Known() ? FirstContact(r.walk, region.boxes) : std::nullopt;
}

// Has to pass before any list rule runs, since those rules read the first or last waypoint and
// would go out of range on a route without any.
Fault CheckFooting(const RouteWalk& r, const Gym& gym) {
  if (r.route->points.empty()) return Bad(r, "has no waypoints");
  if (!gym.floor) return {};
  // Begins at the first waypoint, so the set-off point itself need not lie on the floor.
  for (std::size_t i = r.first; i < r.walk.points.size(); ++i) {
    const glm::vec3 p = r.walk.points[i];
    const Aabb& floor = *gym.floor;
    const bool over = p.x >= floor.min.x && p.x <= floor.max.x && p.z >= floor.min.z && p.z <= floor.max.z;
    // With the floor's top at 0, a waypoint at height 0.04 passes and one at 0.06 does not. Points
    // exactly on the floor's edge count as over it.
    if (!over || std::abs(p.y - floor.max.y) > kFloorTolerance)
      return Bad(r, WaypointAt(r, i) + " is not on the floor, whose top is at height " + Number(floor.max.y));
  }
  return {};
}

// Tests the stretch from the set-off point too, and stops at the first blocked segment. The
// clearance box begins 0.1 m above the route, which leaves low things underfoot out of it. A walk
// of a single point has no segment and passes.
Fault CheckObstacles(const RouteWalk& r, const Gym& gym) {
  for (std::size_t i = 0; i + 1 < r.walk.points.size(); ++i) {
    // The obstacle met first along the segment is the one to name.
    const Obstacle* met = nullptr;
    float metAt = 2.0f;
    for (const Obstacle& obstacle : gym.obstacles) {
      const std::optional<float> t =
          SegmentContact(r.walk.points[i], r.walk.points[i + 1], kClearance, obstacle.box);
      // Contacts at 0.7 and 0.3 name the obstacle at 0.3; of two equal contacts the one surveyed
      // first is kept.
      if (t && *t < metAt) {
        met = &obstacle;
        metAt = *t;
      }
    }
    if (met)
      return Bad(r, "walks into " + Quote(met->name) + " between " + WaypointAt(r, i) + " and " +
                        WaypointAt(r, i + 1));
  }
  return {};
}

// Callers must have checked that the building is known. Height is ignored, and a point exactly on
// the plan's edge counts as outside.
bool Inside(const Gym& gym, glm::vec3 p) {
  const Aabb& b = *gym.building;
  return p.x > b.min.x && p.x < b.max.x && p.z > b.min.z && p.z < b.max.z;
}

// The first point of the walk outside the building from `point` on, or nothing.
std::optional<std::size_t> FirstOutside(const RouteWalk& r, const Gym& gym, std::size_t point) {
  for (std::size_t i = point; i < r.walk.points.size(); ++i)
    if (!Inside(gym, r.walk.points[i])) return i;
  return std::nullopt;
}

// The walk's points that lie beyond `distance` metres along it.
std::size_t FirstPointAfter(const RouteWalk& r, float distance) {
  // Returns an index, or the number of points when none lies further on, so it can start a loop
  // directly. For points at 0, 4 and 9 m, a distance of 4 gives index 2, because a point exactly
  // at the distance is not beyond it.
  for (std::size_t i = 0; i < r.walk.points.size(); ++i)
    if (LengthTo(r.walk, i) > distance) return i;
  return r.walk.points.size();
}

// Once inside the building (from `from` metres on), the walk stays inside until `until`.
Fault CheckStaysInside(const RouteWalk& r, const Gym& gym, float from, float until,
                       const std::string& before) {
  if (!gym.building) return {};
  // Tests waypoints, not the stretches between them. For a walk from 3 to 12 m, points at 5 and 9
  // m are tested and one at 12 m is not.
  for (std::size_t i = FirstPointAfter(r, from); i < r.walk.points.size() && LengthTo(r.walk, i) < until; ++i)
    if (!Inside(gym, r.walk.points[i]))
      return Bad(r, "leaves the building at " + WaypointAt(r, i) + " " + before);
  return {};
}

// Only the last waypoint counts here; the walk may go out and in before it.
Fault CheckLeadsOut(const RouteWalk& r, const Gym& gym) {
  if (!gym.building || Inside(gym, r.walk.points.back()) == false) return {};
  return Bad(r, "does not lead out of the gym: its last waypoint " + Describe(r.walk.points.back()) +
                    " is inside the building");
}

// The region is not touched before `limit` metres (the whole walk when there is no limit).
Fault CheckAvoids(const RouteWalk& r, const NamedRegion& region, const std::string& what,
                  std::optional<float> limit, const std::string& before) {
  const std::optional<float> touch = Contact(r, region);
  // With a limit of 10 m, a first touch at 10 passes and one at 8 is a fault. Without a limit any
  // touch is a fault.
  if (!touch || (limit && *touch >= *limit)) return {};
  return Bad(r, "touches " + what + " (" + Quote(region.name) + ")" + (limit ? " " + before : ""));
}

// No exercise place is touched before `limit` metres: any customer but a changed one on its way
// would start a workout there.
Fault CheckAvoidsPlaces(const RouteWalk& r, const Gym& gym, std::optional<float> limit,
                        const std::string& before) {
  for (const Place& place : gym.places) {
    // Whichever entry ends up at a place, its volume must not be met early, so a touch of a single
    // kind is enough to fail.
    for (const Region& kind : place.kinds) {
      const std::optional<float> touch = FirstContact(r.walk, kind);
      if (touch && (!limit || *touch < *limit))
        return Bad(r, "touches the exercise place of path " + std::to_string(place.path) + " (" +
                          Quote(place.name) + ")" + (limit ? " " + before : ""));
    }
  }
  return {};
}

// Meant for regions that are Known(), as the message quotes the name of the object that gave the
// volume.
Fault Missing(const RouteWalk& r, const std::string& what, const NamedRegion& region) {
  return Bad(r, "never enters " + what + " (" + Quote(region.name) + ")");
}

// ---- The rules of each list ------------------------------------------------------------------

const char* kEntrance = "the entrance volume";
const char* kDesk = "the reception desk's volume";
const char* kChangingRoom = "the changing room's volume";
const char* kBar = "the protein bar's volume";

// Wants the entrance, the desk and the changing room in that order. First contacts at 3, 8 and 15
// m pass, while a desk at 2 m would come before the entrance. Equal distances are accepted.
Fault CheckMembershipRoute(const RouteWalk& r, const Gym& gym) {
  std::optional<float> gate = Contact(r, gym.entrance);
  std::optional<float> desk = Contact(r, gym.desk);
  std::optional<float> room = Contact(r, gym.changingRoom);
  if (gym.entrance.Known() && !gate) return Missing(r, kEntrance, gym.entrance);
  if (gym.desk.Known() && !desk) return Missing(r, kDesk, gym.desk);
  if (gym.changingRoom.Known() && !room) return Missing(r, kChangingRoom, gym.changingRoom);
  // After the three tests above, a missing distance can only mean that the gym has no such volume,
  // and the order rules that need it are skipped.
  if (gate && desk && *desk < *gate)
    return Bad(
        r, "enters " + std::string(kDesk) + " before " + kEntrance + " (" + Quote(gym.entrance.name) + ")");
  if (desk && room && *room < *desk)
    return Bad(
        r, "enters " + std::string(kChangingRoom) + " before " + kDesk + " (" + Quote(gym.desk.name) + ")");
  const std::string before = "before the changing room";
  // If the gym has no changing room volume, room is empty and the ban on exercise places and the
  // bar covers the whole walk.
  if (Fault f = CheckAvoidsPlaces(r, gym, room, before)) return f;
  if (Fault f = CheckAvoids(r, gym.bar, kBar, room, before)) return f;
  if (gate && room) return CheckStaysInside(r, gym, *gate, *room, before);
  return {};
}

// Unlike a new member's route, this one must keep clear of the desk until the changing room, and
// it is not asked to enter the entrance volume.
Fault CheckReturningMemberRoute(const RouteWalk& r, const Gym& gym) {
  std::optional<float> room = Contact(r, gym.changingRoom);
  if (gym.changingRoom.Known() && !room) return Missing(r, kChangingRoom, gym.changingRoom);
  const std::string before = "before the changing room";
  if (Fault f = CheckAvoids(r, gym.desk, kDesk, room, before)) return f;
  if (Fault f = CheckAvoidsPlaces(r, gym, room, before)) return f;
  return CheckAvoids(r, gym.bar, kBar, room, before);
}

Fault CheckPlaceRoute(const RouteWalk& r, const Gym& gym, const Place& own, float walkingSpeed) {
  // A walk of one point tests the body standing at the first waypoint, so merely passing through
  // the changing room later does not count.
  if (gym.changingRoom.Known() &&
      !FirstContact(Walk{{r.walk.points[r.first]}, r.walk.body}, gym.changingRoom.boxes))
    return Bad(r, "does not start in " + std::string(kChangingRoom) + " (" + Quote(gym.changingRoom.name) +
                      "), where its customer comes out changed: " + WaypointAt(r, r.first));
  // The customer takes the first place it enters, so its own must come first, whatever stands there.
  float reached = -1.0f;
  for (const Region& kind : own.kinds) {
    const std::optional<float> touch = FirstContact(r.walk, kind);
    if (!touch) return Bad(r, "never enters the volume of its exercise place (" + Quote(own.name) + ")");
    // Keeps the furthest of the first contacts, as any of the kinds may stand there. With contacts
    // at 6 and 7.5 m, another place touched at 7.5 m or sooner is a fault, and one at 8 m passes.
    reached = std::max(reached, *touch);
  }
  for (const Place& other : gym.places) {
    if (other.path == own.path) continue;
    for (const Region& kind : other.kinds) {
      const std::optional<float> touch = FirstContact(r.walk, kind);
      // A negative value means that the place has no known volume; then no other place may be
      // touched at all.
      if (touch && (reached < 0.0f || *touch <= reached))
        return Bad(r, "enters the exercise place of path " + std::to_string(other.path) + " (" +
                          Quote(other.name) + ") before its own (" + Quote(own.name) + ")");
    }
  }
  if (Fault f = CheckAvoids(r, gym.desk, kDesk, std::nullopt, "")) return f;
  if (Fault f = CheckAvoids(r, gym.bar, kBar, std::nullopt, "")) return f;
  if (Fault f = CheckLeadsOut(r, gym)) return f;
  if (!gym.building || reached < 0.0f) return {};
  // The way out is measured to the first waypoint outside, not to the point where the wall is
  // crossed. If no waypoint lies beyond the place, the length counts as 0 and passes.
  const std::optional<std::size_t> out = FirstOutside(r, gym, FirstPointAfter(r, reached));
  const float walkOut = out ? LengthTo(r.walk, *out) - reached : 0.0f;
  // For instance, a speed of 2 m/s and a delay of 10 s would allow 20 m.
  const float reachable = walkingSpeed * kWalkOutSeconds;
  if (walkOut > reachable)
    return Bad(r, "leads out of the gym " + Number(walkOut) +
                      " m after its exercise place, but a customer is removed " + Number(kWalkOutSeconds) +
                      " s after its workout, when it has walked " + Number(reachable) + " m");
  return {};
}

// The desk and the exercise places are forbidden along the whole walk, since no limit is given.
// The entrance and the changing room are not looked at.
Fault CheckProteinRoute(const RouteWalk& r, const Gym& gym) {
  if (gym.bar.Known() && !Contact(r, gym.bar)) return Missing(r, kBar, gym.bar);
  if (Fault f = CheckAvoids(r, gym.desk, kDesk, std::nullopt, "")) return f;
  if (Fault f = CheckAvoidsPlaces(r, gym, std::nullopt, "")) return f;
  return CheckLeadsOut(r, gym);
}

}  // namespace

// ---- CheckCustomerRoutes ---------------------------------------------------------------------

namespace {

// The body and pace of the spawner's first character: every character walks the same routes.
struct Walker {
  Aabb body;
  // The pace of a default PathMover, used when the character has none of its own.
  float speed = PathMover{}.speed;
};

Walker WalkerOf(const CustomerManager& spawner) {
  Walker walker;
  // Unset entries are passed over, and the loop ends after the first character that is set.
  for (const Ref<Object>& character : spawner.Customer) {
    if (!character) continue;
    const glm::vec3 at = character->Position();
    Region region = TriggerRegion(*character);
    for (std::size_t i = 0; i < region.size(); ++i) {
      // Made relative to the character's position, so that the body can be carried along a route
      // that starts anywhere.
      const Aabb relative{region[i].min - at, region[i].max - at};
      // The first box replaces the default body; merging with the default instead could stretch
      // the result.
      if (i == 0) walker.body = relative;
      walker.body.min = glm::min(walker.body.min, relative.min);
      walker.body.max = glm::max(walker.body.max, relative.max);
    }
    if (const auto* mover = character->Get<PathMover>()) walker.speed = mover->speed;
    break;
  }
  return walker;
}

RouteWalk MakeWalk(const std::string& field, std::size_t index, const Ref<WaypointPath>& route,
                   const Ref<Object>& setOff, const Walker& walker) {
  RouteWalk r;
  // An index of -1 marks a field that holds a single route, which is then named without brackets.
  r.label = field + (index == static_cast<std::size_t>(-1) ? "" : "[" + std::to_string(index) + "]");
  r.route = route.Get();
  if (r.route) r.label += " (" + Quote(r.route->GetObject().name) + ")";
  r.walk.body = walker.body;
  // The set-off point is added only to a route that has waypoints, and it must go in before first
  // is read on the next line.
  if (setOff && r.route && !r.route->points.empty()) r.walk.points.push_back(setOff->Position());
  r.first = r.walk.points.size();
  if (r.route) r.walk.points.insert(r.walk.points.end(), r.route->points.begin(), r.route->points.end());
  return r;
}

using ListRule = Fault (*)(const RouteWalk&, const Gym&);

// The order matters: the footing check follows the route pointer, and the list rules rely on there
// being at least one waypoint.
Fault CheckRoute(const RouteWalk& r, const Gym& gym, ListRule rule) {
  if (!r.route) return Bad(r, "is empty: it names no route");
  if (Fault f = CheckFooting(r, gym)) return f;
  if (Fault f = CheckObstacles(r, gym)) return f;
  return rule ? rule(r, gym) : Fault{};
}

// An empty list passes, but an unset entry within it is reported as naming no route.
Fault CheckList(const std::vector<Ref<WaypointPath>>& list, const char* field, const Ref<Object>& setOff,
                const Walker& walker, const Gym& gym, ListRule rule) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (Fault f = CheckRoute(MakeWalk(field, i, list[i], setOff, walker), gym, rule)) return f;
  return {};
}

Fault CheckPlaceRoutes(const CustomerManager& spawner, const Walker& walker, const Gym& gym) {
  for (const Place& place : gym.places) {
    const auto index = static_cast<std::size_t>(place.path);
    // An index past the end of Paths is treated like an unset entry, so both give the same message
    // below.
    const Ref<WaypointPath> route = index < spawner.Paths.size() ? spawner.Paths[index] : Ref<WaypointPath>();
    RouteWalk r = MakeWalk("Paths", index, route, {}, walker);
    if (!route)
      return Bad(r, "is missing, and the equipment store has a place for path " + std::to_string(place.path) +
                        " (" + Quote(place.name) + ")");
    // No list rule is passed, because the rule for these routes also needs the place and the
    // walking speed, which ListRule does not carry.
    if (Fault f = CheckRoute(r, gym, nullptr)) return f;
    if (Fault f = CheckPlaceRoute(r, gym, place, walker.speed)) return f;
  }
  // Routes of indices without a place are never walked now, but a designer will add the place.
  for (std::size_t i = 0; i < spawner.Paths.size(); ++i) {
    const bool placed = std::any_of(gym.places.begin(), gym.places.end(),
                                    [&](const Place& p) { return static_cast<std::size_t>(p.path) == i; });
    // Unlike the other lists, an unset entry is allowed here, as no place asks for it.
    if (placed || !spawner.Paths[i]) continue;
    if (Fault f = CheckRoute(MakeWalk("Paths", i, spawner.Paths[i], {}, walker), gym, CheckLeadsOut))
      return f;
  }
  return {};
}

Fault CheckSpawner(const CustomerManager& spawner, const Gym& gym) {
  const Walker walker = WalkerOf(spawner);
  if (Fault f = CheckList(spawner.membershipPath, "membershipPath", spawner.FirstSpawnPosition, walker, gym,
                          CheckMembershipRoute))
    return f;
  if (Fault f = CheckList(spawner.RegisterMemberPath, "RegisterMemberPath", spawner.FirstSpawnPosition,
                          walker, gym, CheckReturningMemberRoute))
    return f;
  if (Fault f = CheckPlaceRoutes(spawner, walker, gym)) return f;
  // The protein route is optional, so a spawner without one is complete.
  if (!spawner.protenPath) return {};
  return CheckRoute(MakeWalk("protenPath", static_cast<std::size_t>(-1), spawner.protenPath,
                             spawner.protencustomerPosition, walker),
                    gym, CheckProteinRoute);
}

}  // namespace

// Surveys the gym when the first spawner is found and shares the result with any others, so a
// scene without a CustomerManager passes without a survey. Template objects are skipped, but an
// inactive spawner is still checked.
std::string CheckCustomerRoutes(const World& world) {
  std::optional<Gym> gym;
  for (const auto& object : world.Objects()) {
    const auto* spawner = object->Get<CustomerManager>();
    if (!spawner || object->IsTemplate()) continue;
    if (!gym) gym = SurveyGym(world);
    if (Fault f = CheckSpawner(*spawner, *gym)) return f.text;
  }
  return {};
}

}  // namespace ih
