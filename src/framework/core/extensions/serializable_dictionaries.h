#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/json/json_codec.h"
#include "framework/core/json/json_object.h"

/// Dictionary fields that are loaded, copied and written with their owner, named by their key and their value.
namespace Harbek::Tools::SerializableDictionary {

using StringStringDictionary = engine::OrderedMap<std::string, std::string>;
using StringIntDictionary = engine::OrderedMap<std::string, int>;
using StringFloatDictionary = engine::OrderedMap<std::string, float>;
using StringBoolDictionary = engine::OrderedMap<std::string, bool>;
using StringVector2Dictionary = engine::OrderedMap<std::string, engine::Vec2>;
using StringVector3Dictionary = engine::OrderedMap<std::string, engine::Vec3>;
using StringVector4Dictionary = engine::OrderedMap<std::string, engine::Vec4>;
using StringSceneObjectDictionary = engine::OrderedMap<std::string, engine::Ref<engine::SceneObject>>;
using StringTransformDictionary = engine::OrderedMap<std::string, engine::Ref<engine::Transform>>;
using StringColorDictionary = engine::OrderedMap<std::string, engine::Color>;
using StringJSONDictionary = engine::OrderedMap<std::string, Corvana::Libs::JSON::JSONObjectPtr>;

using IntStringDictionary = engine::OrderedMap<int, std::string>;
using IntIntDictionary = engine::OrderedMap<int, int>;
using IntFloatDictionary = engine::OrderedMap<int, float>;
using IntBoolDictionary = engine::OrderedMap<int, bool>;
using IntVector2Dictionary = engine::OrderedMap<int, engine::Vec2>;
using IntVector3Dictionary = engine::OrderedMap<int, engine::Vec3>;
using IntVector4Dictionary = engine::OrderedMap<int, engine::Vec4>;
using IntSceneObjectDictionary = engine::OrderedMap<int, engine::Ref<engine::SceneObject>>;
using IntTransformDictionary = engine::OrderedMap<int, engine::Ref<engine::Transform>>;
using IntColorDictionary = engine::OrderedMap<int, engine::Color>;
using IntJSONDictionary = engine::OrderedMap<int, Corvana::Libs::JSON::JSONObjectPtr>;

using SceneObjectStringDictionary = engine::OrderedMap<engine::Ref<engine::SceneObject>, std::string>;
using SceneObjectIntDictionary = engine::OrderedMap<engine::Ref<engine::SceneObject>, int>;
using SceneObjectFloatDictionary = engine::OrderedMap<engine::Ref<engine::SceneObject>, float>;
using SceneObjectBoolDictionary = engine::OrderedMap<engine::Ref<engine::SceneObject>, bool>;
using SceneObjectVector2Dictionary = engine::OrderedMap<engine::Ref<engine::SceneObject>, engine::Vec2>;
using SceneObjectVector3Dictionary = engine::OrderedMap<engine::Ref<engine::SceneObject>, engine::Vec3>;
using SceneObjectVector4Dictionary = engine::OrderedMap<engine::Ref<engine::SceneObject>, engine::Vec4>;
using SceneObjectSceneObjectDictionary =
    engine::OrderedMap<engine::Ref<engine::SceneObject>, engine::Ref<engine::SceneObject>>;
using SceneObjectTransformDictionary =
    engine::OrderedMap<engine::Ref<engine::SceneObject>, engine::Ref<engine::Transform>>;
using SceneObjectColorDictionary = engine::OrderedMap<engine::Ref<engine::SceneObject>, engine::Color>;
using SceneObjectJSONDictionary =
    engine::OrderedMap<engine::Ref<engine::SceneObject>, Corvana::Libs::JSON::JSONObjectPtr>;

using TransformStringDictionary = engine::OrderedMap<engine::Ref<engine::Transform>, std::string>;
using TransformIntDictionary = engine::OrderedMap<engine::Ref<engine::Transform>, int>;
using TransformFloatDictionary = engine::OrderedMap<engine::Ref<engine::Transform>, float>;
using TransformBoolDictionary = engine::OrderedMap<engine::Ref<engine::Transform>, bool>;
using TransformVector2Dictionary = engine::OrderedMap<engine::Ref<engine::Transform>, engine::Vec2>;
using TransformVector3Dictionary = engine::OrderedMap<engine::Ref<engine::Transform>, engine::Vec3>;
using TransformVector4Dictionary = engine::OrderedMap<engine::Ref<engine::Transform>, engine::Vec4>;
using TransformSceneObjectDictionary =
    engine::OrderedMap<engine::Ref<engine::Transform>, engine::Ref<engine::SceneObject>>;
using TransformTransformDictionary = engine::OrderedMap<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>>;
using TransformColorDictionary = engine::OrderedMap<engine::Ref<engine::Transform>, engine::Color>;
using TransformJSONDictionary = engine::OrderedMap<engine::Ref<engine::Transform>, Corvana::Libs::JSON::JSONObjectPtr>;

using ColorStringDictionary = engine::OrderedMap<engine::Color, std::string>;
using ColorIntDictionary = engine::OrderedMap<engine::Color, int>;
using ColorFloatDictionary = engine::OrderedMap<engine::Color, float>;
using ColorBoolDictionary = engine::OrderedMap<engine::Color, bool>;
using ColorVector2Dictionary = engine::OrderedMap<engine::Color, engine::Vec2>;
using ColorVector3Dictionary = engine::OrderedMap<engine::Color, engine::Vec3>;
using ColorVector4Dictionary = engine::OrderedMap<engine::Color, engine::Vec4>;
using ColorSceneObjectDictionary = engine::OrderedMap<engine::Color, engine::Ref<engine::SceneObject>>;
using ColorTransformDictionary = engine::OrderedMap<engine::Color, engine::Ref<engine::Transform>>;
using ColorColorDictionary = engine::OrderedMap<engine::Color, engine::Color>;
using ColorJSONDictionary = engine::OrderedMap<engine::Color, Corvana::Libs::JSON::JSONObjectPtr>;

}  // namespace Harbek::Tools::SerializableDictionary
