#pragma once

#include "framework/core/extensions/list_extension.h"

/// For any container with an index. The accessors give the element type's default for an empty one.
namespace Corvana::Tools::Extensions::ArrayExtension {

template <class Array, class T = typename Array::value_type>
T First(const Array& array) {
  return array.empty() ? T{} : array.front();
}

template <class Array, class T = typename Array::value_type>
T Last(const Array& array) {
  return array.empty() ? T{} : array.back();
}

/// Drawn from the game's shared generator.
template <class Array, class T = typename Array::value_type>
T Random(const Array& array) {
  return array.empty() ? T{} : array[engine::Random::Shared().Range(0, static_cast<int>(array.size()))];
}

/// -1 when there is none.
template <class Array>
int IndexOf(const Array& array, const typename Array::value_type& elt) {
  const auto found = std::find(array.begin(), array.end(), elt);
  return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

/// With a fresh generator.
template <class Array>
void Shuffle(Array& array) {
  ListExtension::Shuffle(array);
}

template <class Array>
Array Shuffled(Array array) {
  ListExtension::Shuffle(array);
  return array;
}

template <class Array>
std::string Stringified(const Array& array, bool isInline) {
  if (isInline) return fmt::format("[{}]: {}", array.size(), JoinTexts(array, ", "));
  return fmt::format("[{}]: \n[\n{}\n]", array.size(), JoinTexts(array, ",\n\t"));
}

template <class Array>
void Print(const Array& array, bool isInline) {
  engine::Log::Info(Stringified(array, isInline));
}

}  // namespace Corvana::Tools::Extensions::ArrayExtension
