// Index: the parts; creation; the frame; drawing; what the game asks of the platform.
#include "desktop/desktop_app.h"

#include <SDL.h>

#include "desktop/audio/audio_watcher.h"
#include "desktop/audio/sdl_audio.h"
#include "desktop/gl_window.h"
#include "desktop/imgui_layer.h"
#include "desktop/input/input_mapper.h"
#include "desktop/render/frame/scene_scale.h"
#include "desktop/render/gl/gl_api.h"
#include "desktop/render/scene_renderer.h"
#include "desktop/ui/screen_layout.h"
#include "desktop/ui/screen_sprite.h"
#include "desktop/ui/ui_cache.h"
#include "desktop/ui/ui_renderer.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/input/action_buttons.h"
#ifdef __EMSCRIPTEN__
#include "desktop/web/browser_page.h"
#endif

namespace ih::desktop {

namespace {
constexpr float kFirstFrameTime = 1.0f / 60.0f;
// The image drawn with this look is the on-screen stick a thumb pushes.
constexpr std::string_view kJoystickLook = "joystick";
#ifdef __EMSCRIPTEN__
constexpr bool kGlesContext = true;  // WebGL 2
#else
constexpr bool kGlesContext = false;
#endif
}  // namespace

// ---- The parts -------------------------------------------------------------------------------

// Declared in the order they start; they stop in reverse, so every GL user goes before the
// context and the window.
struct DesktopApp::Parts {
  std::unique_ptr<GlWindow> window;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<ImGuiLayer> imgui;
  std::unique_ptr<UiCache> uiCache;  // null where the GL cannot keep the UI: it is drawn each frame
  UiRenderer ui;
  InputMapper input;
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<AudioWatcher> sounds;
  Ref<Object> joystick;
};

// ---- Creation --------------------------------------------------------------------------------

DesktopApp::DesktopApp(GameHandle game, const DesktopOptions& options)
    : game_(std::move(game)), options_(options), parts_(std::make_unique<Parts>()) {}

DesktopApp::~DesktopApp() {
  if (game_.world) game_.world->SetBeforeSceneLoad({});
}

std::unique_ptr<DesktopApp> DesktopApp::Create(GameHandle game, const DesktopOptions& options,
                                               std::string& error) {
  std::unique_ptr<DesktopApp> app(new DesktopApp(std::move(game), options));
  Parts& parts = *app->parts_;
  WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.offscreen = options.offscreen;
  parts.window = GlWindow::Create(window, error);
  if (!parts.window) return nullptr;
  parts.scene = std::make_unique<SceneRenderer>();
  if (!parts.scene->Init(kGlesContext, error, options.paintedCache)) {
    error = "the renderer cannot start: " + error;
    return nullptr;
  }
  parts.imgui = std::make_unique<ImGuiLayer>(parts.window->Handle(), parts.window->Context());
  if (options.keepUi) {
    parts.uiCache = std::make_unique<UiCache>();
    if (std::string ignored; !parts.uiCache->Init(kGlesContext, ignored)) parts.uiCache.reset();
  }
  // A scene load replaces the scene within the frame that asked for it; the frame as it stands
  // then (a new game's loading panel) is shown first.
  app->game_.world->SetBeforeSceneLoad([raw = app.get()] { raw->PresentLoadingFrame(); });
  parts.ui.Init(options.density.value_or(parts.window->Density()));
  parts.audio = options.audio ? SdlAudio::Open() : nullptr;
  if (parts.audio) parts.sounds = std::make_unique<AudioWatcher>(*parts.audio);
  return app;
}

glm::ivec2 DesktopApp::WindowSize() const {
  return parts_->window->Size();
}

glm::ivec2 DesktopApp::DrawableSize() const {
  return parts_->window->DrawableSize();
}

UiGeometry DesktopApp::UiGeometryNow() const {
  return parts_->ui.Geometry(*game_.world, *game_.ads, WindowSize());
}

RenderStats DesktopApp::SceneStats() const {
  return parts_->scene->Stats();
}

RenderStats DesktopApp::UiStats() const {
  return parts_->imgui->Stats();
}

// ---- The frame -------------------------------------------------------------------------------

void DesktopApp::Run() {
  while (RunFrame()) {
  }
}

bool DesktopApp::RunFrame() {
#ifdef __EMSCRIPTEN__
  web::BeginFrame(parts_->window->Handle());
#endif
  const float seconds = NextFrameTime();
  // Scripted frames take what time they take; only a player's frames say whether they keep up.
  if (!options_.fixedFrameTime) detail_.Frame(seconds);
  const InputScreen screen = Screen();
  PollEvents(screen);                                             // SDL's events: input and text
  const FrameInput input = parts_->input.TakeFrameInput(screen);  // the stick, the look, keys
  DrawUi(seconds, true);       // ImGui's frame: the UI, which queues the clicks it takes
  QueueFollowUps();            // escape's click and the click sound
  game_.step(input, seconds);  // the game's frame; the engine caps the frame time
  if (parts_->sounds) parts_->sounds->Update(*game_.world);
  FollowAppRequests();
  Present();  // the scene, the UI over it, shown
  return !quit_;
}

float DesktopApp::NextFrameTime() {
  if (options_.fixedFrameTime) return *options_.fixedFrameTime;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const float seconds = lastCounter_ == 0
                            ? kFirstFrameTime
                            : float(double(now - lastCounter_) / double(SDL_GetPerformanceFrequency()));
  lastCounter_ = now;
  return seconds;
}

InputScreen DesktopApp::Screen() {
  World& world = *game_.world;
  InputScreen screen;
  const glm::vec2 window = WindowSize();
  screen.window = window;
  screen.typing = parts_->imgui->Typing();
  // An ad on screen covers the stick with everything else.
  if (!game_.ads->IsShowing()) {
    if (!parts_->joystick) parts_->joystick = Ref<Object>(FindShownWithLook(world, kJoystickLook));
    Object* stick = parts_->joystick.Get();
    if (stick && stick->ActiveInScene())
      screen.press.joystick = LayoutRect(*stick, parts_->ui.Geometry(world, *game_.ads, window));
  }
  screen.press.coversUi = [this, &world, window](glm::vec2 point) {
    return parts_->ui.Covers(world, *game_.ads, point, window);
  };
  return screen;
}

void DesktopApp::PollEvents(const InputScreen& screen) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quit_ = true;
    parts_->imgui->Handle(event);
    parts_->input.Handle(event, screen);
  }
}

void DesktopApp::QueueFollowUps() {
  World& world = *game_.world;
  ImGuiLayer& imgui = *parts_->imgui;
  bool pressed = imgui.ItemActive() && !itemWasActive_;
  itemWasActive_ = imgui.ItemActive();
  const AssetCatalogue* assets = world.Assets();
  // Keys reach the game as the actions the input map binds them to; the scene says which
  // button each action presses.
  for (const std::string& key : parts_->input.TakePressedKeys())
    if (assets)
      for (const std::string& action : assets->ActionsOfKey(key))
        pressed = PressAction(world, action) || pressed;
  if (pressed && parts_->audio && assets)
    if (const SoundClip* click = assets->FindSound(assets->buttonPressSound))
      parts_->audio->Play(assets->buttonPressSound, *click, 1.0f, false);
}

// ---- Drawing ---------------------------------------------------------------------------------

void DesktopApp::DrawUi(float seconds, bool withPointer) {
  const UiPointer pointer = withPointer ? parts_->input.TakeUiPointer() : UiPointer{};
  // Letters of another alphabet that the last frame showed for the first time.
  if (parts_->ui.FontsStale()) {
    parts_->imgui->ReloadFonts([&](ImFontAtlas& atlas) { parts_->ui.ReloadFonts(atlas); });
    if (parts_->uiCache) parts_->uiCache->Forget();
  }
  parts_->imgui->BeginFrame(pointer, seconds);
  parts_->ui.Draw(*game_.world, *game_.ads, WindowSize());
  parts_->imgui->EndFrame();
  parts_->imgui->FollowTextInput();
}

void DesktopApp::PresentLoadingFrame() {
  DrawUi(0.0f, false);
  Present();
}

void DesktopApp::Redraw() {
  // ImGui sizes some windows in their first frame and shows them from the second.
  const float seconds = options_.fixedFrameTime.value_or(kFirstFrameTime);
  DrawUi(seconds, false);
  DrawUi(seconds, false);
  Present();
}

void DesktopApp::Present() {
  // The renderer clears the whole frame itself, to the sky or to its no-camera colour.
  const glm::ivec2 size = parts_->window->DrawableSize();
  const SceneDetail detail = game_.world->App().GetSceneDetail();
  const float scale = SceneScale(detail, size) * (detail == SceneDetail::Automatic ? detail_.Share() : 1.0f);
  parts_->scene->Render(*game_.world, size.x, size.y, scale, UiRenderer::SceneDim(*game_.world));
  DrawUiOverScene(size);
  if (captureNext_) {
    captured_ = ReadFramebuffer(size.x, size.y);
    captureNext_ = false;
  }
  if (presentObserver_) presentObserver_(*game_.world);
  parts_->window->Swap();
}

void DesktopApp::DrawUiOverScene(glm::ivec2 size) {
  ImGuiLayer& imgui = *parts_->imgui;
  ImDrawData* built = imgui.Built();
  if (parts_->uiCache && built)
    parts_->uiCache->Draw(*built, size, [&imgui] { imgui.Render(); });
  else
    imgui.Render();
}

bool DesktopApp::UiFromPicture() const {
  return parts_->uiCache && parts_->uiCache->LastFromPicture();
}

// ---- What the game asks of the platform ------------------------------------------------------

void DesktopApp::FollowAppRequests() {
  AppServices& app = game_.world->App();
  if (app.QuitRequested()) quit_ = true;
  const std::vector<std::string>& urls = app.OpenedUrls();
  for (; urlsFollowed_ < urls.size(); ++urlsFollowed_)
    if (options_.openLinks) SDL_OpenURL(urls[urlsFollowed_].c_str());
  if (app.SoundVolume() != soundVolume_) {
    soundVolume_ = app.SoundVolume();
    if (parts_->audio) parts_->audio->SetMasterVolume(soundVolume_);
  }
  if (app.SleepTimeout() != sleepTimeout_) {
    sleepTimeout_ = app.SleepTimeout();
    if (*sleepTimeout_ == AppServices::kNeverSleep) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
  }
}

}  // namespace ih::desktop
