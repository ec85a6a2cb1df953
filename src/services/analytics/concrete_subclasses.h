#pragma once

#include <vector>

#include "engine/reflect/type_registry.h"

namespace Corvana::Services::ExternalServices::Analytics {

/// Every registered type that derives from `Base` and is not abstract, in the order of registration.
template <class Base>
std::vector<const engine::Type*> ConcreteSubclassesOf() {
  const engine::Type& base = engine::TypeOf<Base>();
  std::vector<const engine::Type*> found;
  for (const engine::Type* type : engine::TypeRegistry::Current().All()) {
    if (type != &base && type->IsA(base) && !type->IsAbstract()) found.push_back(type);
  }
  return found;
}

}  // namespace Corvana::Services::ExternalServices::Analytics
