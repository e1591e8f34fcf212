#pragma once
// A small scene built in code for the runner's tests, played through a real game session over
// a memory store, so the scripts run exactly the code a headless run does.
//
// Scene "Fixture":
//   Btn            button that logs "clicked"
//   HiddenBtn      button on a hidden object
//   Panel (hidden) > InnerBtn, a button hidden by its parent
//   LockedBtn      button that is not interactable
//   Label          text "Hello"
//   Sign           text in the world, "Iron Hall"
//   Message        localized text carrying the term "Loading"
//   NameField      input field of at most 4 characters
//   Spot           an empty object at (3, 0, 4)
//   Tile           a mesh drawn with the material "floor", textured "tiles"
//   FPSPlayer      the player, at the origin
//   Crate x2       tag "Crate", and a hidden one and a template with the same tag
//   AdBtn          initialises the ads and shows an interstitial; logs how the show went
//   RewardBtn      shows a rewarded video
//   BrokenLoadBtn  asks for the scene "Broken", whose data is bad
// Scene "Manager": a game manager whose cash shows on CashLabel.
// Scene "Broken": fails to build with "bad data in Broken.json".

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "core/game_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "support/required_refs.h"

namespace ih::app_test {

inline Button& AddButton(World& world, const std::string& name, Object* parent = nullptr) {
  Object& object = world.Create(name, parent);
  return object.Add<Button>();
}

inline void LogOnClick(World& world, Button& button, std::string line) {
  button.AddListener([&world, line] { world.GetLog().Line(line); });
}

inline void BuildAdButtons(World& world) {
  Button& ad = AddButton(world, "AdBtn");
  ad.AddListener([&world] {
    AdsPackage& ads = *world.Ads();
    ads.Initialize();
    const AdResult shown = ads.ShowInterstitial(AdNetwork::Default, kDefaultPlacement);
    world.GetLog().Line(shown.ok ? "ad shown" : "ad failed");
  });
  Button& reward = AddButton(world, "RewardBtn");
  reward.AddListener([&world] {
    AdsPackage& ads = *world.Ads();
    ads.Initialize();
    world.GetLog().Line(ads.ShowRewarded(AdNetwork::Default, kDefaultPlacement).ok ? "reward shown"
                                                                                   : "reward failed");
  });
}

inline bool BuildFixture(World& world, std::string&) {
  LogOnClick(world, AddButton(world, "Btn"), "clicked");
  AddButton(world, "HiddenBtn").GetObject().SetActive(false);
  Object& panel = world.Create("Panel");
  AddButton(world, "InnerBtn", &panel);
  panel.SetActive(false);
  AddButton(world, "LockedBtn").interactable = false;
  world.Create("Label").Add<Text>().text = "Hello";
  world.Create("Sign").Add<TextMesh>().text = "Iron Hall";
  world.Create("Message").Add<LocalizedText>().term = "Loading";
  world.Create("NameField").Add<InputField>().characterLimit = 4;
  world.Create("Spot").transform.position = {3.0f, 0.0f, 4.0f};
  MeshRenderer& tile = world.Create("Tile").Add<MeshRenderer>();
  tile.SetMaterial(world.Materials().Get("floor"));
  tile.material->mainTexture = "tiles";
  world.Create("FPSPlayer");
  for (int i = 0; i < 3; ++i) world.Create("Crate").tag = "Crate";
  world.Objects().back()->SetActive(false);
  world.MakeTemplate("CrateTemplate").tag = "Crate";
  BuildAdButtons(world);
  Button& broken = AddButton(world, "BrokenLoadBtn");
  broken.AddListener([&world] { world.LoadScene("Broken"); });
  return true;
}

inline bool BuildManagerScene(World& world, std::string&) {
  Text& cash = world.Create("CashLabel").Add<Text>();
  GameManager& manager = world.Create("GameManager").Add<GameManager>();
  manager.YourCash = 4000;
  manager.CashText.push_back(Ref<Text>(&cash));
  test::FillRequiredReferences(world, manager);
  return true;
}

inline void RegisterFixtureScenes(World& world, const std::filesystem::path&) {
  world.RegisterScene("Fixture", BuildFixture);
  world.RegisterScene("Manager", BuildManagerScene);
  world.RegisterScene("Broken", [](World&, std::string& error) {
    error = "bad data in Broken.json";
    return false;
  });
}

inline SessionOptions FixtureOptions() {
  SessionOptions options;
  options.assetsDir = IH_ASSETS_DIR;
  options.echoLog = false;
  options.startScene = "Fixture";
  options.registerScenes = RegisterFixtureScenes;
  return options;
}

// A started session on the fixture scene, a runner over it, and what the runner printed.
class FixtureRun : public ::testing::Test {
 protected:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  void SetUp() override {
    // The old session goes first, so the new scene's singletons register as a fresh run's do.
    runner_.reset();
    session_.reset();
    std::string error;
    session_ = GameSession::Create(std::make_unique<MemorySettingsStore>(), FixtureOptions(), error);
    ASSERT_TRUE(session_) << error;
    ASSERT_TRUE(session_->Start(kFrameTime, error)) << error;
    runner_ = std::make_unique<ScriptRunner>(*session_, out_, kFrameTime);
  }

  // Parses and runs a script; a script that does not parse fails the test.
  RunResult Play(std::string_view text) {
    Script script;
    ScriptError error;
    EXPECT_TRUE(ParseScript(text, script, error)) << "line " << error.line << ": " << error.reason;
    return runner_->Run(script);
  }

  World& GetWorld() { return session_->GetWorld(); }
  std::string Printed() const { return out_.str(); }

  std::unique_ptr<GameSession> session_;
  std::ostringstream out_;
  std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace ih::app_test
