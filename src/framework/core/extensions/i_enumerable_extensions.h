#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/random.h"

namespace Corvana::Tools::Extensions::IEnumerableExtensions {

/// A new list: the sequence, then `newElem`.
template <class Sequence, class T = typename Sequence::value_type>
std::vector<T> Add(const Sequence& sequence, std::type_identity_t<T> newElem) {
  std::vector<T> longer(sequence.begin(), sequence.end());
  longer.push_back(std::move(newElem));
  return longer;
}

/// Drawn from the game's shared generator; 0, without a draw, for an empty list.
template <class T>
int GetRandomIndex(const std::vector<T>& list) {
  return list.empty() ? 0 : engine::Random::Shared().Range(0, static_cast<int>(list.size()));
}

template <class T>
T GetRandomElement(const std::vector<T>& list) {
  return list.empty() ? T{} : list[GetRandomIndex(list)];
}

/// Asks `filter` from the last element down, and removes by value: of equal elements, the first goes.
template <class T, class Filter>
std::vector<T>& RemoveFilter(std::vector<T>& list, Filter filter) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (filter(list[i])) list.erase(std::find(list.begin(), list.begin() + i, list[i]));
  }
  return list;
}

/// The replacements go to the end of the list, not where the matches stood.
template <class T, class Filter>
std::vector<T>& ReplaceFilter(std::vector<T>& list, std::type_identity_t<T> newElement, Filter filter) {
  const std::size_t count = list.size();
  RemoveFilter(list, std::move(filter)).resize(count, newElement);
  return list;
}

}  // namespace Corvana::Tools::Extensions::IEnumerableExtensions
