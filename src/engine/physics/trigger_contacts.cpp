#include "engine/physics/trigger_contacts.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::physics {
namespace {

/// A longer move in one step is a jump, such as the agent's to a new floor, and touches nothing on the way.
constexpr float kLongestStride = 1;
constexpr float kFinestSample = 0.01f;

Vec3 Stride(const Proxy& proxy) {
  const Vec3 stride = proxy.volume.center - proxy.stepCenter;
  return glm::length(stride) <= kLongestStride ? stride : Vec3(0);
}

/// Whether two that touch at neither end of the step did so in between.
bool MetOnTheWay(const Proxy& a, const Proxy& b) {
  const Vec3 stride = Stride(a) - Stride(b);
  const float spacing = std::max((a.volume.Thickness() + b.volume.Thickness()) / 2, kFinestSample);
  const int samples = static_cast<int>(std::ceil(glm::length(stride) / spacing));
  Volume earlier = a.volume;
  for (int i = 1; i < samples; ++i) {
    earlier.center -= stride / static_cast<float>(samples);
    if (Overlap(earlier, b.volume)) return true;
  }
  return false;
}

/// Destroyed, or under something destroyed: it is out of play, though it stands until the frame ends. A tree made in
/// its place, such as a floor again on a retry, would otherwise meet it there.
bool IsGoing(const Collider& collider) {
  if (collider.IsMarkedForDestruction()) return true;
  for (const Transform* above = &collider.GetTransform(); above; above = above->Parent()) {
    if (above->Owner().IsMarkedForDestruction()) return true;
  }
  return false;
}

bool IsRunning(const Ref<Collider>& collider) {
  return collider && collider->IsActiveAndEnabled() && !IsGoing(*collider);
}

void TellBehaviours(Ref<SceneObject> object, const Ref<Collider>& other, void (Behaviour::*callback)(Collider&)) {
  for (std::size_t i = 0; object && other && i < object->Components().size(); ++i) {
    Behaviour* behaviour = object->Components()[i]->AsBehaviour();
    if (behaviour && behaviour->IsActiveAndEnabled()) RunGuarded(object, [&] { (behaviour->*callback)(*other); });
  }
}

void Tell(const Ref<Collider>& collider, const Ref<Collider>& other, void (Behaviour::*callback)(Collider&)) {
  if (!collider) return;
  const Ref<SceneObject> object = collider->Owner();
  const Ref<Rigidbody> body = collider->Body();
  TellBehaviours(object, other, callback);
  if (body && object != &body->Owner()) TellBehaviours(body->Owner(), other, callback);
}

}  // namespace

void TriggerContacts::Update(ColliderSet& colliders) {
  colliders.Refresh();
  if (colliders.Moved().empty()) return;

  _found = _contacts;
  std::erase_if(_found, [](const Contact& contact) { return contact.trigger->moved || contact.solid->moved; });
  for (Proxy* proxy : colliders.Moved()) FindContactsOf(*proxy, colliders);
  std::sort(_found.begin(), _found.end());
  _found.erase(std::unique(_found.begin(), _found.end()), _found.end());

  colliders.ForgetMoves();
  // They are due an exit in the next step even if they stop here.
  for (Proxy* proxy : _passedThrough) colliders.MarkMoved(*proxy);
  _passedThrough.clear();

  _notices.clear();
  NoteMissing(_contacts, _found, &Behaviour::OnTriggerExit);
  NoteMissing(_found, _contacts, &Behaviour::OnTriggerEnter);
  _contacts.swap(_found);
  for (const Notice& notice : _notices) {
    if (!IsRunning(notice.trigger) || !IsRunning(notice.solid)) continue;
    Tell(notice.trigger, notice.solid, notice.callback);
    Tell(notice.solid, notice.trigger, notice.callback);
  }
}

void TriggerContacts::Forget(const Proxy& proxy) {
  std::erase_if(_contacts,
                [&](const Contact& contact) { return contact.trigger == &proxy || contact.solid == &proxy; });
}

void TriggerContacts::FindContactsOf(Proxy& proxy, ColliderSet& colliders) {
  const Collider& collider = proxy.collider;
  const Extents now = proxy.volume.WorldExtents();
  const Vec3 stride = Stride(proxy);
  const Extents swept{glm::min(now.min, now.min - stride), glm::max(now.max, now.max - stride)};
  colliders.ForEachIn(swept, collider.Touches(), [&](Proxy& other) {
    if (other.collider.IsTrigger() == collider.IsTrigger() || !MayTouch(collider, other.collider)) return;
    // Neither has a body, or they share one.
    if (collider.Body().Get() == other.collider.Body().Get()) return;
    const Contact contact = collider.IsTrigger() ? Contact{&proxy, &other} : Contact{&other, &proxy};
    if (Overlap(proxy.volume, other.volume)) {
      _found.push_back(contact);
    } else if (!std::binary_search(_contacts.begin(), _contacts.end(), contact) && MetOnTheWay(proxy, other)) {
      _found.push_back(contact);
      _passedThrough.push_back(&proxy);
    }
  });
}

void TriggerContacts::NoteMissing(const std::vector<Contact>& contacts, const std::vector<Contact>& from,
                                  Callback callback) {
  for (const Contact& contact : contacts) {
    if (std::binary_search(from.begin(), from.end(), contact)) continue;
    _notices.push_back({contact.trigger->collider, contact.solid->collider, callback});
  }
}

}  // namespace engine::physics
