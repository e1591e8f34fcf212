#pragma once
// What the customers' routes must satisfy, checked when the game scene loads. A route that
// fails would leave a customer stranded with its path lock held, walking through a wall, or
// starting a workout at the wrong machine, and none of that shows until a customer walks it;
// so a bad route stops the load with a message that names it.
//
// Every route of the spawner (`CustomerManager`) is walked from where its customer sets off,
// with the body of the first character template (its trigger colliders), and must:
//   - have waypoints, each on the floor (the top of the scene's widest solid collider), and
//     never walk through a solid collider (walls, counters, lockers) on the way;
//   - membershipPath: pass the entrance volume (tag "IsInterGate"), then the reception desk's
//     volume, then the changing room's, in that order, touching no exercise place and not the
//     protein bar on the way, and stay inside the building once through the entrance;
//   - RegisterMemberPath: reach the changing room's volume without touching the desk, an
//     exercise place or the bar;
//   - Paths[p], for every path index with a place in the equipment store: start inside the
//     changing room's volume, reach place p's volume before any other place's (whichever
//     catalogue entry stands there), touch neither desk nor bar, and lead out of the building
//     within the walk a customer makes before it is removed;
//   - protenPath: reach the protein bar without touching the desk or an exercise place, and
//     lead out of the building.
// The building is the floor plan of the objects tagged "Wall". The gate and the protein shop's
// cover stand only until they are bought, before any customer comes, so they are no obstacles.

#include <string>

#include "platform/core/world.h"

namespace ih {

// Empty when every route is sound; otherwise what is wrong with the first bad route, naming
// the spawner's field and index and the route's object.
std::string CheckCustomerRoutes(const World& world);

}  // namespace ih
