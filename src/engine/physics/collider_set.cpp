/*
 * Holds a proxy for each collider and updates volumes lazily: a change only queues the proxy, and
 * the next refresh recomputes it and lists it as moved. Proxies and extents are parallel arrays in
 * order of entry, tied together by the proxy's index.
 */
#include "engine/physics/collider_set.h"

namespace engine::physics {

void Proxy::OnTransformStale() {
  if (!std::exchange(stale, true)) set._stale.push_back(this);
}

Volume Proxy::CurrentVolume() const {
  const Transform& transform = collider.GetTransform();
  Volume current = collider.ShapeAt(transform.WorldScale());
  current.center = transform.TransformPoint(collider._center);
  current.axes = glm::mat3_cast(transform.Rotation()) * current.axes;
  return current;
}

bool MayTouch(const Collider& a, const Collider& b) {
  return a.Touches().Contains(b.Owner().Layer()) && b.Touches().Contains(a.Owner().Layer());
}

Proxy& ColliderSet::Add(Collider& collider) {
  Proxy& proxy = *_proxies.emplace_back(std::make_unique<Proxy>(*this, collider, ++_lastSerial));
  proxy.index = _extents.size();
  _extents.emplace_back();
  collider.GetTransform().AddWatcher(proxy);
  proxy.OnTransformStale();
  return proxy;
}

void ColliderSet::Remove(Proxy& proxy) {
  proxy.collider.GetTransform().RemoveWatcher(proxy);
  // Both lists hold plain pointers, so the proxy must leave them before it is destroyed below.
  if (proxy.stale) std::erase(_stale, &proxy);
  if (proxy.moved) std::erase(_moved, &proxy);
  const std::size_t index = proxy.index;
  _extents.erase(_extents.begin() + index);
  _proxies.erase(_proxies.begin() + index);
  // Later proxies slide down by one: after removing index 1 of four, those at 2 and 3 become 1 and
  // 2.
  for (std::size_t i = index; i < _proxies.size(); ++i) _proxies[i]->index = i;
}

void ColliderSet::MarkMoved(Proxy& proxy) {
  if (!std::exchange(proxy.moved, true)) _moved.push_back(&proxy);
}

void ColliderSet::ForgetMoves() {
  for (Proxy* proxy : _moved) {
    proxy->moved = false;
    proxy->stepCenter = proxy->volume.center;
  }
  _moved.clear();
}

void ColliderSet::RefreshStale() {
  for (Proxy* proxy : _stale) {
    proxy->stale = false;
    proxy->volume = proxy->CurrentVolume();
    // On its first refresh a collider takes its present centre as the step's start, or it would
    // seem to have travelled from the origin.
    if (proxy->revision++ == 0) proxy->stepCenter = proxy->volume.center;
    _extents[proxy->index] = proxy->volume.WorldExtents();
    MarkMoved(*proxy);
  }
  _stale.clear();
}

}  // namespace engine::physics
