// Laying out the game scene's UI once, as every drawn frame does (twice: drawing, and the
// pointer's hit test): the real "GamePlay" scene at 1280x720 under the banner. The reference is
// the bare walk over the same tree that finds the shown widgets without placing any, so the ratio
// says what placement (through the parents, with the player's UI scale and the fit to the
// parent) costs on top of merely visiting.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "desktop/ui/ui_elements.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/rect_layout.h"
#include "scenes/game_scenes.h"

namespace ih::bench {
namespace {

using desktop::GameUiGeometry;
using desktop::ScreenRect;
using desktop::UiGeometry;

struct GameScene {
  MemorySettingsStore store;
  World world;
  GameScene() {
    world.SetSettings(&store);
    RegisterGameScenes(world, DefaultAssetsDirectory());
    std::string error;
    if (!world.LoadSceneNow("GamePlay", error)) throw std::runtime_error(error);
    world.Step(FrameInput{}, 1.0f / 60.0f);
  }
};

int CountShown(const Object& object) {
  if (!object.ActiveInScene()) return 0;
  int count = object.Has<RectLayout>() ? 1 : 0;
  for (const Object* child : object.Children()) count += CountShown(*child);
  return count;
}

void BM_WalkGameUi(benchmark::State& state) {
  GameScene scene;
  for (auto _ : state) {
    int count = 0;
    for (const auto& object : scene.world.Objects())
      if (!object->Parent()) count += CountShown(*object);
    benchmark::DoNotOptimize(count);
  }
}

void BM_CollectGameUi(benchmark::State& state) {
  GameScene scene;
  const glm::vec2 window{1280, 720};
  const float userScale = float(state.range(0)) / 100.0f;
  const UiGeometry geometry = GameUiGeometry(window, ScreenRect{{0, 0}, {1280, 50}}, userScale, 48.0f);
  std::size_t widgets = 0;
  for (auto _ : state) {
    const auto elements = desktop::CollectUiElements(scene.world, geometry, 48.0f);
    widgets = elements.size();
    benchmark::DoNotOptimize(elements.data());
  }
  state.counters["widgets"] = double(widgets);
}

BENCHMARK(BM_WalkGameUi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollectGameUi)->ArgName("uiScale")->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ih::bench
