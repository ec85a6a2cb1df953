#pragma once

#include <vector>

#include "engine/physics/collider_set.h"

namespace engine::physics {

/// Knows which solid colliders are inside which triggers, and tells the behaviours when that changes.
class TriggerContacts {
 public:
  /// Tests what has moved since the last call, and then raises the exits and the entries, each oldest trigger first.
  void Update(ColliderSet& colliders);

  void Forget(const Proxy& proxy);

 private:
  struct Contact {
    Proxy* trigger;
    Proxy* solid;

    bool operator==(const Contact&) const = default;
    bool operator<(const Contact& other) const {
      return std::pair(trigger->serial, solid->serial) < std::pair(other.trigger->serial, other.solid->serial);
    }
  };

  using Callback = void (Behaviour::*)(Collider&);

  /// Holds handles, since a callback may destroy what a later one is about.
  struct Notice {
    Ref<Collider> trigger;
    Ref<Collider> solid;
    Callback callback;
  };

  void FindContactsOf(Proxy& proxy, ColliderSet& colliders);
  void NoteMissing(const std::vector<Contact>& contacts, const std::vector<Contact>& from, Callback callback);

  std::vector<Contact> _contacts;  ///< Sorted.

  // Scratch space of `Update`, kept for its capacity.
  std::vector<Contact> _found;
  std::vector<Proxy*> _passedThrough;
  std::vector<Notice> _notices;
};

}  // namespace engine::physics
