#pragma once
// The kill campaign: plays the scripted game (campaign_plan.h) in a child process and kills it
// with SIGKILL at a random moment, again and again, each life reopening the data directory the
// last one left. A life is killed 0 to --max-delay-ms into its life, and every tenth life 0 to
// 30 times that, so that the steps that take some game minutes are reached too. After every
// kill it checks what the next life will find:
//   - SQLite's integrity check says "ok", and the store opens with every row readable;
//   - the store holds exactly the state at the end of a frame the run logged, the last one or
//     the one before it (whose commit the kill may have cut short): at most the frame in
//     progress is lost;
//   - the invariants of campaign_invariants.h hold for it.
// The checks run on a copy of the files, so the next life finds them exactly as the kill left
// them, with the log SQLite has to recover.

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace ih::campaign {

struct CampaignOptions {
  int kills = 100;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::uint32_t seed = 1;
  int maxDelayMs = 100;  // each life is killed after a delay drawn from 0 to this
};

struct CampaignFigures {
  int kills = 0;
  int failures = 0;
  int heldLastFrame = 0;    // the store held the last frame logged
  int heldFrameBefore = 0;  // ... the frame before it: the kill cut the last commit short
  long long framesCommitted = 0;
  int gamesStarted = 0;
  int tornLines = 0;
  std::map<std::string, int> stepsPlayed;
  // For each step passed over: how often, and the first reason given.
  std::map<std::string, std::pair<int, std::string>> stepsPassedOver;
};

// Prints a line per failure and the figures at the end; returns the figures.
CampaignFigures RunKillCampaign(const CampaignOptions& options, std::ostream& out);

void PrintFigures(const CampaignOptions& options, const CampaignFigures& figures, std::ostream& out);

}  // namespace ih::campaign
