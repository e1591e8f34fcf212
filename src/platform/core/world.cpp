// Index: construction; objects; activation hooks; the frame; freeing; scenes.
#include "platform/core/world.h"

#include <algorithm>
#include <cassert>

#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_layer.h"

namespace ih {

World::World()
    : physics_(std::make_unique<PhysicsWorld>(*this)),
      materials_(std::make_unique<MaterialLibrary>()),
      ui_(std::make_unique<UiStack>()) {}

World::~World() {
  // Free everything while physics and the timers still exist, so nothing outlives its owner.
  for (auto& object : objects_) object->destroyed_ = true;
  for (Component* component : components_) {
    timers_.CancelOwner(*component);
    unscaledTimers_.CancelOwner(*component);
    physics_->OnComponentRemoved(*component);
  }
  components_.clear();
  objects_.clear();
}

void World::SetAssets(const AssetCatalogue* assets) {
  assets_ = assets;
  materials_->UseLooks(assets ? &assets->materials : nullptr);
}

// ---- Objects ---------------------------------------------------------------------------------

Object& World::Create(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  ++objectsChanged_;
  Object& object = *objects_.back();
  object.creationOrder_ = nextCreationOrder_++;
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
  }
  return object;
}

Object& World::MakeTemplate(std::string name) {
  Object& object = Create(std::move(name));
  object.isTemplate_ = true;
  return object;
}

void World::Destroy(Object& object) {
  if (object.destroyed_) return;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    for (Object* child : o->children_) stack.push_back(child);
  }
  destroyed_.push_back(&object);
}

void World::KeepAcrossSceneLoads(Object& object) {
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  root->survivesLoad_ = true;
}

Object* World::Find(std::string_view name) const {
  Object* found = nullptr;
  for (const auto& object : objects_) {
    if (object->destroyed_ || object->name != name) continue;
    if (!object->IsTemplate()) return object.get();
    if (!found) found = object.get();
  }
  return found;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (Object* object : ObjectsTagged(tag))
    if (!object->destroyed_ && object->ActiveInScene()) found.push_back(object);
  return found;
}

const std::vector<Object*>& World::ObjectsTagged(std::string_view tag) const {
  if (byTagObjects_ != objectsChanged_ || byTagWrites_ != ObjectTag::Writes()) {
    byTag_.clear();
    byTagObjects_ = objectsChanged_;
    byTagWrites_ = ObjectTag::Writes();
  }
  for (const TagList& list : byTag_)
    if (list.tag == tag) return list.objects;
  TagList& list = byTag_.emplace_back(TagList{std::string(tag), {}});
  for (const auto& object : objects_)
    if (object->tag == tag) list.objects.push_back(object.get());
  return list.objects;
}

void World::Build(const std::function<void(World&)>& build) {
  const std::size_t first = objects_.size();
  building_ = true;
  build(*this);
  building_ = false;
  ActivateBuilt(first);
}

bool World::BuildOrDiscard(const std::function<bool(World&)>& build) {
  if (building_) return build(*this);
  const std::size_t first = objects_.size();
  building_ = true;
  const bool built = build(*this);
  building_ = false;
  if (built) {
    ActivateBuilt(first);
    return true;
  }
  for (std::size_t i = first; i < objects_.size(); ++i) Destroy(*objects_[i]);
  FreeDestroyed();
  return false;
}

// ---- Activation hooks ------------------------------------------------------------------------

void World::OnComponentAdded(Component& component) {
  component.order_ = nextComponentOrder_++;
  component.hooks_ = component.OverriddenHooks();
  components_.push_back(&component);
  if (component.hooks_ & Component::kFrameHook) frameSteps_.push_back(&component);
  if (component.hooks_ & Component::kInputHook) inputSteps_.push_back(&component);
  physics_->OnComponentAdded(component);
  if (auto* camera = dynamic_cast<Camera*>(&component)) cameras_.push_back(camera);
  if (!building_) Enter(component);
}

void World::Enter(Component& component) {
  Object& object = component.GetObject();
  if (object.destroyed_ || !object.ActiveInScene()) return;
  if (!component.created_) {
    component.created_ = true;
    component.OnCreate();
  }
  if (component.enabled_ && !component.enableDelivered_ && object.ActiveInScene() && !object.destroyed_) {
    component.enableDelivered_ = true;
    if (!component.started_) QueueStart(component);
    component.OnEnable();
  }
}

void World::Leave(Component& component) {
  if (!component.enableDelivered_) return;
  component.enableDelivered_ = false;
  timers_.CancelAll(component, true);  // routines end when their object is hidden
  unscaledTimers_.CancelAll(component, true);
  component.OnDisable();
}

void World::OnEnabledChanged(Component& component) {
  if (building_) return;
  if (component.enabled_) {
    Enter(component);
  } else {
    Leave(component);
  }
}

void World::OnActivationChanged(Object& object) {
  if (building_) return;
  // Visit the subtree first, then deliver, so a hook that reshapes the tree cannot derail us.
  std::vector<Object*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Object* child : subtree[i]->children_) subtree.push_back(child);
  for (Object* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& component = *o->components_[i];
      if (o->ActiveInScene() && !o->destroyed_) {
        Enter(component);
      } else {
        Leave(component);
      }
    }
  }
}

void World::ActivateBuilt(std::size_t firstObject) {
  std::vector<Component*> built;
  for (std::size_t i = firstObject; i < objects_.size(); ++i)
    for (auto& component : objects_[i]->components_) built.push_back(component.get());
  for (Component* component : built) {
    Object& object = component->GetObject();
    if (!component->created_ && object.ActiveInScene() && !object.destroyed_) {
      component->created_ = true;
      component->OnCreate();
    }
  }
  for (Component* component : built) Enter(*component);
}

// ---- The frame -------------------------------------------------------------------------------

void World::Step(const FrameInput& input, float unscaledSeconds) {
  if (hold_ && hold_(unscaledSeconds)) return;  // an ad covers the game and holds its time
  // 8. When this goes, after step 7, the frame's settings writes reach the disk together, so a
  // game action is saved whole or not at all.
  const SettingsBatch saveTheFrameTogether(settings_);
  time_.Advance(unscaledSeconds);
  RunInput(input);   // 1. input, platform events and the button clicks of this frame
  RunStarts();       // 2. start steps of components that have not started
  RunPhysics();      // 3. fixed steps of scaled time: bodies, then triggers
  RunFrameSteps();   // 4. per-frame steps in creation order
  RunTimers();       // 5. due timers in due-time order
  FreeDestroyed();   // 6. free what was destroyed during the frame
  ApplySceneLoad();  // 7. a requested scene load takes effect
}

void World::QueueInput(std::function<void()> action) {
  inputQueue_.push_back(std::move(action));
}

void World::RunInput(const FrameInput& input) {
  if (platformEvents_) platformEvents_();
  std::vector<std::function<void()>> actions;
  actions.swap(inputQueue_);
  for (auto& action : actions) action();
  // By index: a handler may add components, which join the end of the list.
  for (std::size_t i = 0; i < inputSteps_.size(); ++i) {
    Component& component = *inputSteps_[i];
    if (component.enableDelivered_ && component.started_ && !component.GetObject().destroyed_)
      component.OnInput(input);
  }
}

// Orders the start queue's heap so that the earliest created component comes out first.
bool World::CreatedLater(const Component* a, const Component* b) {
  return a->order_ > b->order_;
}

void World::QueueStart(Component& component) {
  if (startsRunning_ && component.order_ <= startPassAt_) {
    startsLater_.push_back(&component);
    return;
  }
  startQueue_.push_back(&component);
  std::push_heap(startQueue_.begin(), startQueue_.end(), CreatedLater);
}

// The start pass goes through the waiting components in creation order, as a walk over every
// component would, without the walk: most frames start nothing, and a crowded gym has thousands
// of components. One enabled during the pass still starts in it when it comes later in creation
// order, and waits for the next frame when the pass has already gone by it.
void World::RunStarts() {
  if (startQueue_.empty()) return;
  startsRunning_ = true;
  while (!startQueue_.empty()) {
    std::pop_heap(startQueue_.begin(), startQueue_.end(), CreatedLater);
    Component& component = *startQueue_.back();
    startQueue_.pop_back();
    startPassAt_ = component.order_;
    if (component.started_ || !component.enableDelivered_ || component.GetObject().destroyed_) continue;
    component.started_ = true;
    component.OnStart();
  }
  startsRunning_ = false;
  startQueue_.swap(startsLater_);
  std::make_heap(startQueue_.begin(), startQueue_.end(), CreatedLater);
}

void World::RunPhysics() {
  physicsDebt_ += time_.DeltaTime();
  // A small tolerance keeps 0.02 s of float frame times from losing a step to rounding.
  while (physicsDebt_ + 1e-6 >= kFixedStep) {
    physicsDebt_ -= kFixedStep;
    physics_->Step(kFixedStep);
  }
  if (physicsDebt_ < 0.0) physicsDebt_ = 0.0;
}

void World::RunFrameSteps() {
  for (std::size_t i = 0; i < frameSteps_.size(); ++i) {
    Component& component = *frameSteps_[i];
    if (component.enableDelivered_ && component.started_ && !component.GetObject().destroyed_)
      component.OnFrame();
  }
}

void World::RunTimers() {
  const auto held = [](const Component& owner) { return !owner.GetObject().IsDestroyed(); };
  timers_.RunDue(time_.ScaledTime(), held);
  unscaledTimers_.RunDue(time_.UnscaledTime(), held);
}

// ---- Freeing ---------------------------------------------------------------------------------

void World::FreeDestroyed() {
  // Most frames destroy nothing: no pass over every object and component is needed then.
  if (destroyed_.empty()) return;
  while (!destroyed_.empty()) {
    std::vector<Object*> roots;
    roots.swap(destroyed_);
    for (Object* root : roots) FreeObject(*root);
  }
  const auto freed = [](Component* c) { return c->GetObject().destroyed_; };
  std::erase_if(components_, freed);
  std::erase_if(frameSteps_, freed);
  std::erase_if(inputSteps_, freed);
  std::erase_if(cameras_, [](Camera* c) { return c->GetObject().destroyed_; });
  if (std::erase_if(startQueue_, freed) > 0)
    std::make_heap(startQueue_.begin(), startQueue_.end(), CreatedLater);
  std::erase_if(startsLater_, freed);  // a scene loaded from a start step frees mid-pass
  if (std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; }) > 0)
    ++objectsChanged_;
}

void World::FreeObject(Object& root) {
  std::vector<Object*> subtree{&root};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Object* child : subtree[i]->children_) subtree.push_back(child);
  for (Object* o : subtree) {
    for (auto& component : o->components_) {
      if (component->enableDelivered_) {
        component->enableDelivered_ = false;
        component->OnDisable();
      }
      timers_.CancelOwner(*component);
      unscaledTimers_.CancelOwner(*component);
      physics_->OnComponentRemoved(*component);
    }
  }
  if (root.parent_ && !root.parent_->destroyed_) std::erase(root.parent_->children_, &root);
}

// ---- Scenes ----------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_.emplace_back(std::move(name), std::move(builder));
}

bool World::HasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
}

void World::LoadScene(std::string name) {
  pendingScene_ = std::move(name);
  loadPending_ = true;
}

void World::ApplySceneLoad() {
  if (!loadPending_) return;
  loadPending_ = false;
  if (beforeSceneLoad_) beforeSceneLoad_();
  std::string error;
  if (!LoadSceneNow(pendingScene_, error)) log_.Line(error);
}

void World::ClearScene() {
  for (auto& object : objects_) {
    Object* root = object.get();
    while (root->parent_) root = root->parent_;
    if (!root->survivesLoad_) Destroy(*object);
  }
  FreeDestroyed();
}

void World::CloseAll() {
  for (auto& object : objects_) object->survivesLoad_ = false;
  ClearScene();
  inputQueue_.clear();
  loadPending_ = false;
  pendingScene_.clear();
  sceneName_.clear();
  sceneError_.clear();
  // Only cancelled entries can be left in the queues now; fresh queues keep them from waiting
  // on the old clock.
  timers_ = TimerQueue();
  unscaledTimers_ = TimerQueue();
  time_ = Time();
  physicsDebt_ = 0.0;
}

bool World::LoadSceneNow(std::string_view name, std::string& error) {
  auto scene = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
  if (scene == scenes_.end()) {
    error = "no scene named \"" + std::string(name) + "\"";
    sceneError_ = error;
    return false;
  }
  SceneBuilder builder = scene->second;  // the builder may register scenes; keep our own copy
  // A load asked for between frames (the first scene, a script's `scene`) saves what its
  // creation steps write as one whole too; inside a frame it is part of the frame's batch.
  const SettingsBatch saveTheLoadTogether(settings_);
  ClearScene();
  sceneName_ = std::string(name);
  // A scene that fails its checks never runs: none of what was built gets a hook.
  const bool built = BuildOrDiscard([&](World& world) { return builder(world, error); });
  sceneError_ = built ? std::string() : error;
  return built;
}

}  // namespace ih
