#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class SceneObject;
}  // namespace engine

class EnhancelScrollView;

/// Gives an `EnhancelScrollView` its curves and five cards that answer to swipes.
class EnhanceShow final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<EnhanceShow>& type);

  void Init();

 private:
  engine::Ref<EnhancelScrollView> m_enhanceScrollView;
  engine::Ref<engine::SceneObject> item;  ///< The card to copy.
};
