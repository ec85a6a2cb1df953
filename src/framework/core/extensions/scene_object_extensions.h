#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Corvana::Tools::Extensions {
namespace SceneObjectExtensions {

inline bool IsDestroyed(engine::Ref<engine::SceneObject> go) { return !go; }

/// The direct children, in their order.
std::vector<engine::Ref<engine::SceneObject>> GetChildren(engine::Ref<engine::SceneObject> go);

/// Sets the layer of `go` too.
void SetLayerToAllChildren(engine::Ref<engine::SceneObject> go, int layerNumber);

/// Ignores an object that is gone.
void SetActiveIfNeeded(engine::Ref<engine::SceneObject> go, bool active);

/// False for an object that is gone, hidden or not editable.
bool IsSceneObject(engine::Ref<engine::SceneObject> go);

/// Empty when the object has a plain transform.
inline engine::Ref<engine::RectTransform> GetRectTransform(engine::Ref<engine::SceneObject> go) {
  return go->GetTransform().AsRect();
}

/// The names from the root down, joined by dots.
std::string GetHierarchyName(engine::Ref<engine::Transform> t);
std::string GetHierarchyName(engine::Ref<engine::SceneObject> go);

}  // namespace SceneObjectExtensions

namespace SceneObjectUtils {

template <class T>
bool HasComponent(engine::Ref<engine::SceneObject> go) {
  return static_cast<bool>(go->GetComponent<T>());
}

template <class T>
bool HasComponent(engine::Ref<engine::Component> component) {
  return HasComponent<T>(component->Owner());
}

}  // namespace SceneObjectUtils

}  // namespace Corvana::Tools::Extensions
