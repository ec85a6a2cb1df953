/*
 * Keeps a rectangle's size and local X and Y in step with its anchors, pivot, anchored position
 * and size delta. The setters store their inputs and call `Resolve`, which derives the results
 * from the parent's rectangle and goes on to child rectangles only if the shape changed.
 * `AdoptLocalPosition` solves the same equation the other way round.
 */
#include "engine/scene/rect_transform.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Base<Transform>()
      .Field("anchorMin", &RectTransform::_anchorMin)
      .Field("anchorMax", &RectTransform::_anchorMax)
      .Field("pivot", &RectTransform::_pivot)
      .Field("anchoredPosition", &RectTransform::_anchoredPosition)
      .Field("sizeDelta", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Resolve();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _anchoredPosition = position;
  Resolve();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  Resolve();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets (10, 10) and (-10, -10) give a size delta of (-20, -20) and, with the pivot at 0.5, an
  // anchored position of 10 - 20 * 0.5 = 0 on both axes.
  _sizeDelta = max - min;
  _anchoredPosition = min + _sizeDelta * _pivot;
  Resolve();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = LocalRect().Min();
  const Vec2 max = LocalRect().Max();
  return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
          TransformPoint({max.x, min.y, 0})};
}

void RectTransform::OnFieldsChanged() {
  // `Resolve` returns early when its own results stay the same, so a change to the base's fields
  // needs this call.
  Invalidate();
  Resolve();
}

Rect RectTransform::AnchorRect() const {
  const RectTransform* parent = _parent ? _parent->AsRect() : nullptr;
  if (!parent) return {};
  const Rect outer = parent->LocalRect();
  return Rect::FromCorners(outer.Min() + outer.Size() * _anchorMin, outer.Min() + outer.Size() * _anchorMax);
}

void RectTransform::Resolve() {
  const Rect anchors = AnchorRect();
  // In a 200 by 100 parent with its pivot at 0.5, anchors (0, 0) and (1, 1) span (-100, -50) to
  // (100, 50). A size delta of -20 then gives a size of 180 by 80. Z is not governed by the
  // anchors and is kept.
  const Vec3 position(anchors.Min() + anchors.Size() * _pivot + _anchoredPosition, _localPosition.z);
  const Vec2 size = anchors.Size() + _sizeDelta;
  // The pivot shifts `LocalRect`, from which children take their anchors, so it counts even at an
  // equal size. The setters have already overwritten `_pivot`, hence the separate
  // `_resolvedPivot`.
  const bool reshaped = size != _size || _pivot != _resolvedPivot;
  if (!reshaped && position == _localPosition) return;

  _localPosition = position;
  _size = size;
  _resolvedPivot = _pivot;
  Invalidate();
  // A mere move leaves `LocalRect` as it was, so what the children derived from it still holds.
  if (!reshaped) return;
  for (Transform* child : _children) {
    if (RectTransform* rect = child->AsRect()) rect->Resolve();
  }
}

void RectTransform::AdoptLocalPosition() {
  const Rect anchors = AnchorRect();
  _anchoredPosition = Vec2(_localPosition) - anchors.Min() - anchors.Size() * _pivot;
}

}  // namespace engine
