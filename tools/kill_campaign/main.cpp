// ih_kill_campaign: kills the game again and again and checks that nothing saved is ever lost or
// half saved. See kill_campaign.h for what is checked after each kill.
//
//   ih_kill_campaign --kills N --data-dir DIR [--seed S] [--max-delay-ms MS]
//
// Exit 0 when every kill was clean, 1 when one was not (each is printed), 2 for a bad command line.

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "kill_campaign/kill_campaign.h"
#include "scenes/game_scenes.h"

namespace {

constexpr const char* kUsage =
    "usage: ih_kill_campaign --kills N --data-dir DIR [--seed S] [--max-delay-ms MS]\n"
    "  plays the scripted game in DIR and kills it N times (1 to 1000000), each life after a random\n"
    "  delay of 0 to MS milliseconds (1 to 60000, default 100), every tenth life 0 to 30 times MS;\n"
    "  the seed (default 1) draws the delays\n";

template <typename Number>
bool ReadNumber(std::string_view text, Number low, Number high, Number& out) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return false;
  out = value;
  return true;
}

bool ParseArguments(int argc, char** argv, ih::campaign::CampaignOptions& options) {
  bool killsGiven = false;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return false;
    const std::string_view value = argv[i + 1];
    if (option == "--kills") {
      if (!ReadNumber(value, 1, 1'000'000, options.kills)) return false;
      killsGiven = true;
    } else if (option == "--data-dir") {
      options.dataDir = std::filesystem::path(value);
    } else if (option == "--seed") {
      if (!ReadNumber<std::uint32_t>(value, 0, UINT32_MAX, options.seed)) return false;
    } else if (option == "--max-delay-ms") {
      if (!ReadNumber(value, 1, 60'000, options.maxDelayMs)) return false;
    } else {
      return false;
    }
  }
  return killsGiven && !options.dataDir.empty();
}

}  // namespace

int main(int argc, char** argv) {
  ih::campaign::CampaignOptions options;
  if (!ParseArguments(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  options.assetsDir = ih::DefaultAssetsDirectory();
  const ih::campaign::CampaignFigures figures = ih::campaign::RunKillCampaign(options, std::cout);
  ih::campaign::PrintFigures(options, figures, std::cout);
  return figures.failures == 0 && figures.kills == options.kills ? 0 : 1;
}
