#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace engine {

/// A rectangle anchored to its parent's. Anchors and the pivot are fractions, (0, 0) being the lower left corner.
/// The local X and Y follow from them, and setting a position changes the anchored position to match.
class RectTransform final : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);

  /// How much larger the rectangle is than the one that its anchors span.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - _size); }

  /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
  Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// In the transform's own space, whose origin is the pivot.
  Rect LocalRect() const { return Rect::FromCorners(-_size * _pivot, _size * (1.0f - _pivot)); }

  /// Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;

  RectTransform* AsRect() override { return this; }
  void OnFieldsChanged() override;

 private:
  friend class Transform;
  friend class World;

  Rect AnchorRect() const;

  /// Works out the size and the local position, and the children's when the rectangle has changed.
  void Resolve();
  void AdoptLocalPosition();

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{100};
  Vec2 _size{100};
  Vec2 _resolvedPivot{0.5f};
};

}  // namespace engine
