/*
 * Builds scenes from data files, either in one go when a queued load runs or in small steps before
 * it. A `SceneReadAhead` parses and resolves the files, then drives `BuildAhead` on the shared
 * loader; `RunRequests` finishes that tree if the name matches, or else builds anew, and activates
 * the result. The read-aheads raise and lower the loader's `_readAheads` and `_resolving`, which
 * decide how long an unused tree and the resolved data are kept.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <limits>
#include <new>

#include "engine/assets/resources.h"
#include "engine/runtime/application.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

Node SceneData(const std::string& name) {
  std::optional<Node> data = Resources::LoadData("scenes/" + name);
  if (!data) throw DataError(fmt::format("there is no scene \"{}\"", name));
  for (const auto& [key, value] : data->Entries()) {
    if (key != "children") value.Fail(fmt::format("a scene has children and nothing else, such as \"{}\"", key));
  }
  return *std::move(data);
}

}  // namespace

SceneObject& SceneLoader::Build(const std::string& name) {
  try {
    const DataLoad load(name);
    TreeBuilder builder(SceneData(name), name);
    builder.ReadFields();
    return builder.Root();
  } catch (const std::bad_alloc&) {
    // Turned into a `DataError` so that `RunRequests` handles a scene too large for memory like
    // one with broken data.
    throw DataError(fmt::format("scenes/{}.yaml: there is not enough memory to build it", name));
  }
}

bool SceneLoader::BuildAhead(const std::string& name, int pieces) {
  try {
    // Another scene's tree is dropped and the budget starts afresh. For the same scene both carry
    // on, so the steps together count as one build.
    if (!_ahead || _aheadName != name) {
      LetGoOfAhead();
      _aheadBudget = DataBudget();
    }
    const DataLoad load(name, &_aheadBudget);
    if (!_ahead) {
      _ahead = std::make_unique<TreeBuilder>(SceneData(name), name, TreeBuilder::InSteps{});
      _aheadName = name;
    }
    return _ahead->Step(pieces);
  } catch (const DataError&) {
  } catch (const std::bad_alloc&) {
  }
  // The load that follows builds the scene again, and reports the fault.
  _ahead.reset();
  return false;
}

Scene& SceneLoader::Activate(const std::string& name, SceneObject& contents, LoadMode mode) {
  const std::vector<std::string>& listed = Application::Project().scenes;
  const auto found = std::ranges::find(listed, name);
  const int buildIndex = found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
  return World::Current().AddScene(name, buildIndex, contents, mode);
}

Promise<Ref<Scene>> SceneLoader::Request(std::string name, LoadMode mode) {
  return _pending.emplace_back(Pending{std::move(name), mode, {}}).loaded;
}

void SceneLoader::RunRequests() {
  // `_built` still tells of the previous call here: what was prepared outlives the call that built
  // the scenes and is dropped by the next.
  if (std::exchange(_built, false)) Resources::DropPrepared();
  _built = !_pending.empty();
  // The queue is emptied before the loop, so a request made while a scene wakes joins the new
  // queue and waits for the next call.
  for (const Pending& pending : std::exchange(_pending, {})) {
    try {
      SceneObject* contents = nullptr;
      if (_ahead && _aheadName == pending.name) {
        // Taken out of the member first, so that a failure in a remaining step leaves no half-used
        // tree behind.
        const std::unique_ptr<TreeBuilder> ahead = std::move(_ahead);
        const DataLoad load(pending.name, &_aheadBudget);
        // `Step` answers true while work is left, so this finishes whatever the read-ahead did not
        // get to.
        while (ahead->Step(std::numeric_limits<int>::max())) {
        }
        contents = &ahead->Root();
      }
      pending.loaded.Resolve(Activate(pending.name, contents ? *contents : Build(pending.name), pending.mode));
      if (pending.mode == LoadMode::Single) _replaced = true;
    } catch (const DataError& error) {
      // Only an additive load that fails lets the loop go on to the next request.
      if (pending.mode == LoadMode::Single) throw;
      Log::Error(error.what());
      pending.loaded.Reject(std::current_exception());
    }
  }
  // Built ahead for a load that did not come.
  if (_built && _readAheads == 0) LetGoOfAhead();
}

void SceneLoader::LetGoOfAhead() {
  // A finished tree has to be destroyed explicitly; an unfinished one is left to its builder.
  if (_ahead && _ahead->Finished()) DestroyImmediate(RefBase(&_ahead->Root()));
  _ahead.reset();
}

SceneReadAhead::SceneReadAhead(const std::string& scene) : _scene(scene), _loader(Global<SceneLoader>()) {
  ++_loader._readAheads;
  ++_loader._resolving;
  const std::string path = "scenes/" + scene;
  _seen.insert(path);
  _waiting.push_back(path);
}

SceneReadAhead::~SceneReadAhead() {
  --_loader._readAheads;
  // `Step` has already lowered `_resolving` if it set `_built`, so each read-ahead lowers it
  // exactly once.
  if (!_built) --_loader._resolving;
}

bool SceneReadAhead::Step(int files, int pieces) {
  if (Resolved()) {
    if (!_built && !_loader.BuildAhead(_scene, pieces)) {
      _built = true;
      // What the files resolve to is no longer needed for this scene.
      --_loader._resolving;
    }
    return !Done();
  }
  // Parsing goes first, since `_waiting` must be empty before a file is resolved. `Resolved` ends
  // the loop in time to keep the index below in range.
  for (int file = 0; file < std::max(files, 1) && !Resolved(); ++file) {
    if (_waiting.empty()) {
      // With three files read, `_resolved` becomes 1, 2 and 3, which picks the indices 2, 1 and 0.
      Resources::ResolveAhead(_read[_read.size() - ++_resolved], _budget);
      continue;
    }
    _read.push_back(std::move(_waiting.front()));
    _waiting.pop_front();
    for (std::string& named : Resources::ReadAhead(_read.back(), _lookedUp)) {
      // A path seen before is not queued again, so files that name each other do not keep this
      // going.
      if (_seen.insert(named).second) _waiting.push_back(std::move(named));
    }
  }
  // True even if the last file has just been resolved, because the scene itself is still to be
  // built.
  return true;
}

}  // namespace engine
