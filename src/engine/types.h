#pragma once

namespace engine {

class TypeRegistry;

/// Adds the engine's own components and assets.
void RegisterTypes(TypeRegistry& types);

/// Teaches `Resources` the kinds of file that are not YAML.
void RegisterLoaders();

}  // namespace engine
