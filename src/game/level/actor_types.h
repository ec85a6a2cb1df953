#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

/// The agent, its enemies and hazards, their paths and the camera.
void AddActorTypes(engine::TypeRegistry& types);

}  // namespace game
