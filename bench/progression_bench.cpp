#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "allocation_count.h"
#include "bench_engine.h"
#include "engine/storage/file_store.h"
#include "game/progression/merge/compound_controller.h"
#include "game/progression/record/global_date.h"
#include "game_fixtures.h"

namespace {

/// Should take at most 1.5 times as long as `BareReplaceOfTheSaveFile`.
void SaveTheRecord(benchmark::State& state) {
  BenchEngine bench;
  GameDataManager& record = *GameDataManager::Instance();
  record.SetPlayerData(FullRecord());
  for (auto _ : state) record.Save();
}
BENCHMARK(SaveTheRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareReplaceOfTheSaveFile(benchmark::State& state) {
  BenchEngine bench;
  const std::filesystem::path file = engine::FileStore::PathOf(GameDataManager::SaveFileName);
  const std::string bytes = SaveFormat::Encode({"0101", FullRecord()});
  for (auto _ : state) engine::ReplaceFile(file, bytes);
}
BENCHMARK(BareReplaceOfTheSaveFile)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What a save adds to the replace: the record in the file's format.
void EncodeTheRecord(benchmark::State& state) {
  const SaveData save{"0101", FullRecord()};
  for (auto _ : state) benchmark::DoNotOptimize(SaveFormat::Encode(save));
}
BENCHMARK(EncodeTheRecord)->Unit(benchmark::kMicrosecond);

/// Should take at most 0.25 ms. It includes the saves of the gold, twelve a second, and no drawing.
void HomeFrameWithTwelveTilesAndABoost(benchmark::State& state) {
  FullHome driver;
  CompoundController::Instance()->OnClickDoubleEarning();
  GlobalDate::Instance().doubleEarningTime = 100'000;
  // The slowest frame is one where the preferences' journal is written back to disk, about once a thousand gold saves.
  std::chrono::steady_clock::duration slowest{};
  double allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    driver.RunFrame();
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    allocations += static_cast<double>(AllocationCount() - before);
  }
  state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
  if (!GlobalDate::Instance().doubleEarning) state.SkipWithError("the boost was not running");
}
BENCHMARK(HomeFrameWithTwelveTilesAndABoost)->Unit(benchmark::kMillisecond);

}  // namespace
