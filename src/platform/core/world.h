#pragma once
// The running engine: the scene's objects, the frame function, time and timers, physics,
// scene loading and the services the game asks of the platform.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/app_services.h"
#include "platform/app/random_source.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/timers.h"
#include "platform/input/frame_input.h"

namespace ih {

class PhysicsWorld;
class Camera;
class MaterialLibrary;
struct AssetCatalogue;
class SettingsStore;
class Localization;
class AdsPackage;
class UiStack;

// Builds a scene's objects into the world; returns false with a message naming what is wrong.
using SceneBuilder = std::function<bool(World&, std::string& error)>;

class World {
 public:
  static constexpr float kFixedStep = 0.02f;

  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Objects. Objects made while a scene is built get their hooks when the build ends.
  Object& Create(std::string name, Object* parent = nullptr);
  Object& MakeTemplate(std::string name);
  Object& Spawn(const Object& source, glm::vec3 position, glm::quat rotation, Object* parent = nullptr);
  void Destroy(Object& object);
  void KeepAcrossSceneLoads(Object& object);
  Object* Find(std::string_view name) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
  // Every camera of the world, enabled or not, in creation order: the renderer picks the one it
  // draws from these each frame (ActiveCamera), with no walk over every component.
  const std::vector<Camera*>& Cameras() const { return cameras_; }

  // Fixture scenes: build objects inside, and the creation and enable steps run after.
  void Build(const std::function<void(World&)>& build);
  // The same for scene data that may turn out bad: when `build` returns false, what it made is
  // thrown away unseen, with no hook run. Inside another build it leaves that to the outer one.
  bool BuildOrDiscard(const std::function<bool(World&)>& build);
  bool Building() const { return building_; }

  // Scenes by name; a load takes effect at the end of the frame.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  void LoadScene(std::string name);
  bool LoadSceneNow(std::string_view name, std::string& error);
  // Ends the run as closing the app does: every object is freed, those kept across scene loads
  // too, nothing is left pending, and time starts again from nothing. The services, the log and
  // the registered scenes stay, so the same world can start the app again.
  void CloseAll();
  const std::string& SceneName() const { return sceneName_; }
  const std::string& SceneError() const { return sceneError_; }

  // The frame, in the engine's order; see Step in world.cpp.
  void Step(const FrameInput& input, float unscaledSeconds);
  // Work for step 1 of the next frame, such as a button click from the front end or a script.
  void QueueInput(std::function<void()> action);
  // While this returns true the game is held (an ad covers it); it is given the unscaled time.
  void SetHold(std::function<bool(float)> hold) { hold_ = std::move(hold); }
  // Platform events (ads closing) delivered on the main thread at the start of a frame.
  void SetPlatformEvents(std::function<void()> deliver) { platformEvents_ = std::move(deliver); }
  // Runs just before a requested scene load takes effect, so a front end can show the frame
  // that asked for it (the loading panel) before the old scene is gone.
  void SetBeforeSceneLoad(std::function<void()> hook) { beforeSceneLoad_ = std::move(hook); }

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  TimerQueue& Timers() { return timers_; }
  // Routines on unscaled time (Component::StartUnscaledRoutine), run right after the scaled ones.
  TimerQueue& UnscaledTimers() { return unscaledTimers_; }
  PhysicsWorld& Physics() { return *physics_; }
  // Materials are shared by name, so changing the floor's changes the whole floor.
  MaterialLibrary& Materials() { return *materials_; }
  // The screen's layers and the modal panels open on them.
  UiStack& Ui() { return *ui_; }
  const UiStack& Ui() const { return *ui_; }
  Log& GetLog() { return log_; }
  RandomSource& Random() { return random_; }
  AppServices& App() { return app_; }
  const AppServices& App() const { return app_; }

  // Services owned by the application; a test may leave any of them empty.
  SettingsStore* Settings() const { return settings_; }
  void SetSettings(SettingsStore* settings) { settings_ = settings; }
  Localization* GetLocalization() const { return localization_; }
  void SetLocalization(Localization* localization) { localization_ = localization; }
  AdsPackage* Ads() const { return ads_; }
  void SetAds(AdsPackage* ads) { ads_ = ads; }
  // The declared assets the scene's names stand for; materials start as they declare.
  const AssetCatalogue* Assets() const { return assets_; }
  void SetAssets(const AssetCatalogue* assets);

  // Engine internals used by Object and Component.
  void OnComponentAdded(Component& component);
  void OnActivationChanged(Object& object);
  void OnEnabledChanged(Component& component);

 private:
  void RunInput(const FrameInput& input);
  void RunStarts();
  void RunPhysics();
  void RunFrameSteps();
  void RunTimers();
  void FreeDestroyed();
  void ApplySceneLoad();

  void ActivateBuilt(std::size_t firstObject);
  void Enter(Component& component);
  void QueueStart(Component& component);
  static bool CreatedLater(const Component* a, const Component* b);
  void Leave(Component& component);
  void FreeObject(Object& object);
  void ClearScene();

  std::vector<std::unique_ptr<Object>> objects_;
  std::uint64_t objectsChanged_ = 0;  // counts the times an object was made or freed
  // Objects by tag in creation order, whatever their state, each list made at the first query
  // for its tag; all are dropped once an object is made or freed or any tag is written. The
  // objective looks for the nearest dirt every frame among thousands of objects.
  struct TagList {
    std::string tag;
    std::vector<Object*> objects;
  };
  const std::vector<Object*>& ObjectsTagged(std::string_view tag) const;
  mutable std::vector<TagList> byTag_;
  mutable std::uint64_t byTagObjects_ = 0;
  mutable std::uint64_t byTagWrites_ = 0;
  // Every component in creation order, and the few that take part in each frame pass: most
  // components only hold data, and a pass touches only what it calls.
  std::vector<Component*> components_;
  std::vector<Component*> frameSteps_;
  std::vector<Component*> inputSteps_;
  std::vector<Camera*> cameras_;
  // Components enabled but not yet started, as a heap on creation order (see RunStarts).
  std::vector<Component*> startQueue_;
  std::vector<Component*> startsLater_;
  std::vector<Object*> destroyed_;
  std::vector<std::function<void()>> inputQueue_;
  std::vector<std::pair<std::string, SceneBuilder>> scenes_;
  std::string pendingScene_;
  std::string sceneName_;
  std::string sceneError_;
  std::function<bool(float)> hold_;
  std::function<void()> platformEvents_;
  std::function<void()> beforeSceneLoad_;
  bool building_ = false;
  bool loadPending_ = false;
  bool startsRunning_ = false;
  std::uint64_t startPassAt_ = 0;  // creation order of the component the start pass is at
  std::uint64_t nextCreationOrder_ = 0;
  std::uint64_t nextComponentOrder_ = 0;
  double physicsDebt_ = 0.0;

  Time time_;
  TimerQueue timers_;
  TimerQueue unscaledTimers_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<MaterialLibrary> materials_;
  std::unique_ptr<UiStack> ui_;
  Log log_;
  RandomSource random_;
  AppServices app_{log_};
  SettingsStore* settings_ = nullptr;
  Localization* localization_ = nullptr;
  AdsPackage* ads_ = nullptr;
  const AssetCatalogue* assets_ = nullptr;
};

}  // namespace ih
