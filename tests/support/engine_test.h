#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/temporary_folder.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/runtime/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

/// An engine with an empty scene, a virtual clock, a data folder of its own and the game's assets behind its own.
/// An exception that the engine catches fails the test, unless the test takes it with `TakeExceptions`.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  /// Override to add types (`setup.types.Add<T>()`, `framework::Register(setup)`), a host or device facts.
  virtual void Configure(engine::EngineSetup& /*setup*/) {}

  void SetUp() override;
  void TearDown() override;

  /// Quits and starts another engine on the same data folder.
  void Restart();
  void StopEngine() { _engine.reset(); }

  /// Frames that each cover `seconds`, up to the engine's longest frame.
  void RunFrames(int count = 1, double seconds = kFrame);
  void Wait(double seconds);

  /// Runs frames until `condition` holds, letting other threads and sockets work; false after ten real seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

  /// Writes a file, such as "rooms/a.yaml", into the test's own asset folder.
  void WriteAsset(std::string_view path, std::string_view text);

  /// Builds an object in the scene from the YAML of a template. It is named "Spawned" unless the text names it.
  engine::Ref<engine::SceneObject> Spawn(std::string_view yaml);

  /// A new object with one component.
  template <class T>
  engine::Ref<T> Make(std::string name = "Object") {
    return engine::SceneObject::Create(std::move(name))->AddComponent<T>();
  }

  /// Whether any entry so far contains `text`.
  bool Logged(std::string_view text) const;

  /// The exceptions caught since the last call, each as "path: message".
  std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

  engine::Engine& GetEngine() { return *_engine; }
  std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }

  std::shared_ptr<engine::VirtualClock> clock = std::make_shared<engine::VirtualClock>();
  std::vector<engine::LogEntry> logs;

 private:
  drive::TemporaryFolder _folder;
  std::vector<std::string> _exceptions;
  std::unique_ptr<engine::Engine> _engine;
  int _spawned = 0;
};

/// Matches a vector within a small distance of `expected`.
MATCHER_P(IsNear, expected, "") {
  *result_listener << "which is " << engine::ToJson(arg) << ", not " << engine::ToJson(expected);
  return glm::distance(arg, expected) < 1e-3f;
}
