#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Template;
}  // namespace engine

namespace Ostrel {

/// The row of life pips over a boss or a guard of several lives. It is built once and only ever empties.
class HpBar final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<HpBar>& type);

  void Init(int hp);
  void SetLife(int hpRemaining);

 private:
  engine::Ref<engine::Template> HPTemplate;
  engine::Ref<engine::Transform> _hpContainer;  ///< Holds nothing but the pips.
};

}  // namespace Ostrel
