#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"

/// An action that waits on a behaviour is dropped when the behaviour is destroyed or its object deactivated, so it may
/// capture that behaviour.
namespace Harbek::Tools::Extensions::BehaviourExtensions {

inline bool IsDestroyed(engine::Ref<engine::Behaviour> mono) { return !mono; }

/// Without a delay, the action has run when this returns.
void ExecuteWithDelay(engine::Ref<engine::Behaviour> mono, float delay, std::function<void()> action,
                      bool usesRealTime = false);

/// Runs `a` once `f` holds, which is tested at once and then every frame.
void Wait(engine::Ref<engine::Behaviour> mono, std::function<bool()> f, std::function<void()> a);

/// The ordinary destruction, at the end of the frame.
inline void ForceDestroy(engine::Ref<engine::Behaviour> /*mono*/, engine::Ref<engine::SceneObject> go) {
  engine::Destroy(go);
}

/// Empty when the object has a plain transform.
inline engine::Ref<engine::RectTransform> GetRectTransform(engine::Ref<engine::Behaviour> mono) {
  return mono->GetTransform().AsRect();
}

}  // namespace Harbek::Tools::Extensions::BehaviourExtensions
