#pragma once

#include "engine/assets/template.h"
#include "engine/scene/behaviour.h"

namespace Ostrel {

/// A place in a room where the floor's key may appear.
class KeySpawnPoint final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<KeySpawnPoint>& type) {
    type.Field("_collectibleKey", &KeySpawnPoint::_collectibleKey);
  }

  void Spawn() { engine::Instantiate(_collectibleKey, GetTransform()); }

 private:
  engine::Ref<engine::Template> _collectibleKey;
};

}  // namespace Ostrel
