#pragma once

namespace engine {

class TypeRegistry;

/// Adds the components of the interface toolkit.
void RegisterInterfaceTypes(TypeRegistry& types);

}  // namespace engine
