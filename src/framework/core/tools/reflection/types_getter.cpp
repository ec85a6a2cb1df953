/*
 * Each query takes the registry's list of types and keeps those that fit by ancestry, interface or
 * template. Templates are told apart by text alone: a type's full name is cut at its first "<" and
 * the rest compared. Nothing is kept between calls, so a type registered later appears in the next
 * query.
 */
#include "framework/core/tools/reflection/types_getter.h"

#include "engine/base/errors.h"
#include "engine/reflect/type_registry.h"
#include "framework/core/tools/reflection/introspection_extensions.h"

namespace Corvana::Tools::Ambit::PostProcess::TypesGetter {
namespace {

using engine::Type;

// Takes null, so callers can pass `Base()` unchecked. A type that is not made from a template has
// no definition and equals none.
bool IsMadeFrom(const Type* type, const GenericDefinition& definition) {
  return type && GenericDefinition::Of(*type) == definition;
}

/// Each once, those of bases and of other interfaces included.
void CollectInterfaces(const Type& type, Types& interfaces) {
  for (const Type::Parent& parent : type.Interfaces()) {
    const Type& interface = parent.type();
    // Besides keeping the list free of duplicates, this avoids walking again through an interface
    // that is reached by two paths.
    if (std::find(interfaces.begin(), interfaces.end(), &interface) != interfaces.end()) continue;
    interfaces.push_back(&interface);
    CollectInterfaces(interface, interfaces);
  }
  if (type.Base()) CollectInterfaces(*type.Base(), interfaces);
}

}  // namespace

std::optional<GenericDefinition> GenericDefinition::Of(const Type& type) {
  const std::string& name = type.FullName();
  if (!name.ends_with('>')) return std::nullopt;
  // The first "<" is the outermost: "Game.Map<int, List<int>>" gives "Game.Map".
  return GenericDefinition{name.substr(0, name.find('<'))};
}

Types GetAllTypes() { return engine::TypeRegistry::Current().All(); }

Types GetTypesThatImplementsInterface(const Type& type) {
  Types found = GetAllTypes();
  std::erase_if(found,
                [&](const Type* other) { return !other->IsA(type) || other->IsInterface() || other->IsAbstract(); });
  return found;
}

Types GetTypesThatImplementsGenericClass(const GenericDefinition& definition) {
  Types found = GetAllTypes();
  std::erase_if(found, [&](const Type* type) { return !IsMadeFrom(type->Base(), definition); });
  return found;
}

Types GetAllTypesImplementingOpenGenericInterface(const GenericDefinition& openGenericType) {
  Types found;
  for (const Type* type : GetAllTypes()) {
    Types interfaces;
    CollectInterfaces(*type, interfaces);
    for (const Type* interface : interfaces) {
      // The base is tested again for each interface. A type with three interfaces, one of them
      // made from the template, is listed once; if its base is made from it, three times.
      if (IsMadeFrom(type->Base(), openGenericType) || IsMadeFrom(interface, openGenericType)) found.push_back(type);
    }
  }
  return found;
}

std::string GetSimpleName(const Type& t) {
  if (IntrospectionExtensions::IsList(t)) return "List<" + GetSimpleName(*t.Element()) + ">";
  // The arguments go before the split at dots, as they may hold dots too: "Game.Pool<Game.Item>"
  // becomes "Game.Pool", then "Pool".
  const std::string scoped = GenericDefinition::Of(t).value_or(GenericDefinition{t.FullName()}).fullName;
  return std::string(engine::Split(scoped, '.').back());
}

bool IsSubclassOfRawGeneric(const Type& toCheck, const Type& generic) {
  const auto definition = GenericDefinition::Of(generic);
  if (!definition) throw engine::InvalidOperationError(generic.FullName() + " is not a generic type");
  // Starts at the type itself, so a type made from the template counts as well.
  for (const Type* type = &toCheck; type; type = type->Base()) {
    if (IsMadeFrom(type, *definition)) return true;
  }
  return false;
}

}  // namespace Corvana::Tools::Ambit::PostProcess::TypesGetter
