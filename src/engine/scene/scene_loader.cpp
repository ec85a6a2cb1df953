#include "engine/scene/scene_loader.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/runtime/application.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject& SceneLoader::Build(const std::string& name) {
  const std::optional<Node> data = Resources::LoadData("scenes/" + name);
  if (!data) throw DataError(fmt::format("there is no scene \"{}\"", name));
  for (const auto& [key, value] : data->Entries()) {
    if (key != "children") value.Fail(fmt::format("a scene has children and nothing else, such as \"{}\"", key));
  }
  TreeBuilder builder(*data, name);
  builder.ReadFields();
  return builder.Root();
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
  if (std::exchange(_built, false)) Resources::DropPrepared();
  _built = !_pending.empty();
  for (const Pending& pending : std::exchange(_pending, {})) {
    try {
      pending.loaded.Resolve(Activate(pending.name, Build(pending.name), pending.mode));
      if (pending.mode == LoadMode::Single) _replaced = true;
    } catch (const DataError& error) {
      if (pending.mode == LoadMode::Single) throw;
      Log::Error(error.what());
      pending.loaded.Reject(std::current_exception());
    }
  }
}

SceneReadAhead::SceneReadAhead(const std::string& scene) : _loader(Global<SceneLoader>()) {
  ++_loader._readAheads;
  const std::string path = "scenes/" + scene;
  _seen.insert(path);
  _waiting.push_back(path);
}

SceneReadAhead::~SceneReadAhead() { --_loader._readAheads; }

bool SceneReadAhead::Step(int files) {
  for (int file = 0; file < std::max(files, 1) && !Done(); ++file) {
    if (_waiting.empty()) {
      Resources::ResolveAhead(_read[_read.size() - ++_resolved]);
      continue;
    }
    _read.push_back(std::move(_waiting.front()));
    _waiting.pop_front();
    for (std::string& named : Resources::ReadAhead(_read.back())) {
      if (_seen.insert(named).second) _waiting.push_back(std::move(named));
    }
  }
  return !Done();
}

}  // namespace engine
