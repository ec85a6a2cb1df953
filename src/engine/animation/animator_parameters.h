#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/node.h"

namespace engine {

/// The name of an animator's parameter or state, hashed. A `constexpr` one costs nothing to pass.
class AnimatorId {
 public:
  constexpr AnimatorId(std::string_view name) {
    for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * kHashPrime;
  }
  constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
  AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

  friend bool operator==(AnimatorId, AnimatorId) = default;

 private:
  static constexpr std::uint64_t kHashPrime = 0x100000001b3;

  std::uint64_t _hash = 0xcbf29ce484222325;
};

namespace animation {

/// The values that code has given an animator. Nothing declares them: one that was never set is 0, and one is a trigger
/// because it was set as one.
class Parameters {
 public:
  float Get(AnimatorId id) const;
  bool IsTrigger(AnimatorId id) const;
  void Set(AnimatorId id, float value, bool isTrigger = false);

  /// Whether any value has changed since the last call.
  bool TakeChanged() { return std::exchange(_changed, false); }

 private:
  struct Entry {
    AnimatorId id;
    float value;
    bool isTrigger;
  };

  std::vector<Entry> _entries;
  bool _changed = false;
};

/// A test of parameters, such as `Moving and not Aiming or WeaponType == 1`. `and` binds tighter than `or`.
class Condition {
 public:
  /// Never holds.
  Condition() = default;
  explicit Condition(const Node& text);

  bool IsEmpty() const { return _alternatives.empty(); }
  bool Holds(const Parameters& parameters) const { return FirstHolding(parameters) != nullptr; }
  bool MentionsTrigger(const Parameters& parameters) const;

  /// Appends the set triggers by which it holds, and answers whether there are any.
  bool CollectTriggers(const Parameters& parameters, std::vector<AnimatorId>& triggers) const;

 private:
  /// Holds when the parameter lies on one of the accepted sides of `threshold`.
  struct Term {
    AnimatorId id;
    float threshold = 0;
    bool below = true, equal = false, above = true;
  };
  using Terms = std::vector<Term>;

  const Terms* FirstHolding(const Parameters& parameters) const;

  std::vector<Terms> _alternatives;
};

}  // namespace animation
}  // namespace engine
