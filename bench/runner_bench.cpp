// The headless runner on long scripts: checking a long script, and playing the real game scene
// for a minute of frames the way a scenario does.
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/game_scenes.h"

namespace ih {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

std::string LongScript(int repeats) {
  std::string text;
  for (int i = 0; i < repeats; ++i) {
    text += "press PauseBtn  # open the pause panel\n";
    text += "expect text CashText = \"4000\"\n";
    text += "set gymName text \"Iron \\\"Hall\\\" " + std::to_string(i) + "\"\n";
    text += "wait 0.5\n";
  }
  return text;
}

void BM_ParseLongScript(benchmark::State& state) {
  const std::string text = LongScript(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Script script;
    ScriptError error;
    benchmark::DoNotOptimize(ParseScript(text, script, error));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLongScript)->Arg(1000)->Arg(10000);

// One minute of the game scene at 60 frames a second, entered through the menu's New game.
void BM_PlayGameMinute(benchmark::State& state) {
  SessionOptions options;
  options.assetsDir = DefaultAssetsDirectory();
  std::string error;
  auto session = GameSession::Create(std::make_unique<MemorySettingsStore>(), options, error);
  Script enter;
  ScriptError scriptError;
  if (!session || !session->Start(kFrameTime, error) ||
      !ParseScript("press NewGameBtn\nframes 1\nexpect scene GamePlay\n", enter, scriptError)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::ostringstream out;
  ScriptRunner runner(*session, out, kFrameTime);
  if (runner.Run(enter).exitCode != kExitPassed) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  Script minute;
  ParseScript("wait 60\n", minute, scriptError);
  for (auto _ : state) {
    benchmark::DoNotOptimize(runner.Run(minute).exitCode);
  }
  state.SetItemsProcessed(state.iterations() * 3600);  // frames
}
BENCHMARK(BM_PlayGameMinute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ih
