#pragma once

#include "engine/reflect/codec.h"
#include "framework/core/json/json_ptr.h"

/// Lets a described field hold a JSON object. In a data file it is a map, or the object's text.
template <>
struct engine::Codec<Corvana::Libs::JSON::JSONObjectPtr> {
  static constexpr Type::Kind kKind = Type::Kind::Custom;
  static void Read(Corvana::Libs::JSON::JSONObjectPtr& object, const Node& node, const ReadContext&);
  static Node Write(const Corvana::Libs::JSON::JSONObjectPtr& object);
};
