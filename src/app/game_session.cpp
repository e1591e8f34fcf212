#include "app/game_session.h"

#include "platform/settings/default_data_directory.h"
#include "platform/settings/sqlite_settings_store.h"
#include "scenes/game_scenes.h"

namespace ih {

namespace {
// A scene entered while an ad covers the game waits for the ad; no ad lasts this long.
constexpr int kMaxHeldFrames = 100'000;
}  // namespace

std::unique_ptr<GameSession> GameSession::Open(const std::filesystem::path& dataDir, SessionOptions options,
                                               std::string& error) {
  const std::filesystem::path directory = dataDir.empty() ? DefaultDataDirectory() : dataDir;
  if (directory.empty()) {
    error = "no data directory: set XDG_DATA_HOME or HOME, or pass --data-dir DIR";
    return nullptr;
  }
  std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(directory, error);
  if (!store) return nullptr;
  const std::vector<std::string> warnings = store->LoadWarnings();
  std::vector<std::string> notices = store->OpenNotices();
  std::unique_ptr<GameSession> session = Create(std::move(store), std::move(options), error);
  if (!session) return nullptr;
  // Once each, at the start: a value that cannot be read is otherwise only a default in play.
  for (const std::string& warning : warnings) session->GetWorld().GetLog().Line(warning);
  session->openNotices_ = std::move(notices);
  return session;
}

std::unique_ptr<GameSession> GameSession::Create(std::unique_ptr<SettingsStore> store, SessionOptions options,
                                                 std::string& error) {
  SimulatedDisk* disk = nullptr;
  if (options.simulatedDisk) {
    auto simulated = std::make_unique<SimulatedDisk>(std::move(store));
    disk = simulated.get();
    store = std::move(simulated);
  }
  std::unique_ptr<GameSession> session(new GameSession(std::move(store), std::move(options)));
  session->disk_ = disk;
  if (!session->LoadTranslations(error)) return nullptr;
  session->Wire();
  return session;
}

GameSession::GameSession(std::unique_ptr<SettingsStore> store, SessionOptions options)
    : options_(std::move(options)), store_(std::move(store)), world_(std::make_unique<World>()) {
  world_->GetLog().SetEcho(options_.echoLog);
  localization_ = std::make_unique<Localization>(*store_, world_->GetLog());
  localization_->SetDeviceLanguages(options_.deviceLocales);
  ads_ = std::make_unique<SimulatedAdNetwork>(options_.ads, world_->GetLog());
}

GameSession::~GameSession() {
  // The scene's components may reach the services while they are freed, so the world goes
  // first; the log they write to is the world's own and goes with it.
  world_.reset();
}

bool GameSession::LoadTranslations(std::string& error) {
  return LoadTranslationsInto(*localization_, error);
}

bool GameSession::LoadTranslationsInto(Localization& localization, std::string& error) const {
  if (options_.translations) {
    localization.UseTables(*options_.translations);
    return true;
  }
  return localization.LoadTables(options_.assetsDir / "i18n", error);
}

void GameSession::Wire() {
  World& world = *world_;
  world.SetSettings(store_.get());
  world.SetLocalization(localization_.get());
  world.SetAds(ads_.get());
  world.Random().Seed(options_.seed);
  // An ad on screen covers the game the way it does on a phone: the frame is held, and only
  // the ad's own countdown runs, on the unscaled time of the frame.
  SimulatedAdNetwork* ads = ads_.get();
  world.SetHold([ads](float unscaledSeconds) {
    if (!ads->IsShowing()) return false;
    ads->Update(unscaledSeconds);
    return true;
  });
  world.SetPlatformEvents([ads] { ads->DeliverEvents(); });
  if (options_.registerScenes) {
    options_.registerScenes(world, options_.assetsDir);
  } else {
    RegisterGameScenes(world, options_.assetsDir);
  }
}

bool GameSession::Restart(float frameTime, std::string& error,
                          std::optional<std::vector<std::string>> deviceLocales) {
  if (deviceLocales) options_.deviceLocales = std::move(*deviceLocales);
  world_->CloseAll();
  ads_->Restart();
  // A fresh package picks its start language again: the remembered one, or the device's.
  auto localization = std::make_unique<Localization>(*store_, world_->GetLog());
  localization->SetDeviceLanguages(options_.deviceLocales);
  if (!LoadTranslationsInto(*localization, error)) return false;
  world_->SetLocalization(localization.get());
  localization_ = std::move(localization);
  world_->Random().Seed(options_.seed);
  return Start(frameTime, error);
}

bool GameSession::EnterScene(std::string_view name, float frameTime, std::string& error) {
  if (!world_->LoadSceneNow(name, error)) {
    error = "scene \"" + std::string(name) + "\" cannot be loaded: " + error;
    return false;
  }
  for (int held = 0; held < kMaxHeldFrames; ++held)
    if (Step(FrameInput{}, frameTime)) return true;
  error = "scene \"" + std::string(name) + "\" never ran a frame: an ad stayed on screen";
  return false;
}

bool GameSession::Step(const FrameInput& input, float frameTime) {
  const long long before = world_->GetTime().FrameCount();
  world_->Step(input, frameTime);
  return world_->GetTime().FrameCount() != before;
}

}  // namespace ih
