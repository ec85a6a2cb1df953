/*
 * Position, rotation and scale setters read the current vector, overlay the coordinates that were
 * given and write the whole vector back through the engine. The searches walk the hierarchy
 * recursively and compare names exactly. No state is kept here apart from the shared random
 * generator that the engine owns.
 */
#include "framework/core/extensions/transform_utils.h"

#include "engine/math/random.h"

namespace Corvana::Tools::Extensions::TransformUtils {
namespace {

using engine::Ref;
using engine::Transform;
using engine::Vec3;

// `glm::mix` with a boolean mask picks per component, so a NaN in `given` selects `current`. A
// current (1, 2, 3) with (NaN, 5, NaN) given becomes (1, 5, 3).
Vec3 Overlay(Vec3 current, Vec3 given) { return glm::mix(given, current, glm::isnan(given)); }

void CollectNamed(Transform& t, std::string_view name, std::vector<Ref<Transform>>& found) {
  // Adding the node before descending is what puts parents ahead of their children in `found`.
  if (t.Name() == name) found.emplace_back(t);
  for (Transform* child : t.Children()) CollectNamed(*child, name, found);
}

}  // namespace

void Reset(Ref<Transform> transform) {
  transform->SetPosition(Vec3(0));
  transform->SetRotation(engine::kNoRotation);
  transform->SetLocalScale(Vec3(1));
}

void ApplyFrom(Ref<Transform> dst, Ref<Transform> src) {
  dst->SetPosition(src->Position());
  dst->SetRotation(src->Rotation());
  dst->SetLocalScale(src->LocalScale());
}

void SetPosition(Ref<Transform> transform, float x, float y, float z) {
  transform->SetPosition(Overlay(transform->Position(), {x, y, z}));
}

void SetLocalPosition(Ref<Transform> t, float x, float y, float z) {
  t->SetLocalPosition(Overlay(t->LocalPosition(), {x, y, z}));
}

void SetRotation(Ref<Transform> t, float x, float y, float z) {
  t->SetEulerAngles(Overlay(t->EulerAngles(), {x, y, z}));
}

void SetLocalRotation(Ref<Transform> t, float x, float y, float z) {
  t->SetLocalEulerAngles(Overlay(t->LocalEulerAngles(), {x, y, z}));
}

void SetScale(Ref<Transform> t, float x, float y, float z) { t->SetLocalScale(Overlay(t->LocalScale(), {x, y, z})); }

void ForAllChildren(Ref<Transform> t, const std::function<void(Transform&)>& action) {
  // The loop runs over a copy, since `action` may change the live child list and would upset an
  // iteration over it. The test in the loop skips a reference that is empty by the time its turn
  // comes.
  const std::vector<Ref<Transform>> children(t->Children().begin(), t->Children().end());
  for (const Ref<Transform>& child : children) {
    if (child) action(*child);
  }
}

void ForAllChildren(Ref<engine::SceneObject> go, const std::function<void(Transform&)>& action) {
  ForAllChildren(go->GetTransform(), action);
}

Ref<Transform> FindChildWithName(Ref<Transform> t, std::string_view name) {
  if (t->Name() == name) return t;
  for (Transform* child : t->Children()) {
    if (child->Name() == name) return child;
  }
  // Descends only after every direct child has failed the name test, so a direct child wins over a
  // deeper match under an earlier sibling. Among deeper matches the earlier child's subtree wins,
  // even if a later sibling has one nearer the top.
  for (Transform* child : t->Children()) {
    if (const auto found = FindChildWithName(child, name)) return found;
  }
  return {};
}

std::vector<Ref<Transform>> FindChildrenWithName(Ref<Transform> t, std::string_view name) {
  std::vector<Ref<Transform>> found;
  CollectNamed(*t, name, found);
  return found;
}

void Rescale(Ref<engine::RectTransform> transform, int width, int height, RESCALE_MODE fit) {
  transform->SetSizeDelta(RescaledSize(transform->SizeDelta(), {width, height}, fit));
}

Vec3 RandomPointInside(Vec3 bounds) {
  Vec3 point;
  // Half the size lies on either side of the origin: a bound of 4 draws from -2 to 2 on that axis.
  for (int axis = 0; axis < Vec3::length(); ++axis)
    point[axis] = engine::Random::Shared().Range(-bounds[axis] / 2, bounds[axis] / 2);
  return point;
}

}  // namespace Corvana::Tools::Extensions::TransformUtils
