#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The types of what the player keeps and sees between runs.
void AddProgressionTypes(engine::TypeRegistry& types);

}  // namespace game
