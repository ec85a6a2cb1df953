/*
 * Reads an object through the JSON parser whichever way the data file holds it, as a map is first
 * written out as JSON text, and writes it back as text.
 */
#include "framework/core/json/json_codec.h"

#include "engine/base/errors.h"
#include "framework/core/json/json_object.h"

namespace engine {

using Corvana::Libs::JSON::JSONNode;
using Corvana::Libs::JSON::JSONObject;
using Corvana::Libs::JSON::JSONObjectPtr;

void Codec<JSONObjectPtr>::Read(JSONObjectPtr& object, const Node& node, const ReadContext&) {
  try {
    object = JSONNode::Parse(node.IsText() ? node.AsText() : WriteJson(node)).As<JSONObject>();
  } catch (const Error& error) {
    node.Fail(error.what());
  }
  // Text such as "[1]" parses but is no object, so it fails here. Only a null node may leave
  // `object` empty.
  if (!object && !node.IsNull()) node.Fail("expected a JSON object");
}

Node Codec<JSONObjectPtr>::Write(const JSONObjectPtr& object) { return object ? Node(object->ToString()) : Node(); }

}  // namespace engine
