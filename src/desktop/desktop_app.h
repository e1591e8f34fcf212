#pragma once
// The window the player plays in: every frame it turns SDL's events into the game's input and
// the UI's pointer, draws the UI (which queues the clicks), steps the game, draws the scene
// under the UI and shows the picture. It reads the game and changes it only through input and
// button clicks; the game session (src/app) owns everything else and hands the window what it
// plays through.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "desktop/render/frame/detail_governor.h"
#include "desktop/render/frame/render_stats.h"
#include "desktop/screenshot.h"
#include "desktop/ui/screen_layout.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/core/world.h"
#include "platform/input/frame_input.h"

namespace ih::desktop {

struct InputScreen;

// What the window plays: the world, the simulated ads it draws over the game, and the step that
// runs one frame of the game (the session's, which holds the game while an ad is on screen).
struct GameHandle {
  World* world = nullptr;
  SimulatedAdNetwork* ads = nullptr;
  std::function<void(const FrameInput&, float seconds)> step;
};

struct DesktopOptions {
  int width = 1280;
  int height = 720;
  bool offscreen = false;        // SDL's offscreen video driver: no display needed
  std::optional<float> density;  // the UI's pixels per device-independent pixel; none: the display's
  // Every frame lasts this long instead of the measured time, so that screenshots, tests and
  // benchmarks repeat exactly.
  std::optional<float> fixedFrameTime;
  bool audio = true;
  bool openLinks = true;  // the game's links open the browser; tests keep it shut
  // Where the textures the game paints are kept between runs; empty paints them every start.
  std::filesystem::path paintedCache;
  // The UI kept as a picture between frames (4 bytes a window pixel, for far fewer pixels drawn
  // each frame); off, it is drawn straight every frame, which benchmarks compare it with.
  bool keepUi = true;
};

class DesktopApp {
 public:
  // Opens the window, the GL context, the UI and the renderer on a started game. Returns null
  // with `error` set when any of them cannot start.
  static std::unique_ptr<DesktopApp> Create(GameHandle game, const DesktopOptions& options,
                                            std::string& error);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Plays until the window is closed or the game quits.
  void Run();
  // One frame; false once the window should close.
  bool RunFrame();
  // Draws what the game holds now, without stepping it (after a script has played).
  void Redraw();

  // The next frame drawn is kept whole in memory, read back before it is shown, for checks that
  // compare its pixels. A screenshot encodes the frame as it reads it instead (ReadFramebufferPng
  // from the present observer), holding no picture of the window's size.
  void CaptureNextFrame() { captureNext_ = true; }
  const ScreenPicture& Captured() const { return captured_; }

  glm::ivec2 WindowSize() const;
  // The frame's size in pixels, which is the window's times the screen's density.
  glm::ivec2 DrawableSize() const;
  // Where the game's UI lies in the window now (beside the banner, at the player's UI scale).
  UiGeometry UiGeometryNow() const;
  // What the last picture shown asked of the GPU: the scene's draws, and the UI's over it.
  RenderStats SceneStats() const;
  RenderStats UiStats() const;
  // Whether the last picture's UI was put from the UI kept from an earlier frame.
  bool UiFromPicture() const;
  // Called with the world just before each picture is shown (while it can still be read back),
  // for tests and screenshots.
  void SetPresentObserver(std::function<void(World&)> observer) { presentObserver_ = std::move(observer); }

 private:
  struct Parts;
  DesktopApp(GameHandle game, const DesktopOptions& options);

  float NextFrameTime();
  InputScreen Screen();
  void PollEvents(const InputScreen& screen);
  void QueueFollowUps();
  void DrawUi(float seconds, bool withPointer);
  void PresentLoadingFrame();
  void FollowAppRequests();
  void Present();
  void DrawUiOverScene(glm::ivec2 size);

  GameHandle game_;
  DesktopOptions options_;
  std::unique_ptr<Parts> parts_;
  DetailGovernor detail_;
  std::uint64_t lastCounter_ = 0;
  bool itemWasActive_ = false;
  bool quit_ = false;
  bool captureNext_ = false;
  ScreenPicture captured_;
  std::size_t urlsFollowed_ = 0;
  std::optional<int> sleepTimeout_;  // as last told to SDL
  float soundVolume_ = 1.0f;         // as last told to the audio device
  std::function<void(World&)> presentObserver_;
};

}  // namespace ih::desktop
