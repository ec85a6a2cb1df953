#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

/// What stays as it is when a transform gets another parent.
enum class Keep { World, Local };

/// Hears when a transform's world pose changes: once, until that pose has been read again.
class TransformWatcher {
 public:
  /// Must only take note, and leave the scene as it is.
  virtual void OnTransformStale() = 0;

 protected:
  ~TransformWatcher() = default;
};

/// An object's place in space and in the tree. World values are worked out when they are asked for.
class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const { return LocalToWorld(), _worldRotation; }
  Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }

  /// The lengths of the local axes in world space.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Turns Z towards a point; a point at the transform's own position changes nothing.
  void LookAt(Vec3 worldPoint, Vec3 up = kUp);

  /// Turns about the transform's own axes.
  void Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(_localRotation * Euler(angles))); }

  const Mat4& LocalToWorld() const {
    if (_stale) Refresh();
    return _localToWorld;
  }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

  /// Along an axis whose scale is zero, the result is zero.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  /// Differs from its last value when the transform, or one above it, has changed since. Never 0.
  std::uint32_t WorldVersion() const { return LocalToWorld(), _worldVersion; }

  /// A watcher must be removed before it is destroyed.
  void AddWatcher(TransformWatcher& watcher) { _watchers.push_back(&watcher); }
  void RemoveWatcher(TransformWatcher& watcher) { std::erase(_watchers, &watcher); }

  /// Null for a root.
  Transform* Parent() const { return _parent; }
  Transform& Root();

  /// Makes the transform the last child of `parent`, or a root. Throws `ArgumentError` for a cycle.
  void SetParent(Ref<Transform> parent, Keep keep = Keep::World);

  /// Changes as children come and go: copy it before a loop that moves them.
  const std::vector<Transform*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }

  /// Throws `std::out_of_range`.
  Transform& GetChild(int index) const { return *_children.at(index); }

  /// The transform at a path of child names such as "Arm/Hand", active or not; ".." goes up.
  Ref<Transform> Find(std::string_view path) const;

  /// True for `ancestor` itself too.
  bool IsChildOf(const Transform& ancestor) const;

  int SiblingIndex() const;

  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// Null unless this is one.
  virtual RectTransform* AsRect() { return nullptr; }

  void OnFieldsChanged() override { Invalidate(); }

 private:
  friend class RectTransform;
  friend class World;

  void Invalidate();
  void Refresh() const;

  Vec3 _localPosition{0};
  Quat _localRotation = kNoRotation;
  Vec3 _localScale{1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  std::vector<TransformWatcher*> _watchers;

  mutable bool _stale = true;  ///< When set, it is set in every descendant too.
  mutable std::uint32_t _worldVersion = 0;
  mutable Quat _worldRotation = kNoRotation;
  mutable Mat4 _localToWorld{1};
};

}  // namespace engine
