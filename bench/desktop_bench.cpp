// The window off screen on this machine's software renderer (SDL's offscreen driver, Mesa's
// llvmpipe): the game scene's frame while the player looks round the gym, beside a reference
// frame and a clear-and-swap frame measured in the same run, at 1280x720 and at a phone's
// 2400x1080; the time from nothing to the menu's first frame shown, and from New game to the
// first game frame. Pin the software renderer's threads so runs compare (LP_NUM_THREADS=4).
//
// The reference frame is the same frame with no camera drawn: the game's step, the same UI,
// and a cleared picture. The two alternate frame by frame, so a busy machine slows both alike
// and the ratio holds on any machine. Targets: the game frame's 99th percentile at most 4 times
// the reference's median; under 150 draw calls for the first-hour gym; peak memory under
// 150 MB; first frame under 300 ms.
//
//   LP_NUM_THREADS=4 ih_bench --benchmark_filter=Desktop
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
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
#include "desktop/render/gl/gl_api.h"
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

std::unique_ptr<desktop::DesktopApp> OpenWindow(GameSession& session, std::string& error, int width = kWidth,
                                                int height = kHeight,
                                                const std::filesystem::path& painted = {},
                                                bool keepUi = true) {
  desktop::DesktopOptions options;
  options.keepUi = keepUi;
  options.paintedCache = painted;
  options.width = width;
  options.height = height;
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

// Times `frame`, which finishes its work on the GPU before it returns.
template <typename Frame>
void Timed(FrameTimes& times, Frame frame) {
  const double processor = ProcessorMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  frame();
  times.wall.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  times.processor += ProcessorMilliseconds() - processor;
}

// A frame, finished on the GPU before the clock stops.
void TimedFrame(desktop::DesktopApp& app, FrameTimes& times) {
  Timed(times, [&app] {
    app.RunFrame();
    glFinish();
  });
}

// The game frames and the reference frames of one window, and what the game frames drew.
struct WindowRun {
  FrameTimes game;
  FrameTimes reference;
  desktop::RenderStats scene;  // the most of any frame
  desktop::RenderStats ui;
  int uiKept = 0;  // game frames whose UI was put from the picture kept of an earlier one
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
// One game frame, the finger a little further across the view.
void GameFrame(desktop::DesktopApp& app, WindowRun& run) {
  run.finger = run.finger > 0.95f ? 0.55f : run.finger + 0.002f;
  PushFinger(SDL_FINGERMOTION, run.finger, 0.5f);
  TimedFrame(app, run.game);
  run.uiKept += app.UiFromPicture() ? 1 : 0;
}

void FramePair(GameSession& session, desktop::DesktopApp& app, WindowRun& run) {
  World& world = session.GetWorld();
  GameFrame(app, run);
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

// Where the starts below keep their painted textures: nowhere, or a folder of this run that the
// first start fills (it is filled here, before the clock runs, by painting every surface once).
std::filesystem::path PaintedFolder(bool kept) {
  if (!kept) return {};
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ih-bench-painted";
  std::unique_ptr<GameSession> session = StartSession();
  std::string error;
  if (session) {
    std::unique_ptr<desktop::DesktopApp> app = OpenWindow(*session, error, kWidth, kHeight, folder);
    Script script;
    ScriptError scriptError;
    std::ostringstream quiet;
    if (app && ParseScript("press NewGameBtn\nframes 2\n", script, scriptError)) {
      ScriptRunner(*session, quiet, kFrameTime).Run(script);
      app->RunFrame();
    }
  }
  return folder;
}

// ---- The window at a size ---------------------------------------------------------------------

// A frame of nothing but a cleared picture shown: the floor the GL stack itself costs at this
// size, which every other frame's figure is divided by.
void ClearAndSwapFrame(int width, int height, FrameTimes& times) {
  Timed(times, [width, height] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    glFinish();
  });
}

// One view of a gym: its frames, each followed by a reference frame and a clear-and-swap frame,
// so that a busy machine slows all three alike.
struct ViewRun {
  WindowRun frames;
  FrameTimes clear;
  desktop::RenderStats uiMost;
};

void MeasureView(GameSession& session, desktop::DesktopApp& app, int frames, ViewRun& view) {
  const glm::ivec2 size = app.WindowSize();
  for (int i = 0; i < frames; ++i) {
    FramePair(session, app, view.frames);
    view.uiMost.drawCalls = std::max(view.uiMost.drawCalls, view.frames.ui.drawCalls);
    view.uiMost.triangles = std::max(view.uiMost.triangles, view.frames.ui.triangles);
    ClearAndSwapFrame(size.x, size.y, view.clear);
  }
}

void ReportView(benchmark::State& state, const ViewRun& view, const std::string& prefix) {
  const std::vector<double>& game = view.frames.game.wall;
  const double median = Percentile(game, 0.5);
  const double p99 = Percentile(game, 0.99);
  const double clear = Percentile(view.clear.wall, 0.5);
  const double reference = Percentile(view.frames.reference.wall, 0.5);
  state.counters[prefix + "median_ms"] = median;
  state.counters[prefix + "p99_ms"] = p99;
  state.counters[prefix + "cpu_ms"] = view.frames.game.processor / double(game.size());
  state.counters[prefix + "median_x_clear"] = median / clear;
  state.counters[prefix + "median_x_ref"] = median / reference;
  state.counters[prefix + "draws"] = view.frames.scene.drawCalls;
  state.counters[prefix + "triangles"] = double(view.frames.scene.triangles);
  state.counters[prefix + "ui_draws"] = view.uiMost.drawCalls;
  state.counters[prefix + "ui_triangles"] = double(view.uiMost.triangles);
  state.counters[prefix + "ui_kept"] = double(view.frames.uiKept) / double(game.size());
}

// Every clear-and-swap frame and every reference frame of the run, over all its views.
void ReportFloors(benchmark::State& state, const std::vector<const ViewRun*>& views) {
  FrameTimes clear;
  FrameTimes reference;
  for (const ViewRun* view : views) {
    clear.wall.insert(clear.wall.end(), view->clear.wall.begin(), view->clear.wall.end());
    reference.wall.insert(reference.wall.end(), view->frames.reference.wall.begin(),
                          view->frames.reference.wall.end());
  }
  state.counters["clear_median_ms"] = Percentile(clear.wall, 0.5);
  state.counters["clear_p99_ms"] = Percentile(clear.wall, 0.99);
  state.counters["ref_median_ms"] = Percentile(reference.wall, 0.5);
  state.counters["ref_p99_ms"] = Percentile(reference.wall, 0.99);
}

// The membership panel over the full gym, as a player at the desk sees it, or not.
void ShowMembershipPanel(GameSession& session, bool shown) {
  if (Object* panel = session.GetWorld().Find("MemberShipPanel")) panel->SetActive(shown);
}

// The window at the size of its two arguments: the first-hour gym (`hour_`), the full gym (every
// place busy, the desk's queue full, dirt at its places) without a panel (`full_`) and with the
// membership panel open over it (`panel_`), all from the same place looking the same way. Each
// frame of a view is followed by a reference frame (the same frame with no camera drawn) and a
// clear-and-swap frame, so every figure is also a ratio to floors measured in the same run.
// Targets at 2400x1080: `full_` at most 1.5 times its 1280x720 figure and at most 8 times
// `clear_`; `panel_` at most 1.2 times `full_`.
void BM_DesktopFrameAtSize(benchmark::State& state) {
  constexpr int kFrames = 300;
  const auto width = int(state.range(0));
  const auto height = int(state.range(1));
  ViewRun hour;
  ViewRun full;
  ViewRun panel;
  std::string error;
  for (auto _ : state) {
    {
      std::unique_ptr<GameSession> session = StartSession();
      std::unique_ptr<desktop::DesktopApp> app =
          session ? OpenWindow(*session, error, width, height) : nullptr;
      if (!app || !Prepare(*session, *app, kIntoTheGym, kFacing, error)) break;
      MeasureView(*session, *app, kFrames, hour);
    }
    std::unique_ptr<GameSession> session = bench::OpenGym(true, error);
    if (!session || !bench::FillGym(*session, error)) break;
    std::unique_ptr<desktop::DesktopApp> app = OpenWindow(*session, error, width, height);
    if (!app || !Prepare(*session, *app, kFromTheStartOfTheGym, kFacing, error)) break;
    ShowMembershipPanel(*session, false);
    MeasureView(*session, *app, kFrames, full);
    ShowMembershipPanel(*session, true);
    MeasureView(*session, *app, kFrames, panel);
  }
  if (panel.frames.game.wall.empty()) {
    state.SkipWithError(("cannot measure the gyms: " + error).c_str());
    return;
  }
  ReportView(state, hour, "hour_");
  ReportView(state, full, "full_");
  ReportView(state, panel, "panel_");
  ReportFloors(state, {&hour, &full, &panel});
  state.counters["panel_median_x_full"] =
      Percentile(panel.frames.game.wall, 0.5) / Percentile(full.frames.game.wall, 0.5);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DesktopFrameAtSize)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One player's game at the size of its first two arguments, alone in its process: the full gym
// played in one window for 600 frames, a finger turning the view, the membership panel open for
// the last 200; the third argument 1 keeps the UI as a picture, 0 draws it straight, for what
// the picture costs and saves. A player's game opens one window and one game and keeps them; the
// benchmark above opens two of each in turn, so its `peak_MB` holds what the first left behind.
// Run each one alone for its peak (`--benchmark_filter=DesktopPlayAtSize/2400/1080/1`).
void BM_DesktopPlayAtSize(benchmark::State& state) {
  const auto width = int(state.range(0));
  const auto height = int(state.range(1));
  const bool keepUi = state.range(2) != 0;
  WindowRun run;
  std::string error;
  for (auto _ : state) {
    std::unique_ptr<GameSession> session = bench::OpenGym(true, error);
    if (!session || !bench::FillGym(*session, error)) break;
    std::unique_ptr<desktop::DesktopApp> app = OpenWindow(*session, error, width, height, {}, keepUi);
    if (!app || !Prepare(*session, *app, kFromTheStartOfTheGym, kFacing, error)) break;
    for (int frame = 0; frame < 600; ++frame) {
      if (frame == 400) ShowMembershipPanel(*session, true);
      GameFrame(*app, run);
    }
  }
  if (run.game.wall.empty()) {
    state.SkipWithError(("cannot play the gym: " + error).c_str());
    return;
  }
  state.counters["median_ms"] = Percentile(run.game.wall, 0.5);
  state.counters["p99_ms"] = Percentile(run.game.wall, 0.99);
  state.counters["ui_kept"] = double(run.uiKept) / double(run.game.wall.size());
  state.counters["peak_MB"] = PeakMegabytes();
}
// The sizes the layout test knows: phones, a desktop's, a tablet's and two smaller windows.
void PlaySizes(benchmark::internal::Benchmark* benchmark) {
  constexpr std::pair<int, int> kSizes[] = {{640, 360},   {800, 480},   {960, 540},   {1280, 720},
                                            {1334, 750},  {1600, 720},  {1920, 1080}, {2340, 1080},
                                            {2400, 1080}, {2048, 1536}, {480, 270},   {320, 240}};
  for (const auto& [width, height] : kSizes)
    for (const int keepUi : {1, 0}) benchmark->Args({width, height, keepUi});
}
BENCHMARK(BM_DesktopPlayAtSize)->Apply(PlaySizes)->Unit(benchmark::kMillisecond)->Iterations(1);

// From the menu's New game to the first game frame shown: the press, the loading frame, the
// game scene's load and start, and its first frame drawn.
void BM_DesktopNewGameFirstFrame(benchmark::State& state) {
  const std::filesystem::path painted = PaintedFolder(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<GameSession> session = StartSession();
    std::string error;
    std::unique_ptr<desktop::DesktopApp> app =
        session ? OpenWindow(*session, error, kWidth, kHeight, painted) : nullptr;
    Script script;
    ScriptError scriptError;
    if (!app || !ParseScript("press NewGameBtn\n", script, scriptError)) {
      state.SkipWithError(("cannot open the window off screen: " + error).c_str());
      return;
    }
    app->RunFrame();
    glFinish();
    std::ostringstream quiet;
    state.ResumeTiming();
    ScriptRunner(*session, quiet, kFrameTime).Run(script);
    while (session->GetWorld().SceneName() != "GamePlay" && app->RunFrame()) {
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
// Argument 1: the painted textures kept on disk from an earlier start, as a player's second
// start finds them; 0: painted anew.
BENCHMARK(BM_DesktopNewGameFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// From nothing to the menu's first picture: the store and translations, the menu scene, SDL,
// the GL context, the UI and the renderer, and the first frame drawn and shown.
void BM_DesktopMenuFirstFrame(benchmark::State& state) {
  const std::filesystem::path painted = PaintedFolder(state.range(0) != 0);
  for (auto _ : state) {
    std::unique_ptr<GameSession> session = StartSession();
    std::string error;
    std::unique_ptr<desktop::DesktopApp> app =
        session ? OpenWindow(*session, error, kWidth, kHeight, painted) : nullptr;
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
BENCHMARK(BM_DesktopMenuFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace ih
