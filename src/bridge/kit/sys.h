#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

/// Searches of the object tree.
namespace Zeph::Extend::Sys {

/// A direct child of that name, or else the first match below each child in turn; active or not.
inline engine::Ref<engine::Transform> FindChild(const engine::Transform& transform, std::string_view name) {
  for (engine::Transform* child : transform.Children()) {
    if (child->Name() == name) return child;
  }
  for (engine::Transform* child : transform.Children()) {
    if (const auto found = FindChild(*child, name)) return found;
  }
  return {};
}

/// The nearest `T` above `transform`, its own object left out.
template <class T>
engine::Ref<T> FindParent(const engine::Transform& transform) {
  return transform.Parent() ? transform.Parent()->GetComponentInParent<T>() : nullptr;
}

}  // namespace Zeph::Extend::Sys
