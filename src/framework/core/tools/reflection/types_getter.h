#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"

/// Finds registered types by kind, in the order of their registration. Each query walks them all: not for every frame.
namespace Corvana::Tools::Ambit::PostProcess::TypesGetter {

using Types = std::vector<const engine::Type*>;

/// A class template apart from its arguments: the open form of a generic type.
struct GenericDefinition {
  /// Nothing for a type that is not made from a template.
  static std::optional<GenericDefinition> Of(const engine::Type& type);

  friend bool operator==(const GenericDefinition&, const GenericDefinition&) = default;

  std::string fullName;
};

Types GetAllTypes();

/// The concrete types that are a `type`, itself included.
Types GetTypesThatImplementsInterface(const engine::Type& type);

/// The types whose direct base is made from that template.
Types GetTypesThatImplementsGenericClass(const GenericDefinition& definition);

/// Lists a type once for each of its interfaces that is made from the template, or for all of them if its base is.
Types GetAllTypesImplementingOpenGenericInterface(const GenericDefinition& openGenericType);

/// Without scopes or template arguments; a list reads "List<Item>".
std::string GetSimpleName(const engine::Type& t);

/// Whether the type or one of its bases is made from the same template as `generic`, which must be made from one.
bool IsSubclassOfRawGeneric(const engine::Type& toCheck, const engine::Type& generic);

/// One new instance of each type, as a `T`. Throws for a type without a default constructor.
template <class T>
std::vector<std::unique_ptr<T>> CreateEach(const Types& types) {
  std::vector<std::unique_ptr<T>> instances;
  for (const engine::Type* type : types) instances.push_back(type->CreateAs<T>());
  return instances;
}

template <class T>
Types GetTypesThatImplementsInterface() {
  return GetTypesThatImplementsInterface(engine::TypeOf<T>());
}

template <class T>
Types GetTypesThatInheritFrom() {
  return GetTypesThatImplementsInterface<T>();
}

template <class T>
std::vector<std::unique_ptr<T>> GetClassesThatImplementsInterface() {
  return CreateEach<T>(GetTypesThatImplementsInterface<T>());
}

template <class T>
std::vector<std::unique_ptr<T>> GetClassesThatInheritFrom() {
  return GetClassesThatImplementsInterface<T>();
}

/// Always empty, since a type is never a template's open form: pass a `GenericDefinition` instead.
template <class T>
Types GetTypesThatImplementsGenericClass() {
  return GetTypesThatImplementsGenericClass({engine::TypeOf<T>().FullName()});
}

template <class T>
std::vector<std::unique_ptr<T>> GetClassesThatImplementsGenericClass() {
  return CreateEach<T>(GetTypesThatImplementsGenericClass<T>());
}

}  // namespace Corvana::Tools::Ambit::PostProcess::TypesGetter
