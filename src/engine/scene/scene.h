#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/promise.h"
#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A loaded scene: a name and its root objects.
class Scene final : public Object {
 public:
  const std::string& Name() const override { return _name; }

  /// Its place in the list of "project.yaml"; -1 for the objects kept across scenes and for a scene that is not listed.
  int BuildIndex() const { return _buildIndex; }
  const std::vector<Transform*>& Roots() const { return _roots; }

 private:
  friend class World;

  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

  std::string _name;
  int _buildIndex;
  std::vector<Transform*> _roots;
};

enum class LoadMode { Single, Additive };

/// The scene "game" is the file "scenes/game.yaml".
namespace Scenes {

/// Loads at the start of the next frame, and resolves once the new objects have woken. `Single` first destroys every
/// object that is not kept across scenes. Broken data rejects an additive load; for a single one, which the game
/// cannot do without, it escapes from `Engine::RunFrame`.
Promise<Ref<Scene>> Load(std::string_view name, LoadMode mode = LoadMode::Single);
Promise<Ref<Scene>> Load(int buildIndex, LoadMode mode = LoadMode::Single);

/// Where new root objects go.
Ref<Scene> Active();
Ref<Scene> Find(std::string_view name);

/// The loaded scenes in order, then the one of the objects kept across scenes.
std::vector<Ref<Scene>> All();

/// Moves the roots of `source` to `destination` and drops `source`.
void Merge(Ref<Scene> source, Ref<Scene> destination);

/// How many objects the scenes hold.
int ObjectCount();

}  // namespace Scenes
}  // namespace engine
