#pragma once

#include <type_traits>

#include "engine/base/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Button;
}  // namespace engine

/// Switches a widget's object on or off, whether the handle is to the object or to one of its components.
template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
  if constexpr (std::is_same_v<T, engine::SceneObject>) {
    widget->SetActive(shown);
  } else {
    widget->Owner().SetActive(shown);
  }
}

template <class... T>
void Show(const engine::Ref<T>&... widgets) {
  (SetShown(widgets, true), ...);
}

template <class... T>
void Hide(const engine::Ref<T>&... widgets) {
  (SetShown(widgets, false), ...);
}

/// Tweens the button's width back to normal, and shows it at the end.
void RevealAfter(engine::Ref<engine::Button> button, float seconds);
