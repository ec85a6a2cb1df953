// Long plays of the real game: a whole building drawn frame by frame, and many buildings without drawing.
#include <benchmark/benchmark.h>

#include <fstream>

#include "drive/bot/play.h"
#include "engine/render/graphics.h"
#include "engine/runtime/system.h"
#include "engine/scene/scene.h"
#include "game_fixtures.h"

namespace {

using namespace engine;

constexpr double kLongFrame = 1.0 / 30;  ///< Seconds.

/// Keeps what each frame's work took, the drawing finished within it when there is a device.
struct FrameWatch final : System {
  void OnInput() override {
    if (!std::exchange(started, true)) return;
    const double seconds = Engine::Current().LastFrameWork();
    ++frames;
    total += seconds;
    if (seconds > kLongFrame) ++longFrames;
    if (frames == 1) first = seconds;
    if (frames > 1 && seconds > longest) {
      longest = seconds;
      longestFrame = frames;
    }
    if (frames > 1 && endedOnLoadingScreen) longestLoading = std::max(longestLoading, seconds);
  }
  void OnDraw() override {
    if (finishDrawing) Graphics::Finish();
    const Ref<Scene> active = Scenes::Active();
    endedOnLoadingScreen = active && active->BuildIndex() == 0;
  }
  void Restart() { *this = {}; }
  double Mean() const { return frames > 0 ? total / frames : 0; }

  bool finishDrawing = false;
  bool started = false;
  bool endedOnLoadingScreen = false;  ///< The last frame: the project's first scene was the active one at its end.
  int frames = 0, longFrames = 0, longestFrame = 0;
  double total = 0, first = 0, longest = 0;  ///< The longest after the first.
  double longestLoading = 0;                 ///< Of the loading screen's frames after the first: its bar's fill.
};

/// From a new player's first start: the loading screen, the tutorial and ten floors, as the window would draw them. The
/// first frame, which opens the loading screen, is counted apart: the start-up's own measure covers it.
void PlayAWholeBuildingDrawn(benchmark::State& state) {
  for (auto _ : state) {
    drive::Driver driver({}, QuietLog);
    Graphics::OpenOffscreen();
    Graphics::RehearseMaterials();
    Graphics::SetDrawing(true);
    FrameWatch& watch = Global<FrameWatch>();
    watch.finishDrawing = true;
    const drive::PlayReport report = drive::Play(driver, 10);
    driver.Wait(1);
    state.counters["floors"] = report.passed;
    state.counters["frames"] = watch.frames;
    state.counters["meanFrameMs"] = 1000 * watch.Mean();
    state.counters["firstFrameMs"] = 1000 * watch.first;
    state.counters["longestLaterFrameMs"] = 1000 * watch.longest;
    state.counters["longestFrame"] = watch.longestFrame;
    state.counters["framesOver33ms"] = watch.longFrames;
    state.counters["longestLoadingFrameMs"] = 1000 * watch.longestLoading;
  }
}
BENCHMARK(PlayAWholeBuildingDrawn)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// From the start to a second after the game scene's first frame, without drawing: the frame that leaves the loading
/// screen is the longest, for it builds the game scene. `longestLoadingFrameMs` is the longest of the frames before it,
/// which read the game scene's files ahead.
void LeaveTheLoadingScreen(benchmark::State& state) {
  for (auto _ : state) {
    drive::Driver driver({}, QuietLog);
    FrameWatch& watch = Global<FrameWatch>();
    driver.Wait(4);
    state.counters["frames"] = watch.frames;
    state.counters["firstFrameMs"] = 1000 * watch.first;
    state.counters["longestLaterFrameMs"] = 1000 * watch.longest;
    state.counters["longestFrame"] = watch.longestFrame;
    state.counters["framesOver33ms"] = watch.longFrames;
    state.counters["longestLoadingFrameMs"] = 1000 * watch.longestLoading;
  }
}
BENCHMARK(LeaveTheLoadingScreen)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Kilobytes, from the kernel's account of this process.
double ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
  return 0;
}

double SavedKb() {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FileStore::Folder()))
    if (entry.is_regular_file()) bytes += entry.file_size();
  return static_cast<double>(bytes) / 1024;
}

/// Plays 500 floors in blocks of 50, at home after each: what the first block leaves should hold to the last.
void PlayFiveHundredFloors(benchmark::State& state) {
  constexpr int kBlocks = 10, kBlock = 50;
  for (auto _ : state) {
    drive::Driver driver({}, QuietLog);
    FrameWatch& watch = Global<FrameWatch>();
    const auto sample = [&](const char* when) {
      state.counters[fmt::format("residentMb{}", when)] = ResidentKb() / 1024;
      state.counters[fmt::format("objects{}", when)] = Scenes::ObjectCount();
      state.counters[fmt::format("savedKb{}", when)] = SavedKb();
      state.counters[fmt::format("frameUs{}", when)] = 1e6 * watch.Mean();
    };
    for (int block = 1; block <= kBlocks; ++block) {
      watch.Restart();
      drive::Play(driver, kBlock);
      driver.Wait(1);
      if (block == 1) sample("First");
    }
    sample("Last");
  }
}
BENCHMARK(PlayFiveHundredFloors)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
