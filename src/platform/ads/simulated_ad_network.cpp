/*
 * Simulates an ad network with one full-screen ad and one banner at a time, driven by a table of
 * behaviours per ad type and network. Show puts an ad on screen, and Update, Finish or Skip ends
 * it through Close, which queues the outcome. Subscribers hear of it only when DeliverEvents runs.
 * Initialize must come before showing or loading, and again after Restart.
 */
#include "platform/ads/simulated_ad_network.h"

#include <utility>

namespace ih {

namespace {

std::string Describe(AdNetwork network, AdType type) {
  return std::string(AdNetworkName(network)) + " " + std::string(AdTypeName(type));
}

}  // namespace

// Fills the table for each type across all networks; the config stays in use afterwards for the ad
// durations.
SimulatedAdNetwork::SimulatedAdNetwork(AdSimulationConfig config) : config_(config) {
  SetNext(AdType::Interstitial, config_.interstitial);
  SetNext(AdType::Rewarded, config_.rewarded);
}

// Keeps a pointer to the log, so the log must outlive this object.
SimulatedAdNetwork::SimulatedAdNetwork(AdSimulationConfig config, Log& log) : SimulatedAdNetwork(config) {
  log_ = &log;
}

AdResult SimulatedAdNetwork::Initialize() {
  // Logged on the first call only, and once more after a Restart.
  if (!initialized_) Write("Ads: simulated network initialised");
  initialized_ = true;
  return AdResult::Ok();
}

bool SimulatedAdNetwork::IsInterstitialReady(AdNetwork network) const {
  return IsReady(AdType::Interstitial, network);
}

// Changes no state: readiness comes from the behaviour table alone, so an ad can be shown without
// loading it first. Having no ad counts as a successful call; only the Error behaviour or a
// missing Initialize fails.
AdResult SimulatedAdNetwork::LoadInterstitial(AdNetwork network) {
  if (!initialized_) return Fail("ads package is not initialised");
  const std::string what = Describe(network, AdType::Interstitial);
  switch (Behaviour(AdType::Interstitial, network)) {
    case AdBehaviour::Ready:
      Write("Ads: " + what + " loaded");
      break;
    case AdBehaviour::Empty:
      Write("Ads: " + what + " has no ad to load");
      break;
    case AdBehaviour::Error:
      return Fail(what + " failed to load (simulated error)");
  }
  return AdResult::Ok();
}

AdResult SimulatedAdNetwork::ShowInterstitial(AdNetwork network, std::string_view placement) {
  return Show(AdType::Interstitial, network, placement);
}

AdResult SimulatedAdNetwork::ShowBanner(AdNetwork network, BannerPosition position, BannerSize size) {
  if (!initialized_) return Fail("ads package is not initialised");
  // Overwriting the single record is what replaces a banner already shown, whichever network it
  // came from.
  banner_ = {true, network, position, size};
  Write("Ads: " + std::string(AdNetworkName(network)) + " banner shown");
  return AdResult::Ok();
}

AdResult SimulatedAdNetwork::HideBanner(AdNetwork network) {
  if (!initialized_) return Fail("ads package is not initialised");
  // Another network's banner is not this network's to hide.
  if (banner_.shown && banner_.network == network) {
    banner_.shown = false;
    Write("Ads: " + std::string(AdNetworkName(network)) + " banner hidden");
  }
  return AdResult::Ok();
}

bool SimulatedAdNetwork::IsRewardedReady(AdNetwork network) const {
  return IsReady(AdType::Rewarded, network);
}

AdResult SimulatedAdNetwork::ShowRewarded(AdNetwork network, std::string_view placement) {
  return Show(AdType::Rewarded, network, placement);
}

void SimulatedAdNetwork::Update(float unscaledSeconds) {
  // The negated test also turns away NaN, which would otherwise keep an ad on screen for ever.
  if (!onScreen_ || !(unscaledSeconds > 0.0f)) return;
  // An ad of 5 seconds with updates of 2 seconds goes 3, 1, -1 and closes on the third; the extra
  // second is dropped.
  onScreen_->remainingSeconds -= unscaledSeconds;
  if (onScreen_->remainingSeconds <= 0.0f) Close(true);
}

void SimulatedAdNetwork::DeliverEvents() {
  // Taken out first: a handler that shows the next ad queues its events for a later delivery.
  std::vector<PendingEvent> events = std::exchange(pending_, {});
  // Events go out in the order the ads closed.
  for (const PendingEvent& event : events) {
    switch (event.outcome) {
      case Outcome::InterstitialCompleted:
        InterstitialCompleted().Emit(event.network, event.placement);
        break;
      case Outcome::RewardedCompleted:
        RewardedCompleted().Emit(event.network, event.placement);
        break;
      case Outcome::RewardedSkipped:
        RewardedSkipped().Emit(event.network, event.placement);
        break;
    }
  }
}

// Sets the whole row, so it also overwrites choices made earlier for single networks. Call it
// before the overload that names a network.
void SimulatedAdNetwork::SetNext(AdType type, AdBehaviour behaviour) {
  behaviours_[static_cast<int>(type)].fill(behaviour);
}

void SimulatedAdNetwork::SetNext(AdType type, AdBehaviour behaviour, AdNetwork network) {
  // The enum values serve as indexes, so their order and count must fit the table. The entry is
  // not used up by a show and stays until it is set again.
  behaviours_[static_cast<int>(type)][static_cast<int>(network)] = behaviour;
}

AdBehaviour SimulatedAdNetwork::Behaviour(AdType type, AdNetwork network) const {
  return behaviours_[static_cast<int>(type)][static_cast<int>(network)];
}

// Drops the ad on screen and undelivered events without telling subscribers. The behaviour table
// and the config are kept.
void SimulatedAdNetwork::Restart() {
  initialized_ = false;
  onScreen_.reset();
  banner_ = BannerState{};
  pending_.clear();
}

bool SimulatedAdNetwork::Finish() {
  if (!onScreen_) return false;
  Close(true);
  return true;
}

// For an interstitial this ends the same way as Finish; only a rewarded video reports the
// difference.
bool SimulatedAdNetwork::Skip() {
  if (!onScreen_) return false;
  Close(false);
  return true;
}

std::optional<AdType> SimulatedAdNetwork::ShowingType() const {
  if (!onScreen_) return std::nullopt;
  return onScreen_->type;
}

bool SimulatedAdNetwork::IsReady(AdType type, AdNetwork network) const {
  // The Error behaviour counts as ready, so a caller can pass this check and still get a failure
  // from Show. An ad already on screen is not considered either.
  return initialized_ && Behaviour(type, network) != AdBehaviour::Empty;
}

// The checks all run before anything is stored, so a refused show leaves the current ad running
// and queues no event.
AdResult SimulatedAdNetwork::Show(AdType type, AdNetwork network, std::string_view placement) {
  const std::string what = Describe(network, type);
  if (!initialized_) return Fail("ads package is not initialised");
  if (onScreen_) return Fail(what + " refused: an ad is already on screen");
  switch (Behaviour(type, network)) {
    case AdBehaviour::Ready:
      break;
    case AdBehaviour::Empty:
      return Fail(what + " has no ad ready");
    case AdBehaviour::Error:
      return Fail(what + " failed to show (simulated error)");
  }
  const float seconds = type == AdType::Interstitial ? config_.interstitialSeconds : config_.rewardedSeconds;
  // The placement is copied into a string because Close needs it long after the caller's view may
  // have ended.
  onScreen_ = AdOnScreen{type, network, std::string(placement), seconds};
  Write("Ads: " + what + " shown for " + std::string(placement));
  return AdResult::Ok();
}

// Callers must check that an ad is on screen, since an empty optional is dereferenced otherwise.
// The exchange clears the screen first, so IsShowing's state and the queued outcome change
// together.
void SimulatedAdNetwork::Close(bool watchedToEnd) {
  const AdOnScreen ad = *std::exchange(onScreen_, std::nullopt);
  const std::string what = Describe(ad.network, ad.type);
  // An interstitial has a single way to close, so closing it early still completes it.
  if (ad.type == AdType::Interstitial) {
    pending_.push_back({Outcome::InterstitialCompleted, ad.network, ad.placement});
    Write("Ads: " + what + " closed");
  } else if (watchedToEnd) {
    pending_.push_back({Outcome::RewardedCompleted, ad.network, ad.placement});
    Write("Ads: " + what + " watched to the end");
  } else {
    pending_.push_back({Outcome::RewardedSkipped, ad.network, ad.placement});
    Write("Ads: " + what + " closed early");
  }
}

AdResult SimulatedAdNetwork::Fail(std::string why) {
  // Logged before the text is moved into the result.
  Write("Ads: " + why);
  return AdResult::Error(std::move(why));
}

void SimulatedAdNetwork::Write(const std::string& line) {
  // Without a log the network works the same and writes nothing.
  if (log_) log_->Line(line);
}

}  // namespace ih
