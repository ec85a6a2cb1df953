#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace engine {
class Template;
}  // namespace engine

namespace Ostrel {

/// The row of life pips of a boss or over a guard of several lives. Each `Init` shows it anew, full, and it only
/// empties until the next.
class HpBar final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<HpBar>& type);

  void Init(int hp);
  void SetLife(int hpRemaining);

 private:
  engine::Ref<engine::Template> HPTemplate;
  engine::Ref<engine::Transform> _hpContainer;  ///< Holds nothing but the pips.
  std::optional<float> _shortRowSpacing;        ///< As the data gives it; a long row is squeezed.
};

}  // namespace Ostrel
