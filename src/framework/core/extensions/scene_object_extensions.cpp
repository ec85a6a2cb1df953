/*
 * Helpers that walk or query the scene hierarchy; layers and names are handled by recursion, down
 * to the leaves or up to the root.
 */
#include "framework/core/extensions/scene_object_extensions.h"

namespace Corvana::Tools::Extensions::SceneObjectExtensions {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

std::vector<Ref<SceneObject>> GetChildren(Ref<SceneObject> go) {
  // The list is separate from the hierarchy, so a caller can reparent children while looping over
  // it.
  std::vector<Ref<SceneObject>> children;
  for (const Transform* child : go->GetTransform().Children()) children.emplace_back(child->Owner());
  return children;
}

void SetLayerToAllChildren(Ref<SceneObject> go, int layerNumber) {
  go->SetLayer(layerNumber);
  // The recursion reaches every descendant, whether active or not.
  for (const Transform* child : go->GetTransform().Children()) SetLayerToAllChildren(child->Owner(), layerNumber);
}

void SetActiveIfNeeded(Ref<SceneObject> go, bool active) {
  if (go && go->ActiveSelf() != active) go->SetActive(active);
}

bool IsSceneObject(Ref<SceneObject> go) {
  return go && go->HideFlags() != SceneObject::kNotEditable && go->HideFlags() != SceneObject::kHideAndDoNotSave;
}

std::string GetHierarchyName(Ref<Transform> t) {
  // The parent's path is built first: Button under Panel under Canvas gives "Canvas.Panel.Button".
  return t->Parent() ? GetHierarchyName(t->Parent()) + "." + t->Name() : t->Name();
}

std::string GetHierarchyName(Ref<SceneObject> go) { return GetHierarchyName(go->GetTransform()); }

}  // namespace Corvana::Tools::Extensions::SceneObjectExtensions
