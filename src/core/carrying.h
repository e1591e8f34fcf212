#pragma once
// What carrying does to the object carried, shared by the game manager's own carry steps and
// the ones that reach into the shelf and the trash (src/play/).

#include "platform/core/object.h"

namespace ih::carrying {

// A carried object must not bump into the player or report to the sensor, so all of its own
// colliders go off while it is held.
void SetCollidersEnabled(Object& object, bool enabled);

// A kinematic body keeps no velocity of its own; physics clears it at its next step, and doing
// it here at once keeps a fall that was under way out of the later throw.
void SetKinematic(Object& object, bool kinematic);

// How far the object reaches from its centre along its longest side, from its colliders as they
// would stand.
float ReachOf(const Object& object);

// Back to an ordinary object of the scene, where it is now.
void Release(Object& object);

}  // namespace ih::carrying
