// The window off screen on this machine's software renderer (SDL's offscreen driver, Mesa's
// llvmpipe) at 1280x720: the game scene's frame time while the player looks round the gym after
// the first steps of a new game, and the time from nothing to the menu's first frame shown.
// Targets: 99th percentile frame under 8 ms, first frame under 300 ms, peak memory under 150 MB.
//
//   ih_bench --benchmark_filter=Desktop
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "desktop/desktop_app.h"
#include "desktop/render/gl_api.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/game_scenes.h"

namespace ih {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Into the gym: a new game, the gate bought, the gym named.
constexpr const char* kIntoTheGym = R"(press NewGameBtn
frames 1
goto gate
frames 3
press BuyBtn
press BuildingPanelCloseBtn
wait 6
type GymNameField "Iron Hall"
press updateButton
press LogoButton
press LogoSaveBtn
wait 6
goto GarbagePlace0
frames 3
)";

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::unique_ptr<GameSession> StartSession() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SessionOptions options;
  options.assetsDir = DefaultAssetsDirectory();
  std::string error;
  std::unique_ptr<GameSession> session =
      GameSession::Create(std::make_unique<MemorySettingsStore>(), options, error);
  if (!session || !session->Start(kFrameTime, error)) return nullptr;
  return session;
}

std::unique_ptr<desktop::DesktopApp> OpenWindow(GameSession& session, std::string& error) {
  desktop::DesktopOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.offscreen = true;
  options.fixedFrameTime = kFrameTime;
  options.audio = false;
  options.openLinks = false;
  GameSession* s = &session;
  desktop::GameHandle game{&session.GetWorld(), &session.Ads(),
                           [s](const FrameInput& input, float seconds) { s->Step(input, seconds); }};
  return desktop::DesktopApp::Create(game, options, error);
}

void PushFinger(Uint32 type, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = 1;
  event.tfinger.x = x;
  event.tfinger.y = y;
  SDL_PushEvent(&event);
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = std::size_t(fraction * double(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

// One iteration is one frame, finished on the GPU before the clock stops.
void BM_DesktopGameSceneFrame(benchmark::State& state) {
  std::unique_ptr<GameSession> session = StartSession();
  std::string error;
  std::unique_ptr<desktop::DesktopApp> app = session ? OpenWindow(*session, error) : nullptr;
  Script script;
  ScriptError scriptError;
  if (!app || !ParseScript(kIntoTheGym, script, scriptError)) {
    state.SkipWithError(("cannot open the window off screen: " + error + scriptError.reason).c_str());
    return;
  }
  std::ostringstream quiet;
  ScriptRunner(*session, quiet, kFrameTime).Run(script);
  // A finger drags slowly across the view, so the frames look all round the gym.
  float x = 0.55f;
  PushFinger(SDL_FINGERDOWN, x, 0.5f);
  for (int i = 0; i < 10; ++i) app->RunFrame();  // the UI and the GPU's caches settle
  std::vector<double> frames;
  for (auto _ : state) {
    x = x > 0.95f ? 0.55f : x + 0.002f;
    PushFinger(SDL_FINGERMOTION, x, 0.5f);
    const auto start = std::chrono::steady_clock::now();
    app->RunFrame();
    glFinish();
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DesktopGameSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

// From nothing to the menu's first picture: the store and translations, the menu scene, SDL,
// the GL context, the UI and the renderer, and the first frame drawn and shown.
void BM_DesktopMenuFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<GameSession> session = StartSession();
    std::string error;
    std::unique_ptr<desktop::DesktopApp> app = session ? OpenWindow(*session, error) : nullptr;
    if (!app) {
      state.SkipWithError(("cannot open the window off screen: " + error).c_str());
      return;
    }
    app->RunFrame();
    glFinish();
    state.PauseTiming();
    app.reset();
    session.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DesktopMenuFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace ih
