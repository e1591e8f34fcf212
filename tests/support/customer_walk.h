#pragma once
// The walking parts of a customer figure as the character template gives them: a path mover
// that plays the customers' walk and idle states, a navigation agent and an animator with both
// states.

#include "customers/customers_keys.h"
#include "platform/core/object.h"
#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/render/animator.h"

namespace ih::test {

inline PathMover& AddCustomerWalk(Object& figure) {
  PathMover& mover = figure.Add<PathMover>();
  mover.walkState = customer_texts::kStateWalk;
  mover.standState = customer_texts::kStateIdle;
  figure.Add<NavigationAgent>();
  figure.Add<Animator>().states = {std::string(customer_texts::kStateIdle),
                                   std::string(customer_texts::kStateWalk)};
  return mover;
}

}  // namespace ih::test
