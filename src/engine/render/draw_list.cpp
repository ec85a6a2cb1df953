/*
 * Gathers interface triangles into shared arrays, split into batches that keep the order of
 * adding. Opaque rectangles are recorded beside them, and ShownRows grows bands from the screen's
 * foot and head through these to find the rows left between.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {

void DrawList::Add(const Ref<Texture>& texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                   const std::optional<Rect>& clip) {
  if (indices.empty()) return;
  // Only the last batch is compared, since joining an earlier one would change the drawing order:
  // textures A, B, A make three batches.
  if (_batches.empty() || _batches.back().texture.Get() != texture.Get() || _batches.back().clip != clip)
    _batches.push_back({texture, clip, static_cast<uint32_t>(_indices.size())});
  const auto base = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  for (const uint32_t index : indices) _indices.push_back(base + index);
  _batches.back().indexCount += static_cast<uint32_t>(indices.size());
}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

DrawList& InterfaceLists::World(int layer) {
  for (WorldList& world : _world)
    if (world.layer == layer) return world.list;
  // A deque leaves its elements in place when it grows at the end, so lists handed out for other
  // layers stay valid.
  return _world.emplace_back(WorldList{layer}).list;
}

PixelRect InterfaceLists::ShownRows(int width, int height) const {
  // Grows a band from an edge for as long as some full-width rectangle reaches beyond it.
  const auto grow = [&](float edge, bool fromFoot) {
    for (bool grown = true; grown;) {
      grown = false;
      for (const Rect& rect : _opaque) {
        if (rect.x > 0 || rect.Max().x < static_cast<float>(width)) continue;
        // The strict comparison demands real growth, so the loop ends. From the foot, bands 0..20
        // and 15..40 move the edge to 20, then 40, whichever was added first.
        const bool reaches = fromFoot ? rect.y <= edge && rect.Max().y > edge : rect.Max().y >= edge && rect.y < edge;
        if (!reaches) continue;
        edge = fromFoot ? rect.Max().y : rect.y;
        grown = true;
      }
    }
    return edge;
  };
  const int foot = std::clamp(static_cast<int>(std::floor(grow(0, true))), 0, height);
  // Never below the foot, so bands that overlap give a height of zero, not a negative one.
  const int head = std::clamp(static_cast<int>(std::ceil(grow(static_cast<float>(height), false))), foot, height);
  return {0, foot, width, head - foot};
}

void InterfaceLists::Clear() {
  _opaque.clear();
  _overlay.Clear();
  for (WorldList& world : _world) world.list.Clear();
}

}  // namespace engine
