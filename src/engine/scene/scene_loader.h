#pragma once

#include <deque>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Builds scenes from their files, and keeps the loads that wait for the next frame. What was prepared ahead for a
/// scene and not loaded by the end of the frame that built it is let go.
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
  bool _built = false;  ///< In the last frame.
  int _readAheads = 0;
  bool _replaced = false;
};

/// Reads the data files that a scene's load will read, a few at a time, so that the frame that builds the scene parses
/// and merges little: first it parses each file, following the paths that it names, then it resolves them, the last
/// found first, so that a file's bases are resolved before it. The pictures that they name are prepared meanwhile on a
/// worker thread. Nothing is created, and a broken file is left for the load to report.
class SceneReadAhead {
 public:
  explicit SceneReadAhead(const std::string& scene);
  SceneReadAhead(const SceneReadAhead&) = delete;
  SceneReadAhead& operator=(const SceneReadAhead&) = delete;
  ~SceneReadAhead();

  /// Parses or resolves so many files, one at least: a count, not a time, so that the same start reads the same files
  /// in each frame. False once every file is read and resolved.
  bool Step(int files);
  bool Done() const { return _waiting.empty() && _resolved == _read.size(); }
  int FilesRead() const { return static_cast<int>(_read.size()); }

 private:
  std::deque<std::string> _waiting;
  std::unordered_set<std::string> _seen;
  std::vector<std::string> _read;  ///< In the order found.
  std::size_t _resolved = 0;       ///< From the back of `_read`.
  SceneLoader& _loader;
};

}  // namespace engine
