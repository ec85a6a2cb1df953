#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/errors.h"
#include "engine/math/random.h"

namespace Corvana::Tools::Extensions {

/// Picks items with chances in proportion to their weights.
template <class T>
class WeightedRandomizer {
 public:
  /// One whose weight is not above zero is never drawn, and has no bearing on the others' chances.
  struct Entry {
    double Weight;
    T Item;
  };

  WeightedRandomizer() = default;
  WeightedRandomizer(double weight, T item) { Add(weight, std::move(item)); }
  explicit WeightedRandomizer(Entry entry) { Add(std::move(entry)); }

  void Add(double weight, T item) { Add(Entry{weight, std::move(item)}); }
  void Add(Entry entry) { pool.push_back(std::move(entry)); }
  void AddRange(std::vector<Entry> entries) { pool.insert(pool.end(), entries.begin(), entries.end()); }

  auto begin() const { return pool.begin(); }
  auto end() const { return pool.end(); }

  /// Makes the weights add up to 1.
  void Normalize() {
    double sum = 0;
    for (const Entry& entry : pool) sum += entry.Weight;
    for (Entry& entry : pool) entry.Weight /= static_cast<float>(sum);
  }

  /// From the game's shared generator, unless one is given.
  T RandomElement(engine::Random* generator = nullptr) const {
    if (pool.empty()) throw engine::InvalidOperationError("Cannot call next on a empty pool !");
    double total = 0;
    for (const Entry& entry : pool) total += std::max(0.0, entry.Weight);

    double dice = (generator ? *generator : engine::Random::Shared()).NextDouble() * total;
    const Entry* picked = nullptr;
    for (const Entry& entry : pool) {
      if (!(entry.Weight > 0)) continue;
      picked = &entry;
      if (dice < entry.Weight) break;
      dice -= entry.Weight;
    }
    if (!picked) throw engine::InvalidOperationError("No item of the pool has any weight");
    return picked->Item;
  }

 private:
  std::vector<Entry> pool;
};

}  // namespace Corvana::Tools::Extensions
