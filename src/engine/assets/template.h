#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// An object tree to copy from. Its objects are in no scene and never wake, but their fields can be read. A field of
/// type `Ref<SceneObject>` or `Ref<SomeComponent>` can point into one as well: "template:rooms/lobby".
class Template final : public Asset {
 public:
  ~Template() override { DestroyImmediate(_root); }

  Ref<SceneObject> Root() const { return _root; }

 private:
  friend class Resources;

  Ref<SceneObject> _root;
};

inline Ref<SceneObject> Instantiate(const Ref<Template>& original, Ref<Transform> parent = {}) {
  return Instantiate(original->Root(), parent);
}

inline Ref<SceneObject> Instantiate(const Ref<Template>& original, Vec3 position, Quat rotation,
                                    Ref<Transform> parent = {}) {
  return Instantiate(original->Root(), position, rotation, parent);
}

}  // namespace engine
