// The window off screen on this machine's software renderer (SDL's offscreen driver, Mesa's
// llvmpipe) at 1280x720: the game scene's frame while the player looks round the gym after the
// first steps of a new game, beside a reference frame measured in the same run, and the time
// from nothing to the menu's first frame shown.
//
// The reference frame is the same frame with no camera drawn: the game's step, the same UI,
// and a cleared picture. The two alternate frame by frame, so a busy machine slows both alike
// and the ratio holds on any machine. Targets: the game frame's 99th percentile at most 4 times
// the reference's median; under 150 draw calls for the first-hour gym; peak memory under
// 150 MB; first frame under 300 ms.
//
//   ih_bench --benchmark_filter=Desktop
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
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
#include "platform/render/camera.h"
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

// Every camera of the scene on or off: off, the renderer only clears the picture.
void ShowScene(World& world, bool shown) {
  for (const auto& object : world.Objects())
    for (const auto& component : object->Components())
      if (auto* camera = dynamic_cast<Camera*>(component.get())) camera->SetEnabled(shown);
}

// The processor time of every thread of the process so far, in milliseconds: the software
// renderer's workers included, so it shows the work a frame took apart from the waiting.
double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct FrameTimes {
  std::vector<double> wall;  // milliseconds a frame
  double processor = 0.0;    // milliseconds in all
};

// A frame, finished on the GPU before the clock stops.
void TimedFrame(desktop::DesktopApp& app, FrameTimes& times) {
  const double processor = ProcessorMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  app.RunFrame();
  glFinish();
  times.wall.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  times.processor += ProcessorMilliseconds() - processor;
}

// One iteration is a game frame and a reference frame.
void BM_DesktopGameSceneFrame(benchmark::State& state, std::string scriptText) {
  std::unique_ptr<GameSession> session = StartSession();
  std::string error;
  std::unique_ptr<desktop::DesktopApp> app = session ? OpenWindow(*session, error) : nullptr;
  Script script;
  ScriptError scriptError;
  if (!app || !ParseScript(scriptText, script, scriptError)) {
    state.SkipWithError(("cannot open the window off screen: " + error + scriptError.reason).c_str());
    return;
  }
  std::ostringstream quiet;
  ScriptRunner(*session, quiet, kFrameTime).Run(script);
  // A finger drags slowly across the view, so the frames look all round the gym.
  float x = 0.55f;
  PushFinger(SDL_FINGERDOWN, x, 0.5f);
  for (int i = 0; i < 10; ++i) app->RunFrame();  // the UI and the GPU's caches settle
  World& world = session->GetWorld();
  FrameTimes game;
  FrameTimes reference;
  desktop::RenderStats scene;
  desktop::RenderStats ui;
  for (auto _ : state) {
    x = x > 0.95f ? 0.55f : x + 0.002f;
    PushFinger(SDL_FINGERMOTION, x, 0.5f);
    TimedFrame(*app, game);
    scene.drawCalls = std::max(scene.drawCalls, app->SceneStats().drawCalls);
    scene.triangles = std::max(scene.triangles, app->SceneStats().triangles);
    ui = app->UiStats();
    ShowScene(world, false);
    TimedFrame(*app, reference);
    ShowScene(world, true);
  }
  const double median = Percentile(game.wall, 0.5);
  const double p99 = Percentile(game.wall, 0.99);
  const double referenceMedian = Percentile(reference.wall, 0.5);
  const auto frames = double(game.wall.size());
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["ref_median_ms"] = referenceMedian;
  state.counters["ref_p99_ms"] = Percentile(reference.wall, 0.99);
  state.counters["median_x_ref"] = median / referenceMedian;
  state.counters["p99_x_ref"] = p99 / referenceMedian;
  state.counters["cpu_ms"] = game.processor / frames;
  state.counters["ref_cpu_ms"] = reference.processor / frames;
  state.counters["draws"] = scene.drawCalls;
  state.counters["triangles"] = double(scene.triangles);
  state.counters["ui_draws"] = ui.drawCalls;
  state.counters["peak_MB"] = PeakMegabytes();
}
// The busy gym of the screenshots: every machine bought, staff at the desk, customers walking and
// working out, read from its script so the picture and the figure show the same gym.
std::string BusyGymScript() {
  std::ifstream in(std::string(IH_ASSETS_DIR) + "/../docs/screenshots/workout.ihs");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first hour's gym, and the full gym beside it: the second's figures over the first's are
// what customers cost the window.
BENCHMARK_CAPTURE(BM_DesktopGameSceneFrame, first_hour, std::string(kIntoTheGym))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200);
BENCHMARK_CAPTURE(BM_DesktopGameSceneFrame, full_gym, BusyGymScript())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200);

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
