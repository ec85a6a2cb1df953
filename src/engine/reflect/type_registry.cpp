/*
 * Looks types up by short or full name and keeps them in the order added. It stores pointers,
 * which works because `TypeOf` returns statics.
 */
#include "engine/reflect/type_registry.h"

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/base/global.h"

namespace engine {

namespace {

struct CurrentRegistry {
  const TypeRegistry* registry = nullptr;
};

}  // namespace

const TypeRegistry& TypeRegistry::Current() {
  const TypeRegistry* registry = Global<CurrentRegistry>().registry;
  if (!registry) throw InvalidOperationError("the engine has no types yet");
  return *registry;
}

// Keeps the address alone, so the registry must outlive its use through `Current`.
void TypeRegistry::SetCurrent(const TypeRegistry& registry) { Global<CurrentRegistry>().registry = &registry; }

void TypeRegistry::Add(const Type& type) {
  const auto [entry, added] = _byName.try_emplace(type.Name(), &type);
  // Adding the same type again passes here and returns below; a clash throws before anything has
  // changed.
  if (entry->second != &type) {
    throw InvalidOperationError(fmt::format("{} and {} are both called {}: give one another name in its description",
                                            entry->second->FullName(), type.FullName(), type.Name()));
  }
  if (!added) return;
  // Does nothing for a type without scopes, whose two names are equal.
  _byName.try_emplace(type.FullName(), &type);
  _types.push_back(&type);
}

const Type* TypeRegistry::Find(std::string_view name) const {
  const auto found = _byName.find(name);
  return found == _byName.end() ? nullptr : found->second;
}

}  // namespace engine
