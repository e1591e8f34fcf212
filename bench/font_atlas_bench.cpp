// What the UI's font atlas costs in texture memory (RGBA, as it is uploaded): the base letters,
// then with a gym name in Greek and one in Cyrillic brought in as they are shown, beside the
// reference of every alphabet the fonts have loaded at once (Latin to Latin Extended Additional,
// Greek, Cyrillic, Armenian, Georgian). Each run also times the build.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "desktop/ui/ui_fonts.h"

namespace ih::desktop {
namespace {

constexpr ImWchar kEveryAlphabet[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x0531, 0x058A, 0x10A0,
                                      0x10FF, 0x1E00, 0x1EFF, 0x1F00, 0x1FFF, 0x2013, 0x2014, 0x2018, 0x201E,
                                      0x2022, 0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC, 0};

double Megabytes(const ImFontAtlas& atlas) {
  return double(atlas.TexWidth) * double(atlas.TexHeight) * 4.0 / (1024.0 * 1024.0);
}

// The same faces and sizes as UiFonts loads, with every alphabet.
double EveryAlphabetMegabytes() {
  ImFontAtlas atlas;
  const FontFiles files;
  const auto add = [&](const std::string& path, float pixels) {
    ImFontConfig config;
    config.OversampleH = pixels < 32.0f ? 2 : 1;
    config.OversampleV = 1;
    atlas.AddFontFromFileTTF(path.c_str(), pixels, &config, kEveryAlphabet);
  };
  for (float pixels : {24.0f, 48.0f, 96.0f}) add(files.bold, pixels);
  for (float pixels : {24.0f, 48.0f}) add(files.regular, pixels);
  atlas.Build();
  return Megabytes(atlas);
}

void BM_UiFontAtlas(benchmark::State& state, std::initializer_list<const char*> names) {
  double megabytes = 0.0;
  for (auto _ : state) {
    ImFontAtlas atlas;
    UiFonts fonts;
    fonts.Load(atlas);
    for (const char* name : names) fonts.Want(name);
    if (fonts.Stale()) fonts.Reload(atlas);
    atlas.Build();
    megabytes = Megabytes(atlas);
    benchmark::DoNotOptimize(atlas.TexWidth);
  }
  const double reference = EveryAlphabetMegabytes();
  state.counters["atlas_mb"] = megabytes;
  state.counters["ref_every_alphabet_mb"] = reference;
  state.counters["atlas_x_ref"] = megabytes / reference;
}

BENCHMARK_CAPTURE(BM_UiFontAtlas, BaseLetters, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UiFontAtlas, GreekAndCyrillicNames, {"Γυμναστήριο Ηρακλής", "Спортзал Сила Воли"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ih::desktop
