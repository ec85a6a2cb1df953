#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The types that frame a run: its flow, floors, pages, hacking and presentation.
void AddRunTypes(engine::TypeRegistry& types);

}  // namespace game
