#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/errors.h"
#include "engine/math/random.h"

namespace Corvana::Tools::Extensions {

/// A shuffle bag: it hands out every item once before it refills, and each refill leaves out the item that ended the
/// cycle before, so that none comes twice in a row.
template <class T>
class Shuffler {
 public:
  struct End {};

  /// Draws as it goes, to the end of the current cycle.
  class Iterator {
   public:
    explicit Iterator(Shuffler& bag) : _bag(&bag) { ++*this; }

    const T& operator*() const { return *_item; }
    void operator++() { _item = _bag->pool.empty() ? std::nullopt : std::optional(_bag->GetNext()); }
    bool operator==(End) const { return !_item; }

   private:
    Shuffler* _bag;
    std::optional<T> _item;
  };

  explicit Shuffler(engine::Random generator = engine::Random::Fresh()) : random(generator) {}
  explicit Shuffler(std::vector<T> items, engine::Random generator = engine::Random::Fresh())
      : allItems(std::move(items)), random(generator) {}

  /// With the bag's own generator, unless one is given.
  T GetNext(engine::Random* generator = nullptr) {
    RefillIfEmpty();
    if (pool.empty()) throw engine::InvalidOperationError("List of elements is empty !");
    const auto drawn = pool.begin() + (generator ? *generator : random).Range(0, static_cast<int>(pool.size()));
    T item = std::move(*drawn);
    pool.erase(drawn);
    if (pool.empty()) last = item;
    return item;
  }

  Iterator begin() {
    RefillIfEmpty();
    return Iterator(*this);
  }
  End end() const { return {}; }

  const std::vector<T>& GetAllPossibleValues() const { return allItems; }

  /// New items are drawn from the next refill on.
  void Add(T item) { allItems.push_back(std::move(item)); }
  void AddRange(std::vector<T> items) { allItems.insert(allItems.end(), items.begin(), items.end()); }

 private:
  void RefillIfEmpty() {
    if (!pool.empty()) return;
    pool = allItems;
    if (pool.size() <= 1 || !last) return;
    if (const auto repeat = std::find(pool.begin(), pool.end(), *last); repeat != pool.end()) pool.erase(repeat);
    last.reset();
  }

  std::vector<T> allItems;
  std::vector<T> pool;  ///< What is left of the current cycle.
  std::optional<T> last;
  engine::Random random;
};

}  // namespace Corvana::Tools::Extensions
