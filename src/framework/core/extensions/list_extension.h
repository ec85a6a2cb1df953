#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "framework/core/extensions/text_form.h"

/// The element accessors throw `std::out_of_range` for an empty list or a position outside it. Without a generator, the
/// random operations use a fresh one, so they neither follow nor disturb the game's seeded draws.
namespace Corvana::Tools::Extensions::ListExtension {

template <class T>
bool IsInRange(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

template <class T>
T RandomElement(const std::vector<T>& list, engine::Random* random = nullptr) {
  const int count = static_cast<int>(list.size());
  return list.at(random ? random->Range(0, count) : engine::Random::Fresh().Range(0, count));
}

template <class T>
T ClampElement(const std::vector<T>& list, int index) {
  return list.at(std::min<std::size_t>(std::max(index, 0), list.size() - 1));
}

template <class T>
T LoopElement(const std::vector<T>& list, int index) {
  return list.at(list.empty() ? 0 : index % std::ssize(list));
}

/// There and back again, with each end given twice at its turn: 0, 1, 2, 2, 1, 0, 0.
template <class T>
T PingPongElement(const std::vector<T>& list, int index) {
  const auto count = std::max<std::ptrdiff_t>(std::ssize(list), 1);
  return list.at(index / count % 2 == 1 ? count - 1 - index % count : index % count);
}

template <class T>
std::vector<T> GetFirstXItem(const std::vector<T>& list, int count) {
  return std::vector<T>(list.begin(), list.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list)));
}

/// One draw for each position, from the last down.
template <class List>
void Shuffle(List& list, engine::Random* random = nullptr) {
  if (!random) {
    engine::Random fresh = engine::Random::Fresh();
    return Shuffle(list, &fresh);
  }
  const auto first = std::begin(list);
  for (int k = static_cast<int>(std::size(list)); k > 1; --k)
    std::iter_swap(first + random->Range(0, k), first + k - 1);
}

template <class T>
std::vector<T> Shuffled(std::vector<T> list, engine::Random* random = nullptr) {
  Shuffle(list, random);
  return list;
}

template <class T>
std::string GetString(const std::vector<T>& list) {
  return fmt::format("[{}]:\n{}{}", list.size(), list.empty() ? "" : "\t", JoinTexts(list, ",\n\t"));
}

template <class T>
void Print(const std::vector<T>& list) {
  engine::Log::Info(GetString(list));
}

}  // namespace Corvana::Tools::Extensions::ListExtension
