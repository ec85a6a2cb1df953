#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/bound_event.h"

/// Event fields with one argument, whose first listeners come from a data file.
namespace Harbek::Tools::Extensions {

using AmbitStringEvent = engine::BoundEvent<std::string>;
using AmbitBoolEvent = engine::BoundEvent<bool>;
using AmbitIntEvent = engine::BoundEvent<int>;
using AmbitFloatEvent = engine::BoundEvent<float>;
using AmbitDoubleEvent = engine::BoundEvent<double>;
using AmbitVector2Event = engine::BoundEvent<engine::Vec2>;
using AmbitVector3Event = engine::BoundEvent<engine::Vec3>;
using AmbitVector4Event = engine::BoundEvent<engine::Vec4>;
using AmbitSceneObjectEvent = engine::BoundEvent<engine::Ref<engine::SceneObject>>;
using AmbitBehaviourEvent = engine::BoundEvent<engine::Ref<engine::Behaviour>>;

using AmbitListStringEvent = engine::BoundEvent<std::vector<std::string>>;
using AmbitListBoolEvent = engine::BoundEvent<std::vector<bool>>;
using AmbitListIntEvent = engine::BoundEvent<std::vector<int>>;
using AmbitListFloatEvent = engine::BoundEvent<std::vector<float>>;
using AmbitListDoubleEvent = engine::BoundEvent<std::vector<double>>;
using AmbitListVector2Event = engine::BoundEvent<std::vector<engine::Vec2>>;
using AmbitListVector3Event = engine::BoundEvent<std::vector<engine::Vec3>>;
using AmbitListVector4Event = engine::BoundEvent<std::vector<engine::Vec4>>;
using AmbitListSceneObjectEvent = engine::BoundEvent<std::vector<engine::Ref<engine::SceneObject>>>;
using AmbitListBehaviourEvent = engine::BoundEvent<std::vector<engine::Ref<engine::Behaviour>>>;

}  // namespace Harbek::Tools::Extensions
