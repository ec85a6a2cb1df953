/*
 * Keeps local position, rotation and scale as the source values and works out the world matrix,
 * rotation and version from them on demand. A local setter stores a changed value and calls
 * Invalidate, which marks the subtree stale and tells the watchers; the next read of a world value
 * runs Refresh, parents first. World-space setters convert to the parent's space and end in the
 * local ones. Links between transforms are changed by World, on behalf of SetParent and
 * SetSiblingIndex.
 */
#include "engine/scene/transform.h"

#include "engine/base/text.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Zero where the divisor is: flattening an object is a common way to hide it, and must not breed NaNs.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int i = 0; i < 3; ++i) value[i] = divisor[i] == 0 ? 0 : value[i] / divisor[i];
  return value;
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Field("localPosition", &Transform::_localPosition)
      .Field("localRotation", &Transform::_localRotation)
      .Field("localScale", &Transform::_localScale)
      .Property("Position", &Transform::Position, &Transform::SetPosition);
}

void Transform::SetLocalPosition(Vec3 position) {
  if (position == _localPosition) return;
  _localPosition = position;
  if (RectTransform* rect = AsRect()) rect->AdoptLocalPosition();
  Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == _localRotation) return;
  _localRotation = rotation;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == _localScale) return;
  _localScale = scale;
  Invalidate();
}

Vec3 Transform::WorldScale() const {
  const Mat4& matrix = LocalToWorld();
  return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  // World rotation is parent times local, so the parent's is undone from the left; for a unit
  // quaternion the conjugate is the inverse.
  SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
  const Vec3 direction = Normalized(worldPoint - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes position, rotation, then scale at each level, root first, with no matrix to invert that
  // a zero scale would make singular. With position (1, 0, 0), scale 2 and no rotation, (5, 0, 0)
  // becomes (4, 0, 0), then (2, 0, 0).
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::Invalidate() {
  // Everything below is stale already, so the walk can stop here.
  if (_stale) return;
  _stale = true;
  for (TransformWatcher* watcher : _watchers) watcher->OnTransformStale();
  for (Transform* child : _children) child->Invalidate();
}

void Transform::Refresh() const {
  const glm::mat3 turn = glm::mat3_cast(_localRotation);
  _localToWorld = Mat4(Vec4(turn[0] * _localScale.x, 0), Vec4(turn[1] * _localScale.y, 0),
                       Vec4(turn[2] * _localScale.z, 0), Vec4(_localPosition, 1));
  _worldRotation = _localRotation;
  if (_parent) {
    // Refreshes the parent if need be, so it must come before the parent's `_worldRotation` is
    // read directly.
    _localToWorld = _parent->LocalToWorld() * _localToWorld;
    _worldRotation = _parent->_worldRotation * _localRotation;
  }
  _stale = false;
  if (++_worldVersion == 0) _worldVersion = 1;
}

Transform& Transform::Root() { return _parent ? _parent->Root() : *this; }

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
  if (parent == _parent || World::IsBeingDestroyed(Owner())) return;
  if (parent && parent->IsChildOf(*this)) throw ArgumentError(fmt::format("\"{}\" cannot hang below itself", Path()));
  if (parent && World::IsBeingDestroyed(parent->Owner())) {
    throw ArgumentError(fmt::format("\"{}\" is being destroyed and takes no children", parent->Path()));
  }

  // Read before `Link`, which changes the parent that these values derive from.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  // `WorldScale` gives lengths, which lose the sign of a mirrored axis; the local scale supplies
  // it.
  const Vec3 scale = WorldScale() * glm::sign(_localScale);
  RectTransform* rect = AsRect();
  const Vec2 size = rect ? rect->Size() : Vec2(0);

  World& world = World::Current();
  world.Link(*this, parent.Get(), Owner().GetScene().Get());
  if (keep == Keep::World) {
    if (rect) rect->SetSize(size);
    SetPosition(position);
    SetRotation(rotation);
    // An axis that either parent flattens cannot be kept, and stays as it was.
    const Vec3 kept = parent ? DivideOrZero(scale, parent->WorldScale()) : scale;
    // A world scale of (4, 4, 4) under a parent scaled (2, 0, 2) gives (2, 0, 2), and Y then takes
    // the old local scale.
    SetLocalScale(glm::mix(kept, _localScale, glm::equal(kept, Vec3(0))));
  }
  world.Refresh(Owner());
}

Ref<Transform> Transform::Find(std::string_view path) const {
  Transform* found = const_cast<Transform*>(this);
  for (const std::string_view name : Split(path, '/')) {
    if (name == "..") {
      // Above a root this is null, which ends the search with a null result.
      found = found->_parent;
    } else if (name != "." && !name.empty()) {
      const auto child = std::ranges::find_if(found->_children, [name](Transform* t) { return t->Name() == name; });
      found = child == found->_children.end() ? nullptr : *child;
    }
    if (!found) break;
  }
  return found;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
  // A root that is in no scene has no sibling list, and counts as index 0.
  const auto* siblings = World::Current().SiblingsOf(*this);
  return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) { World::Current().Reorder(*this, index); }

}  // namespace engine
