// Saving one number against the least that a durable write can cost. It should stay within three times that.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "bench_engine.h"
#include "framework/data/store/data_save.h"

namespace {

using Corvana::Services::CustomUserData::DataSave;

void DataSaveSet(benchmark::State& state) {
  const BenchEngine engine;
  // As many keys as a played game has.
  for (int i = 0; i < 30; ++i) DataSave::Set("counter" + std::to_string(i), i);
  int gold = 0;
  for (auto _ : state) DataSave::Set("gold", ++gold);
}

void DataSaveSetYardstick(benchmark::State& state) {
  const drive::TemporaryFolder folder;
  sqlite3* database = nullptr;
  sqlite3_stmt* write = nullptr;
  sqlite3_open((folder.Path() / "bare.db").c_str(), &database);
  sqlite3_exec(database,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
               "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO entries VALUES ('gold', ?)", -1, &write, nullptr);
  int gold = 0;
  for (auto _ : state) {
    sqlite3_bind_int(write, 1, ++gold);
    if (sqlite3_step(write) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(database));
    sqlite3_reset(write);
  }
  sqlite3_finalize(write);
  sqlite3_close(database);
}

BENCHMARK(DataSaveSet)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(DataSaveSetYardstick)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
