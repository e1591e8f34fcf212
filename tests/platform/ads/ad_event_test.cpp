/*
 * Checks that an event calls its subscribers in the order they subscribed and copes with handlers
 * that change the list during a call, by having the handlers write to a vector that is compared
 * whole.
 */
#include "platform/ads/ad_event.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ih {
namespace {

TEST(AdEvent, CallsSubscribersInOrderWithNetworkAndPlacement) {
  AdEvent event;
  std::vector<std::string> calls;
  event.Subscribe([&](AdNetwork network, std::string_view placement) {
    calls.push_back("first " + std::string(AdNetworkName(network)) + " " + std::string(placement));
  });
  const AdEvent::Token second =
      event.Subscribe([&](AdNetwork, std::string_view) { calls.push_back("second"); });
  event.Emit(AdNetwork::AppLovin, "Default");
  event.Unsubscribe(second);
  event.Unsubscribe(second);  // twice is harmless
  event.Emit(AdNetwork::AdMob, "Pause");
  EXPECT_EQ(calls, (std::vector<std::string>{"first AppLovin Default", "second", "first AdMob Pause"}));
  EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(AdEvent, HandlersMayChangeTheSubscriptionsWhileCalled) {
  AdEvent event;
  std::vector<std::string> calls;
  AdEvent::Token self = 0;
  AdEvent::Token later = 0;
  // Both tokens are captured by reference because they are assigned only after this lambda exists;
  // by value the handler would see 0.
  self = event.Subscribe([&](AdNetwork, std::string_view) {
    calls.push_back("self");
    event.Unsubscribe(self);
    event.Unsubscribe(later);
    event.Subscribe([&](AdNetwork, std::string_view) { calls.push_back("added"); });
  });
  later = event.Subscribe([&](AdNetwork, std::string_view) { calls.push_back("later"); });
  // The second handler is removed before its turn comes, and the one added during the call first
  // runs on the next Emit.
  event.Emit(AdNetwork::Default, "Default");
  EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
  event.Emit(AdNetwork::Default, "Default");
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

}  // namespace
}  // namespace ih
