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
#include <optional>
#include <sstream>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "desktop/desktop_app.h"
#include "desktop/render/gl_api.h"
#include "full_gym.h"
#include "platform/input/first_person_controller.h"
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

// Where both gyms are looked at from: the first garbage place, facing into the gym.
constexpr const char* kFromTheStartOfTheGym = R"(goto GarbagePlace0
frames 3
)";
constexpr float kFacing = 60.0f;  // degrees of yaw, right from +z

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

// The game frames and the reference frames of one window, and what the game frames drew.
struct WindowRun {
  FrameTimes game;
  FrameTimes reference;
  desktop::RenderStats scene;  // the most of any frame
  desktop::RenderStats ui;
  float finger = 0.55f;
};

// Plays the script into the scene and, given a facing, turns the player that way, so that runs
// of different gyms see the same view.
bool Prepare(GameSession& session, desktop::DesktopApp& app, const std::string& text,
             std::optional<float> facing, std::string& error) {
  Script script;
  ScriptError scriptError;
  if (!ParseScript(text, script, scriptError)) {
    error = scriptError.reason;
    return false;
  }
  std::ostringstream quiet;
  ScriptRunner(session, quiet, kFrameTime).Run(script);
  Object* player = facing ? session.GetWorld().Find("FPSPlayer") : nullptr;
  if (player)
    if (auto* controller = player->Get<FirstPersonController>()) {
      const float turn = (*facing - controller->Yaw()) / controller->horizontalSensitivity;
      Script face;
      if (ParseScript("look " + std::to_string(turn) + " 0\nframes 1\n", face, scriptError))
        ScriptRunner(session, quiet, kFrameTime).Run(face);
    }
  // A finger drags slowly across the view, so the frames look all round the gym.
  PushFinger(SDL_FINGERDOWN, 0.55f, 0.5f);
  for (int i = 0; i < 10; ++i) app.RunFrame();  // the UI and the GPU's caches settle
  return true;
}

// One game frame and one reference frame.
void FramePair(GameSession& session, desktop::DesktopApp& app, WindowRun& run) {
  World& world = session.GetWorld();
  run.finger = run.finger > 0.95f ? 0.55f : run.finger + 0.002f;
  PushFinger(SDL_FINGERMOTION, run.finger, 0.5f);
  TimedFrame(app, run.game);
  run.scene.drawCalls = std::max(run.scene.drawCalls, app.SceneStats().drawCalls);
  run.scene.triangles = std::max(run.scene.triangles, app.SceneStats().triangles);
  run.ui = app.UiStats();
  ShowScene(world, false);
  TimedFrame(app, run.reference);
  ShowScene(world, true);
}

void Report(benchmark::State& state, const WindowRun& run, const std::string& prefix) {
  const double median = Percentile(run.game.wall, 0.5);
  const double p99 = Percentile(run.game.wall, 0.99);
  const double referenceMedian = Percentile(run.reference.wall, 0.5);
  const auto frames = double(run.game.wall.size());
  state.counters[prefix + "median_ms"] = median;
  state.counters[prefix + "p99_ms"] = p99;
  state.counters[prefix + "ref_median_ms"] = referenceMedian;
  state.counters[prefix + "ref_p99_ms"] = Percentile(run.reference.wall, 0.99);
  state.counters[prefix + "median_x_ref"] = median / referenceMedian;
  state.counters[prefix + "p99_x_ref"] = p99 / referenceMedian;
  state.counters[prefix + "cpu_ms"] = run.game.processor / frames;
  state.counters[prefix + "ref_cpu_ms"] = run.reference.processor / frames;
  state.counters[prefix + "draws"] = run.scene.drawCalls;
  state.counters[prefix + "triangles"] = double(run.scene.triangles);
  state.counters[prefix + "ui_draws"] = run.ui.drawCalls;
}

// One iteration is a game frame and a reference frame.
void BM_DesktopGameSceneFrame(benchmark::State& state, std::string scriptText) {
  std::unique_ptr<GameSession> session = StartSession();
  std::string error;
  std::unique_ptr<desktop::DesktopApp> app = session ? OpenWindow(*session, error) : nullptr;
  if (!app || !Prepare(*session, *app, scriptText, std::nullopt, error)) {
    state.SkipWithError(("cannot open the window off screen: " + error).c_str());
    return;
  }
  WindowRun run;
  for (auto _ : state) FramePair(*session, *app, run);
  Report(state, run, "");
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

// The full gym (every place busy, the desk's queue full, dirt at its places) against the
// first-hour gym, one after the other in the same run, each with its own reference frames, from
// the same place and looking the same way. Target: the full gym's 99th percentile at most 1.5
// times the first-hour gym's.
void BM_DesktopFullGymFrame(benchmark::State& state) {
  constexpr int kPairs = 900;
  WindowRun firstHour;
  WindowRun full;
  std::string error;
  for (auto _ : state) {
    {
      std::unique_ptr<GameSession> session = StartSession();
      std::unique_ptr<desktop::DesktopApp> app = session ? OpenWindow(*session, error) : nullptr;
      if (!app || !Prepare(*session, *app, kIntoTheGym, kFacing, error)) break;
      for (int i = 0; i < kPairs; ++i) FramePair(*session, *app, firstHour);
    }
    std::unique_ptr<GameSession> session = bench::OpenGym(true, error);
    if (!session || !bench::FillGym(*session, error)) break;
    std::unique_ptr<desktop::DesktopApp> app = OpenWindow(*session, error);
    if (!app || !Prepare(*session, *app, kFromTheStartOfTheGym, kFacing, error)) break;
    for (int i = 0; i < kPairs; ++i) FramePair(*session, *app, full);
  }
  if (full.game.wall.empty()) {
    state.SkipWithError(("cannot measure the gyms: " + error).c_str());
    return;
  }
  Report(state, firstHour, "hour_");
  Report(state, full, "full_");
  state.counters["full_p99_x_hour_p99"] =
      Percentile(full.game.wall, 0.99) / Percentile(firstHour.game.wall, 0.99);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DesktopFullGymFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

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
