#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine::animation {

/// Something of an object that clips drive, seen as up to four numbers: its lanes.
struct AnimatedProperty {
  enum class Kind { Position, Rotation, Scale, Size, Active, Enabled, Field };
  enum class Format { Flag, Integer, Number, Vector2, Vector3, Vector4, Colour };

  /// Reads "Path property" or "Path property.lanes", and puts the lanes that it names, if any, in `lanes`.
  static AnimatedProperty Parse(std::string_view key, const Node& source, std::vector<int>& lanes);

  int LaneCount() const;

  /// A whole value, as data files write it.
  Vec4 ReadValue(const Node& node) const;

  bool IsSame(const AnimatedProperty& other) const {
    return kind == other.kind && component == other.component && field == other.field && path == other.path;
  }

  std::string path;  ///< From the animator's object; empty for that object itself.
  Kind kind = Kind::Position;
  Format format = Format::Vector3;
  const Type* component = nullptr;
  const Field* field = nullptr;
  Node source;  ///< Where it was written, for errors.
};

/// An animated property of one live object. The property must outlive it.
class PropertyBinding {
 public:
  /// Throws `DataError` when the object or the component is not there.
  PropertyBinding(const AnimatedProperty& property, Transform& root);

  /// What the value was when it was bound.
  Vec4 Rest() const { return _rest; }

  /// Sets the lanes whose bits are in `lanes`. Does nothing once the target is gone.
  void Write(Vec4 value, unsigned lanes) const;

 private:
  Vec4 Read(Component& target) const;

  const AnimatedProperty* _property;
  Ref<Component> _target;
  void* _address = nullptr;  ///< Of the field, inside the target.
  Vec4 _rest{0};
};

}  // namespace engine::animation
