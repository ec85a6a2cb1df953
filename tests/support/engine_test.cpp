/*
 * Runs an engine inside a test on a virtual clock, so that time passes only as frames are run.
 * `Restart` builds the engine and listens to its log, and the listener fills both the log entries
 * and the exceptions that `TearDown` checks. Assets written by a test go to a temporary folder
 * that outlives restarts.
 */
#include "support/engine_test.h"

#include <thread>

#include "engine/storage/file_store.h"

using namespace engine;

void EngineTest::SetUp() { Restart(); }

void EngineTest::TearDown() {
  StopEngine();
  EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

void EngineTest::Restart() {
  // Assigning to `_engine` below would build the new engine before destroying the old one, so the
  // old one has to go first.
  StopEngine();
  EngineSetup setup{.assetFolders = InstalledAssetFolders(),
                    .dataFolder = DataFolder(),
                    .clock = clock,
                    .printedLogLevel = LogLevel::Warning};
  // In front of the installed folders, and before `Configure`, which thus sees the complete setup.
  setup.assetFolders.insert(setup.assetFolders.begin(), _folder.Path() / "assets");
  Configure(setup);
  _engine = std::make_unique<Engine>(std::move(setup));
  Log::OnMessage().Add([this](const LogEntry& entry) {
    logs.push_back(entry);
    if (entry.level == LogLevel::Exception) _exceptions.push_back(entry.context + ": " + entry.message);
  });
}

void EngineTest::RunFrames(int count, double seconds) {
  for (int i = 0; i < count; ++i) {
    clock->Advance(seconds);
    _engine->RunFrame();
  }
}

// Rounds to whole frames: 0.1 seconds are 6 frames, and less than half a frame runs none.
void EngineTest::Wait(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition) {
  // Real time, since the virtual clock says nothing about how long other threads have had.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void EngineTest::WriteAsset(std::string_view path, std::string_view text) {
  ReplaceFile(_folder.Path() / "assets" / path, text);
}

Ref<SceneObject> EngineTest::Spawn(std::string_view yaml) {
  // The counter gives each text a path of its own, while the last part stays the same.
  const std::string path = fmt::format("spawned{}/Spawned", _spawned++);
  WriteAsset(path + ".yaml", yaml);
  const Ref<Template> original = Resources::Load<Template>(path);
  const Ref<SceneObject> copy = Instantiate(original);
  if (copy) copy->SetName(original->Root()->Name());
  return copy;
}

bool EngineTest::Logged(std::string_view text) const {
  return std::ranges::any_of(logs,
                             [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; });
}
