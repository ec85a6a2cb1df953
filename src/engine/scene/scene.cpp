/*
 * Gives game code its calls for loading, finding, merging and counting scenes. A load is only
 * queued with the `SceneLoader`, whereas the other calls act at once on the current `World`, whose
 * loaded scenes include the one kept across loads.
 */
#include "engine/scene/scene.h"

#include "engine/runtime/application.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace engine::Scenes {
namespace {

// Each tree counts its root and then what is below: a root with two childless children gives 1 + 2
// = 3.
int CountObjects(const std::vector<Transform*>& trees) {
  int count = 0;
  for (const Transform* tree : trees) count += 1 + CountObjects(tree->Children());
  return count;
}

}  // namespace

Promise<Ref<Scene>> Load(std::string_view name, LoadMode mode) {
  return Global<SceneLoader>().Request(std::string(name), mode);
}

Promise<Ref<Scene>> Load(int buildIndex, LoadMode mode) {
  const std::vector<std::string>& listed = Application::Project().scenes;
  if (buildIndex < 0 || buildIndex >= std::ssize(listed)) {
    throw ArgumentError(fmt::format("no scene has the build index {}", buildIndex));
  }
  return Load(listed[buildIndex], mode);
}

Ref<Scene> Active() { return World::Current().ActiveScene(); }

Ref<Scene> Find(std::string_view name) {
  for (const Ref<Scene>& scene : All()) {
    if (scene->Name() == name) return scene;
  }
  return {};
}

std::vector<Ref<Scene>> All() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : World::Current().LoadedScenes()) scenes.emplace_back(*scene);
  return scenes;
}

void Merge(Ref<Scene> source, Ref<Scene> destination) {
  World& world = World::Current();
  // A count of 2 means the kept scene and one other, so merging would leave no ordinary scene.
  if (source == destination || source == &world.KeptScene() || world.LoadedScenes().size() == 2) {
    throw ArgumentError(fmt::format("the scene \"{}\" cannot be merged away", source->Name()));
  }
  // Walks a copy, since linking a root elsewhere changes the source's own list. The source is
  // removed only once it has been emptied.
  for (Transform* root : std::vector(source->Roots())) world.Link(*root, nullptr, &*destination);
  world.RemoveScene(*source);
}

int ObjectCount() {
  int count = 0;
  for (const auto& scene : World::Current().LoadedScenes()) count += CountObjects(scene->Roots());
  return count;
}

}  // namespace engine::Scenes
