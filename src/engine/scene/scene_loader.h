#pragma once

#include <deque>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Builds scenes from their files, and keeps the loads that wait for the next frame.
class SceneLoader {
 public:
  /// A dormant object whose children are the scene's roots. Throws `DataError`.
  static SceneObject& Build(const std::string& name);
  static Scene& Activate(const std::string& name, SceneObject& contents, LoadMode mode);

  Promise<Ref<Scene>> Request(std::string name, LoadMode mode);
  void RunRequests();

  /// A load waits for the next frame, or a read-ahead lives: what the data files resolve to is still wanted.
  bool IsLoading() const { return !_pending.empty() || _readAheads > 0; }
  /// Whether a scene has replaced the others since the last call.
  bool TakeReplaced() { return std::exchange(_replaced, false); }

 private:
  friend class SceneReadAhead;

  struct Pending {
    std::string name;
    LoadMode mode;
    Promise<Ref<Scene>> loaded;
  };

  std::vector<Pending> _pending;
  int _readAheads = 0;
  bool _replaced = false;
};

/// Parses the data files that a scene's load will read, a few at a time, so that the frame that builds the scene parses
/// little. It reads only: nothing is created, and a broken file is left for the load to report.
class SceneReadAhead {
 public:
  explicit SceneReadAhead(const std::string& scene);
  SceneReadAhead(const SceneReadAhead&) = delete;
  SceneReadAhead& operator=(const SceneReadAhead&) = delete;
  ~SceneReadAhead();

  /// Parses so many files, one at least: a count, not a time, so that the same start parses the same files in each
  /// frame. False once every file is read.
  bool Step(int files);
  bool Done() const { return _waiting.empty(); }
  int FilesRead() const { return _read; }

 private:
  std::deque<std::string> _waiting;
  std::unordered_set<std::string> _seen;
  int _read = 0;
  SceneLoader& _loader;
};

}  // namespace engine
