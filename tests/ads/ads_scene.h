#pragma once
// A game scene cut down to what the ad manager, the loading overlay and the rewarded video touch,
// over the simulated ad network wired the way a session wires it: an ad on screen holds the
// frame, and the network's events reach the game at the start of the next one.

#include <memory>

#include "ads/ads_manager.h"
#include "ads/game_play_reward.h"
#include "core/game_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/render/camera.h"
#include "platform/settings/memory_settings_store.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {

inline void WireAds(World& world, SimulatedAdNetwork& ads) {
  world.SetAds(&ads);
  world.SetHold([&ads](float seconds) {
    if (!ads.IsShowing()) return false;
    ads.Update(seconds);
    return true;
  });
  world.SetPlatformEvents([&ads] { ads.DeliverEvents(); });
}

struct AdsScene {
  MemorySettingsStore store;
  std::unique_ptr<SimulatedAdNetwork> ads;  // outlives the world, whose components reach it
  std::unique_ptr<World> world;
  AdsManager* manager = nullptr;
  GameManager* gm = nullptr;
  GamePlayReward* reward = nullptr;
  Button* rewardButton = nullptr;
  Object *player = nullptr, *loadingCam = nullptr, *overlay = nullptr, *paused = nullptr;
  Object *skipped = nullptr, *otherView = nullptr, *joystick = nullptr;

  // With `withManager` false the scene has no ad manager at all.
  void Build(bool withManager = true) {
    world = std::make_unique<World>();
    ads = std::make_unique<SimulatedAdNetwork>(AdSimulationConfig{}, world->GetLog());
    world->SetSettings(&store);
    WireAds(*world, *ads);
    world->Build([&](World& w) {
      if (withManager) manager = &w.Create("AdsManager").Add<AdsManager>();
      player = &w.Create("FPSPlayer");
      w.Create("FPSCamera", player).Add<Camera>();
      loadingCam = Hidden(w, "LoadingCam");
      loadingCam->Add<Camera>();
      otherView = Hidden(w, "NameCamera");
      otherView->Add<Camera>();
      overlay = Hidden(w, "AdloadingOBJ");
      paused = Hidden(w, "PausedPanel");
      skipped = Hidden(w, "AdSkipped");
      joystick = &w.Create("JoyStick");
      rewardButton = &w.Create("RewadedAdBtn").Add<Button>();
      reward = &w.Create("RewardedAdObj").Add<GamePlayReward>();
      reward->RewadedAdBtn = rewardButton;
      reward->AdSkipped = skipped;
      gm = &w.Create("GameManager").Add<GameManager>();
      gm->YourCash = 4000;
      gm->FPSPlayer = player;
      gm->LoadingCam = loadingCam;
      gm->AdloadingOBJ = overlay;
      gm->JoyStick = joystick;
      gm->uiPanel.PausedPanel = paused;
      gm->rewardedAdObj = reward;
      FillRequiredReferences(w, *gm);
    });
    Frames(*world, 1);
  }

  static Object* Hidden(World& w, const char* name) {
    Object& o = w.Create(name);
    o.SetActive(false);
    return &o;
  }

  // Frames for this many seconds of unscaled time (held frames included, as scripts count).
  void Seconds(float seconds) { Frames(*world, static_cast<int>(seconds / kFrame + 0.5f)); }
  // Closes the ad on screen and runs the frame that hands its event to the game.
  void Finish() {
    ads->Finish();
    Frames(*world, 1);
  }
  void Skip() {
    ads->Skip();
    Frames(*world, 1);
  }
  bool Logged(const char* line) const { return world->GetLog().Contains(line); }
  int Logs(const char* line) const {
    int count = 0;
    for (const std::string& logged : world->GetLog().Lines()) count += logged == line;
    return count;
  }
};

}  // namespace ih::test
