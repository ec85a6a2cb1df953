#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Label;
}  // namespace engine

/// One number of the level strip.
class MyLevelLabel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<MyLevelLabel>& type);

  void SetLevelLabel(int level);

 private:
  engine::Ref<engine::Label> _levelLabel;
  int _level = 0;
};
