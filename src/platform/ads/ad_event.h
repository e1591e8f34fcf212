#pragma once
// One event of the ads package with its subscribers, each called with the network and placement of
// the ad. A component subscribes when it is enabled and unsubscribes with the token when disabled.

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/ad_types.h"

namespace ih {

using AdHandler = std::function<void(AdNetwork network, std::string_view placement)>;

class AdEvent {
 public:
  using Token = int;

  Token Subscribe(AdHandler handler);
  // Unknown or already removed tokens are ignored, so disabling twice is harmless.
  void Unsubscribe(Token token);
  // Calls the subscribers in subscription order. A handler may subscribe or unsubscribe handlers:
  // one removed during the call is not called after that, one added is called from the next event on.
  void Emit(AdNetwork network, std::string_view placement) const;
  std::size_t SubscriberCount() const { return handlers_.size(); }

 private:
  std::vector<std::pair<Token, AdHandler>> handlers_;
  Token nextToken_ = 1;
};

}  // namespace ih
