/*
 * Registers the route, the mover that follows it and the agent that can hold that mover in place.
 */
#include "platform/path/path_components.h"

#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/path/waypoint_path.h"

namespace ih {

void RegisterPathComponents(ComponentRegistry& registry) {
  registry.Register<WaypointPath>();
  registry.Register<PathMover>();
  registry.Register<NavigationAgent>();
}

}  // namespace ih
