#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/reflect/data_budget.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_builder.h"

namespace engine {

/// Builds scenes from their files, and keeps the loads that wait for the next frame. What was prepared ahead for a
/// scene and not loaded by the end of the frame that built it is let go, and so is a scene built ahead that the first
/// requests after its read-ahead's end do not load.
class SceneLoader {
 public:
  /// A dormant object whose children are the scene's roots. Throws `DataError`.
  static SceneObject& Build(const std::string& name);
  static Scene& Activate(const std::string& name, SceneObject& contents, LoadMode mode);

  Promise<Ref<Scene>> Request(std::string name, LoadMode mode);
  void RunRequests();

  /// A load waits for the next frame, or a read-ahead lives that has not built its scene yet: what the data files
  /// resolve to is still wanted.
  bool IsLoading() const { return !_pending.empty() || _resolving > 0; }
  /// Whether a scene has replaced the others since the last call.
  bool TakeReplaced() { return std::exchange(_replaced, false); }

 private:
  friend class SceneReadAhead;

  struct Pending {
    std::string name;
    LoadMode mode;
    Promise<Ref<Scene>> loaded;
  };

  /// Builds the scene ahead of its load, so many pieces: false once it is built, or has failed, to be built again by
  /// the load so that the load reports the fault.
  bool BuildAhead(const std::string& name, int pieces);
  void LetGoOfAhead();

  std::vector<Pending> _pending;
  bool _built = false;  ///< In the last frame.
  int _readAheads = 0;
  int _resolving = 0;  ///< Read-aheads that have not built their scenes yet.
  std::string _aheadName;
  std::unique_ptr<TreeBuilder> _ahead;  ///< Of the scene `_aheadName`, dormant, whole or partly built.
  DataBudget _aheadBudget;              ///< Of the build of `_ahead`, over all its steps.
  bool _replaced = false;
};

/// Reads the data files that a scene's load will read, a few at a time, so that the frame that loads the scene only
/// wakes it: first it parses each file, following the paths that it names, then it resolves them, the last found first,
/// so that a file's bases are resolved before it. The pictures that they name are prepared meanwhile on a worker
/// thread. Then it builds the scene's objects, dormant, a few at a time, with the assets that they load; the scene's
/// load wakes them, after building what is left, so that what it makes and the order of it are the same however far the
/// read-ahead got. A broken file is left for the load to report.
class SceneReadAhead {
 public:
  explicit SceneReadAhead(const std::string& scene);
  SceneReadAhead(const SceneReadAhead&) = delete;
  SceneReadAhead& operator=(const SceneReadAhead&) = delete;
  ~SceneReadAhead();

  /// Parses or resolves so many files, one at least, or once they are all resolved, makes so many of the scene's
  /// objects or reads so many of their components: counts, not a time, so that the same start does the same in each
  /// frame. False once the scene is built.
  bool Step(int files, int pieces);
  bool Done() const { return Resolved() && _built; }
  int FilesRead() const { return static_cast<int>(_read.size()); }

 private:
  bool Resolved() const { return _waiting.empty() && _resolved == _read.size(); }

  std::string _scene;
  std::deque<std::string> _waiting;
  std::unordered_set<std::string> _seen;      ///< Paths read or waiting.
  std::unordered_set<std::string> _lookedUp;  ///< Names that the files hold.
  std::vector<std::string> _read;             ///< In the order found.
  std::size_t _resolved = 0;                  ///< From the back of `_read`.
  /// Of resolving the files, all of them one load, which shares what it makes.
  DataBudget _budget{DataBudget::Holds::Made};
  bool _built = false;  ///< Or given up.
  SceneLoader& _loader;
};

}  // namespace engine
