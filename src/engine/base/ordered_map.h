#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A map that keeps its insertion order, for wherever the order can be observed. Look-ups are linear: it is meant for
/// tens of entries. Inserting or erasing invalidates iterators and references.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = std::pair<Key, Mapped>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, mapped] : entries) insert_or_assign(key, mapped);
  }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  template <class K>
  iterator find(const K& key) {
    return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
  }
  template <class K>
  const_iterator find(const K& key) const {
    return const_cast<OrderedMap*>(this)->find(key);
  }
  template <class K>
  bool contains(const K& key) const {
    return find(key) != end();
  }

  template <class K>
  Mapped& at(const K& key) {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("the map has no such key");
    return found->second;
  }
  template <class K>
  const Mapped& at(const K& key) const {
    return const_cast<OrderedMap*>(this)->at(key);
  }

  Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

  /// Adds the entry unless the key is present; the flag tells whether it did.
  std::pair<iterator, bool> try_emplace(const Key& key, Mapped mapped = {}) {
    if (const auto found = find(key); found != end()) return {found, false};
    _entries.emplace_back(key, std::move(mapped));
    return {end() - 1, true};
  }

  /// A key that is present keeps its place.
  void insert_or_assign(const Key& key, Mapped mapped) {
    if (const auto found = find(key); found != end()) {
      found->second = std::move(mapped);
    } else {
      _entries.emplace_back(key, std::move(mapped));
    }
  }

  std::size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    _entries.erase(found);
    return 1;
  }
  iterator erase(const_iterator position) { return _entries.erase(position); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

 private:
  std::vector<value_type> _entries;
};

}  // namespace engine
