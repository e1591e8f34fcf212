#pragma once
// Everything one run of the game needs, owned in one place: the settings store, localization,
// the simulated ad network and the world wired to them, with the scenes registered. The
// desktop front end and the headless runner both play through a session.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/simulated_ad_network.h"
#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/settings/settings_store.h"

#include "app/simulated_disk.h"

namespace ih {

using SceneRegistration = std::function<void(World&, const std::filesystem::path& assetsDir)>;

struct SessionOptions {
  std::filesystem::path assetsDir;  // holds i18n/ and the scene data
  std::uint32_t seed = 1;
  AdSimulationConfig ads;
  bool echoLog = false;  // print every log line to standard output as it is written
  std::string startScene = "MainMenu";
  // The device's preferred locales, most wanted first: the first run's language.
  std::vector<std::string> deviceLocales;
  SceneRegistration registerScenes;  // empty: the game's own two scenes
  // The store stands behind a disk that scripts can make refuse writes (`disk refuse`).
  bool simulatedDisk = false;
  // The translation tables, already read; null: read from assetsDir/i18n at every start. A
  // program that opens many sessions (the fuzzer) reads them once.
  std::shared_ptr<const TranslationTables> translations;
};

class GameSession {
 public:
  // Opens (or creates) settings.db in dataDir, or in the platform's user data directory when
  // dataDir is empty. Returns null, and `error` says why, when the store or the translations
  // cannot be read; nothing stored is overwritten then.
  static std::unique_ptr<GameSession> Open(const std::filesystem::path& dataDir, SessionOptions options,
                                           std::string& error);
  // The same over a store the caller provides, such as a memory store in tests.
  static std::unique_ptr<GameSession> Create(std::unique_ptr<SettingsStore> store, SessionOptions options,
                                             std::string& error);

  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession();

  World& GetWorld() { return *world_; }
  SettingsStore& Settings() { return *store_; }
  Localization& GetLocalization() { return *localization_; }
  SimulatedAdNetwork& Ads() { return *ads_; }
  // The disk in front of the store; null unless the options asked for one.
  SimulatedDisk* Disk() { return disk_; }
  const SessionOptions& Options() const { return options_; }
  // What opening the store did beside the saved game that the player must hear of (a side
  // file of another store kept aside), one message each; empty for a store given to Create.
  const std::vector<std::string>& OpenNotices() const { return openNotices_; }

  // Loads the scene at once and runs frames until its start steps have run.
  bool EnterScene(std::string_view name, float frameTime, std::string& error);
  // Enters the start scene: the app opens on the menu.
  bool Start(float frameTime, std::string& error) {
    return EnterScene(options_.startScene, frameTime, error);
  }
  // Closes the app and opens it again on the same saved data, as a player does: every object
  // goes (the ad manager too), the ad network and the translations start afresh, and the start
  // scene is entered. With `deviceLocales` the device speaks those languages from now on.
  bool Restart(float frameTime, std::string& error,
               std::optional<std::vector<std::string>> deviceLocales = std::nullopt);
  // Runs one frame. Returns false when an ad on screen held the game instead.
  bool Step(const FrameInput& input, float frameTime);

 private:
  GameSession(std::unique_ptr<SettingsStore> store, SessionOptions options);
  bool LoadTranslations(std::string& error);
  bool LoadTranslationsInto(Localization& localization, std::string& error) const;
  void Wire();

  SessionOptions options_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Localization> localization_;
  std::unique_ptr<SimulatedAdNetwork> ads_;
  SimulatedDisk* disk_ = nullptr;  // store_, when it is one
  std::vector<std::string> openNotices_;
};

}  // namespace ih
