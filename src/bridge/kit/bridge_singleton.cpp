#include "bridge/kit/bridge_singleton.h"

#include "engine/platform/host.h"
#include "engine/reflect/type_registry.h"

namespace Zeph::Extend::SingletonInterfaceExtend {

bool HasHost() { return engine::CurrentHost() != nullptr; }

const engine::Type* FindPlatformType(const std::string& tag, const engine::Type& base) {
  const engine::Type* type = engine::TypeRegistry::Current().Find("Zeph." + tag + (HasHost() ? "Android" : "Pc"));
  if (type && !type->IsA(base)) throw engine::InvalidCastError(type->FullName() + " is not a " + base.FullName());
  return type;
}

}  // namespace Zeph::Extend::SingletonInterfaceExtend
