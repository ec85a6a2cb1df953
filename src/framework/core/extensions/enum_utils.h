#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "framework/core/extensions/list_extension.h"

/// For enumerations that have a `Describe`.
namespace Corvana::Tools::Extensions::EnumUtils {

/// One value for each name, in rising order of the values read as unsigned, so negative ones come last.
template <class T>
std::vector<T> GetValues() {
  using Unsigned = std::make_unsigned_t<T>;
  std::vector<T> values;
  for (const auto& enumerator : engine::TypeOf<T>().Enumerators()) values.push_back(static_cast<T>(enumerator.value));
  std::sort(values.begin(), values.end(), [](T a, T b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
  return values;
}

/// The argument only names the type.
template <class T>
std::vector<T> GetEnumValues(T) {
  return GetValues<T>();
}

template <class T>
std::vector<T> GetValuesAsList() {
  return GetValues<T>();
}

/// Drawn from the game's shared generator.
template <class T>
T RandomElement() {
  return ListExtension::RandomElement(GetValues<T>(), &engine::Random::Shared());
}

template <class T>
T LoopElement(int index) {
  return ListExtension::LoopElement(GetValues<T>(), index);
}

constexpr bool HasFlag(int me, int flag) { return (me & flag) == flag; }

}  // namespace Corvana::Tools::Extensions::EnumUtils
