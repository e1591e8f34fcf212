/*
 * Keeps a single process-wide answerer paired with its owner; a later registration replaces both.
 */
#include "core/ad_requests.h"

#include "platform/core/component.h"

namespace ih {

namespace {

struct Answering {
  Ref<const Component> owner;
  AdRequests* requests = nullptr;
};

Answering& Registered() {
  static Answering answering;
  return answering;
}

}  // namespace

void AdRequests::Answer(const Component& owner, AdRequests& requests) {
  Registered() = {Ref<const Component>(&owner), &requests};
}

AdRequests* AdRequests::Current() {
  const Answering& answering = Registered();
  // The plain pointer is not cleared when the owner dies, so the owner is tested first.
  return answering.owner ? answering.requests : nullptr;
}

}  // namespace ih
