#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"

namespace engine::physics {

class ColliderSet;

/// A collider while it is in the world.
struct Proxy final : TransformWatcher {
  Proxy(ColliderSet& set, Collider& collider, std::uint64_t serial)
      : set(set), collider(collider), handle(collider), serial(serial) {}

  void OnTransformStale() override;
  Volume CurrentVolume() const;

  ColliderSet& set;
  Collider& collider;
  Ref<Collider> handle;        ///< To `collider`, ready to copy into results.
  const std::uint64_t serial;  ///< Rises with every collider that enters: the order of all results.
  std::size_t index = 0;
  Volume volume;
  std::uint32_t revision = 0;  ///< Counts the changes of `volume`.
  Vec3 stepCenter{0};          ///< Where the last physics step left it.
  bool stale = false;          ///< `volume` is out of date.
  bool moved = false;          ///< Its trigger contacts are.
};

/// Whether the two colliders' masks let them bump into or trigger each other.
bool MayTouch(const Collider& a, const Collider& b);

/// Every collider in the world, oldest first. A floor has a few hundred, so a scan of one tight array beats a tree.
/// Transforms report their changes, and so a collider at rest costs nothing to keep up to date.
class ColliderSet {
 public:
  Proxy& Add(Collider& collider);
  void Remove(Proxy& proxy);

  /// Brings every volume up to date.
  void Refresh() {
    if (!_stale.empty()) RefreshStale();
  }

  /// Visits the colliders on the mask's layers that may reach into `extents`, with their own extents if `visit` takes
  /// them. `visit` must not change the scene.
  template <class Visit>
  void ForEachIn(const Extents extents, LayerMask mask, Visit visit) {
    Refresh();
    const Extents* const first = _extents.data();
    for (const Extents& candidate : _extents) {
      if (!candidate.Overlaps(extents)) continue;
      Proxy& proxy = *_proxies[&candidate - first];
      if (!mask.Contains(proxy.collider.Owner().Layer())) continue;
      if constexpr (std::is_invocable_v<Visit&, Proxy&, const Extents&>) {
        visit(proxy, candidate);
      } else {
        visit(proxy);
      }
    }
  }

  /// Those that entered or changed since the last `ForgetMoves`.
  const std::vector<Proxy*>& Moved() const { return _moved; }
  void MarkMoved(Proxy& proxy);
  void ForgetMoves();

 private:
  friend struct Proxy;

  void RefreshStale();

  std::vector<std::unique_ptr<Proxy>> _proxies;
  std::vector<Extents> _extents;  ///< Of the proxy at the same index.
  std::vector<Proxy*> _stale;
  std::vector<Proxy*> _moved;
  std::uint64_t _lastSerial = 0;
};

}  // namespace engine::physics
