/*
 * Keeps each child's place stable by emptying stale entries instead of erasing them, so later
 * indexes never shift.
 */
#include "platform/ui/stack_layout.h"

namespace ih {

int StackLayout::PlaceOf(const Object& child) const {
  for (Ref<const Object>& place : places_)
    if (place && (place->Parent() != &GetObject() || !place->ActiveSelf())) place.Reset();
  int free = -1;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (places_[i].Get() == &child) return static_cast<int>(i);
    if (!places_[i] && free < 0) free = static_cast<int>(i);
  }
  // Reached only when the child holds no place: with [A, empty, C], a newcomer gets 1 and C stays
  // at 2.
  if (free >= 0) {
    places_[static_cast<std::size_t>(free)] = &child;
    return free;
  }
  places_.emplace_back(&child);
  return static_cast<int>(places_.size()) - 1;
}

}  // namespace ih
