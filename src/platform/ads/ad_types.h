#pragma once
// The words of the ads package: networks, ad types, what a simulated network does, banner places.
// Names read and written here are the ones scripts, flags and log lines use.

#include <optional>
#include <string_view>

namespace ih {

// Networks as the game names them. Default is the package's own default network.
enum class AdNetwork { Default, AdMob, AppLovin };
inline constexpr int kAdNetworkCount = 3;

enum class AdType { Interstitial, Rewarded };
inline constexpr int kAdTypeCount = 2;

// What a network does when asked for an ad of a type: have one, have none, or fail.
enum class AdBehaviour { Ready, Empty, Error };

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Standard, Large, Rectangle };

// The placement every call of the game uses.
inline constexpr std::string_view kDefaultPlacement = "Default";

std::string_view AdNetworkName(AdNetwork network);        // "Default", "AdMob", "AppLovin"
std::string_view AdTypeName(AdType type);                 // "interstitial", "rewarded"
std::string_view AdBehaviourName(AdBehaviour behaviour);  // "ready", "empty", "error"

// The exact words the functions above give, as scripts and flags spell them; empty for anything else.
std::optional<AdNetwork> ParseAdNetwork(std::string_view text);
std::optional<AdType> ParseAdType(std::string_view text);
std::optional<AdBehaviour> ParseAdBehaviour(std::string_view text);

}  // namespace ih
