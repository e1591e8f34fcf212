/*
 * Converts the ads enums to words and back. Each parser compares the text with the names its
 * partner function gives, so a spelling is kept in one place. A new enumerator needs a name and
 * also an entry in the parser's list.
 */
#include "platform/ads/ad_types.h"

namespace ih {

std::string_view AdNetworkName(AdNetwork network) {
  switch (network) {
    case AdNetwork::Default:
      return "Default";
    case AdNetwork::AdMob:
      return "AdMob";
    case AdNetwork::AppLovin:
      return "AppLovin";
  }
  // Reached only by a value outside the enumerators; no parser accepts this word.
  return "Unknown";
}

std::string_view AdTypeName(AdType type) {
  // Anything but Interstitial reads as rewarded, so a third type would need its own branch.
  return type == AdType::Interstitial ? "interstitial" : "rewarded";
}

std::string_view AdBehaviourName(AdBehaviour behaviour) {
  switch (behaviour) {
    case AdBehaviour::Ready:
      return "ready";
    case AdBehaviour::Empty:
      return "empty";
    case AdBehaviour::Error:
      return "error";
  }
  return "unknown";
}

std::optional<AdNetwork> ParseAdNetwork(std::string_view text) {
  for (AdNetwork network : {AdNetwork::Default, AdNetwork::AdMob, AdNetwork::AppLovin}) {
    // The match is exact, case included: "default" does not parse as "Default".
    if (text == AdNetworkName(network)) return network;
  }
  return std::nullopt;
}

std::optional<AdType> ParseAdType(std::string_view text) {
  for (AdType type : {AdType::Interstitial, AdType::Rewarded}) {
    if (text == AdTypeName(type)) return type;
  }
  return std::nullopt;
}

std::optional<AdBehaviour> ParseAdBehaviour(std::string_view text) {
  for (AdBehaviour behaviour : {AdBehaviour::Ready, AdBehaviour::Empty, AdBehaviour::Error}) {
    if (text == AdBehaviourName(behaviour)) return behaviour;
  }
  return std::nullopt;
}

}  // namespace ih
