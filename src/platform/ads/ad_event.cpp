#include "platform/ads/ad_event.h"

#include <algorithm>

namespace ih {

AdEvent::Token AdEvent::Subscribe(AdHandler handler) {
  const Token token = nextToken_++;
  handlers_.emplace_back(token, std::move(handler));
  return token;
}

void AdEvent::Unsubscribe(Token token) {
  std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void AdEvent::Emit(AdNetwork network, std::string_view placement) const {
  std::vector<Token> tokens;
  tokens.reserve(handlers_.size());
  for (const auto& entry : handlers_) tokens.push_back(entry.first);
  for (Token token : tokens) {
    const auto found = std::find_if(handlers_.begin(), handlers_.end(),
                                    [token](const auto& entry) { return entry.first == token; });
    if (found == handlers_.end()) continue;
    // A copy, because the handler may unsubscribe itself and so free the stored one while it runs.
    const AdHandler handler = found->second;
    handler(network, placement);
  }
}

}  // namespace ih
