#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace engine {

/// The counterpart of each object and component of a tree that is being copied.
class CopyMap {
 public:
  using Pair = std::pair<const Object*, Object*>;

  explicit CopyMap(std::vector<Pair> pairs) : _pairs(std::move(pairs)) { std::ranges::sort(_pairs, {}, &Pair::first); }

  /// A map that copies nothing and instead notes each live object that a handle reaches, so that remapping an instance
  /// lists what its described fields refer to.
  static CopyMap Noting(std::vector<const Object*>& reached) {
    CopyMap map({});
    map._reached = &reached;
    return map;
  }

  /// Null for an object outside the tree.
  Object* CopyOf(const Object* original) const {
    if (_reached) {
      _reached->push_back(original);
      return nullptr;
    }
    const auto found = std::ranges::lower_bound(_pairs, original, {}, &Pair::first);
    return found != _pairs.end() && found->first == original ? found->second : nullptr;
  }

 private:
  std::vector<Pair> _pairs;
  std::vector<const Object*>* _reached = nullptr;
};

}  // namespace engine
