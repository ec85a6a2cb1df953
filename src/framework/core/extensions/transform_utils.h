#pragma once

#include <functional>
#include <limits>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "framework/core/extensions/rescale_mode.h"

/// Angles are Euler degrees.
namespace Corvana::Tools::Extensions::TransformUtils {

/// In place of a coordinate: leaves it as it is.
inline constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

/// These two set the world position, the world rotation and the local scale.
void Reset(engine::Ref<engine::Transform> transform);
void ApplyFrom(engine::Ref<engine::Transform> dst, engine::Ref<engine::Transform> src);

void SetPosition(engine::Ref<engine::Transform> transform, float x = kKeep, float y = kKeep, float z = kKeep);
void SetLocalPosition(engine::Ref<engine::Transform> t, float x = kKeep, float y = kKeep, float z = kKeep);
void SetRotation(engine::Ref<engine::Transform> t, float x = kKeep, float y = kKeep, float z = kKeep);
void SetLocalRotation(engine::Ref<engine::Transform> t, float x = kKeep, float y = kKeep, float z = kKeep);
void SetScale(engine::Ref<engine::Transform> t, float x = kKeep, float y = kKeep, float z = kKeep);
inline void SetAllScale(engine::Ref<engine::Transform> t, float s) { t->SetLocalScale(engine::Vec3(s)); }
inline void SetScaleX(engine::Ref<engine::Transform> t, float x) { SetScale(t, x); }
inline void SetScaleY(engine::Ref<engine::Transform> t, float y) { SetScale(t, kKeep, y); }
inline void SetScaleZ(engine::Ref<engine::Transform> t, float z) { SetScale(t, kKeep, kKeep, z); }
inline void SetScaleX(engine::Ref<engine::SceneObject> go, float x) { SetScaleX(go->GetTransform(), x); }
inline void SetScaleY(engine::Ref<engine::SceneObject> go, float y) { SetScaleY(go->GetTransform(), y); }
inline void SetScaleZ(engine::Ref<engine::SceneObject> go, float z) { SetScaleZ(go->GetTransform(), z); }

/// Visits the direct children that there are at the call, so `action` may move, add or destroy children.
void ForAllChildren(engine::Ref<engine::Transform> t, const std::function<void(engine::Transform&)>& action);
void ForAllChildren(engine::Ref<engine::SceneObject> go, const std::function<void(engine::Transform&)>& action);

/// `t` itself, else a direct child, else the first match in each child's subtree in turn.
engine::Ref<engine::Transform> FindChildWithName(engine::Ref<engine::Transform> t, std::string_view name);

/// Every match in the subtree, parents before their children.
std::vector<engine::Ref<engine::Transform>> FindChildrenWithName(engine::Ref<engine::Transform> t,
                                                                 std::string_view name);

void Rescale(engine::Ref<engine::RectTransform> transform, int width, int height, RESCALE_MODE fit = RESCALE_MODE::FIT);

inline engine::Vec2 Clone(engine::Vec2 src) { return src; }
inline engine::Vec3 Clone(engine::Vec3 src) { return src; }

/// Each angle in [0, 360).
inline engine::Vec3 ToVector(engine::Quat quaternion) { return engine::EulerAngles(quaternion); }
inline engine::Quat ToQuaternion(engine::Vec3 vector) { return engine::Euler(vector); }
inline engine::Quat ToQuaternion(float x, float y, float z) { return engine::Euler(x, y, z); }

/// Counter-clockwise from the X axis, from -180 to 180.
inline float ToAngle(engine::Vec2 vector2) { return std::atan2(vector2.y, vector2.x) * engine::kRadToDeg; }
inline engine::Vec3 To3(engine::Vec2 v, float z = 0) { return {v, z}; }
inline engine::Vec2 To2(engine::Vec3 v) { return {v.x, v.y}; }

/// In a box of that size about the origin, drawn from the game's shared generator.
engine::Vec3 RandomPointInside(engine::Vec3 bounds);

}  // namespace Corvana::Tools::Extensions::TransformUtils
