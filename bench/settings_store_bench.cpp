// What one write of the saved state costs. The game writes a key at every cash change and every
// point gained, so the figure that matters is the slow tail: each benchmark times every write on
// its own and reports the median, the 99th and 99.9th percentiles and the slowest as counters
// (microseconds). The target for the real store is a 99th percentile under 50 us. SQLite copies
// its log into the file about once per thousand writes, with an fsync; that copy is the slowest
// write and shows in p999_us and max_us, not in p99_us.
//
// Contents:
//   1. Timing each write
//   2. A store filled like a played game
//   3. The SQLite store, synchronous NORMAL (the game's setting) and FULL
//   4. Rewriting a whole JSON file per write, for comparison
//   5. A frame's writes committed together, against the same writes committed one by one
//
// Files go to the system's temporary directory (TMPDIR); point it at the disk the game would use.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "platform/settings/sqlite_settings_store.h"

namespace {

namespace fs = std::filesystem;

// ---- 1. Timing each write -----------------------------------------------------------------------

double Percentile(std::vector<double>& sorted, double fraction) {
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[index];
}

template <typename Write>
void TimeEachWrite(benchmark::State& state, const Write& write) {
  std::vector<double> micros;
  micros.reserve(1 << 16);
  int round = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    write(round++);
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = Percentile(micros, 0.50);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["p999_us"] = Percentile(micros, 0.999);
  state.counters["max_us"] = micros.back();
}

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (fs::temp_directory_path() / "ih-settings-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// ---- 2. A store filled like a played game -------------------------------------------------------

// About sixty keys, the size of the saved state a few hours into a game.
std::vector<std::string> PlayedGameKeys() {
  std::vector<std::string> keys = {"cash",
                                   "FirstInstal",
                                   "Points",
                                   "Level",
                                   "UnlockProtenShop",
                                   "tutrialComplete",
                                   "GargbageCounter",
                                   "WCounter",
                                   "HireStaff",
                                   "EquipmentTotalBuy",
                                   "MateTotalBuy",
                                   "PaintIndex",
                                   "IspurchasedPaint",
                                   "frameCounter",
                                   "Gcounter",
                                   "Gtexture",
                                   "Logo"};
  for (int item = 0; keys.size() < 60; ++item) keys.push_back("GarbageIndex" + std::to_string(item));
  return keys;
}

void FillLikeAPlayedGame(ih::SettingsStore& store) {
  for (const std::string& key : PlayedGameKeys()) store.SetInt(key, 1);
  store.SetFloat("CustomerSpwnTimer", 20.0f);
  store.SetString("GymName", "Iron Hall");
}

// ---- 3. The SQLite store ------------------------------------------------------------------------
// Each write is one committed statement. With NORMAL the commit is in the log, and so survives any
// crash of the game, when the call returns; FULL also waits for the log to reach the platter.

std::unique_ptr<ih::SqliteSettingsStore> OpenFilled(benchmark::State& state, const BenchDir& dir) {
  const auto durability = state.range(0) ? ih::SqliteSettingsStore::Durability::Full
                                         : ih::SqliteSettingsStore::Durability::Normal;
  std::string error;
  auto store = ih::SqliteSettingsStore::Open(dir.Path(), error, durability);
  if (!store) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  FillLikeAPlayedGame(*store);
  return store;
}

void ReportWriteErrors(benchmark::State& state, const ih::SqliteSettingsStore& store) {
  if (!store.LastError().empty()) state.SkipWithError(store.LastError().c_str());
}

// Cash and points, the two keys written most, one after the other.
void BM_SqliteWriteInt(benchmark::State& state) {
  BenchDir dir;
  auto store = OpenFilled(state, dir);
  if (!store) return;
  TimeEachWrite(state, [&](int round) { store->SetInt(round % 2 ? "Points" : "cash", round); });
  ReportWriteErrors(state, *store);
}

void BM_SqliteWriteFloat(benchmark::State& state) {
  BenchDir dir;
  auto store = OpenFilled(state, dir);
  if (!store) return;
  TimeEachWrite(state,
                [&](int round) { store->SetFloat("CustomerSpwnTimer", 20.0f - 0.001f * float(round)); });
  ReportWriteErrors(state, *store);
}

BENCHMARK(BM_SqliteWriteInt)->ArgName("full")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_SqliteWriteFloat)->ArgName("full")->Arg(0)->Arg(1)->UseRealTime();

// ---- 4. Rewriting a whole JSON file per write ---------------------------------------------------
// The plain alternative: keep the state in a JSON object and, at each write, serialize all of it
// to a temporary file and rename that over the old one. There is no fsync, so like NORMAL it
// survives a crash of the game but not necessarily a power cut; unlike the store it also costs
// more with every key the game adds.

void BM_JsonRewriteInt(benchmark::State& state) {
  BenchDir dir;
  nlohmann::json saved = nlohmann::json::object();
  for (const std::string& key : PlayedGameKeys()) saved[key] = 1;
  saved["CustomerSpwnTimer"] = 20.0f;
  saved["GymName"] = "Iron Hall";
  const fs::path file = dir.Path() / "settings.json";
  const fs::path temporary = dir.Path() / "settings.json.tmp";
  bool failed = false;
  TimeEachWrite(state, [&](int round) {
    saved[round % 2 ? "Points" : "cash"] = round;
    {
      std::ofstream out(temporary, std::ios::trunc);
      out << saved.dump();
      failed |= !out.good();
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    failed |= bool(ec);
  });
  if (failed) state.SkipWithError("could not write the JSON file");
}

BENCHMARK(BM_JsonRewriteInt)->UseRealTime();

// ---- 5. A frame's writes committed together -----------------------------------------------------
// The engine commits the writes of a frame in one transaction at its end. The gate purchase's
// frame writes four keys; timed here as one batch ("batched" 1) and as four commits of their own
// (0), which is what it cost when every write was its own transaction. A frame that writes
// nothing, the common case, opens and ends a batch with nothing to commit.

void BM_SqlitePurchaseFrame(benchmark::State& state) {
  BenchDir dir;
  auto store = OpenFilled(state, dir);
  if (!store) return;
  const bool batched = state.range(1) != 0;
  TimeEachWrite(state, [&](int round) {
    if (batched) store->BeginBatch();
    store->SetInt("cash", round);
    store->SetInt("FirstInstal", 1);
    store->SetInt("Level", round);
    store->SetInt("Points", round);
    if (batched) store->EndBatch();
  });
  ReportWriteErrors(state, *store);
}

void BM_SqliteFrameWithoutWrites(benchmark::State& state) {
  BenchDir dir;
  auto store = OpenFilled(state, dir);
  if (!store) return;
  TimeEachWrite(state, [&](int) {
    store->BeginBatch();
    store->EndBatch();
  });
  ReportWriteErrors(state, *store);
}

BENCHMARK(BM_SqlitePurchaseFrame)
    ->ArgNames({"full", "batched"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseRealTime();
BENCHMARK(BM_SqliteFrameWithoutWrites)->ArgName("full")->Arg(0)->UseRealTime();

}  // namespace
