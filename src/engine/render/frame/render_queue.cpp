#include "engine/render/frame/render_queue.h"

#include <tuple>

#include "engine/render/projector.h"

namespace engine {
namespace {

/// Something that is half faded still casts its whole shadow; beyond that, none.
constexpr float kLeastCastingAlpha = 0.5f;

bool CastsShadow(const Renderer& renderer, const DrawState& state) {
  const Material& material = *state.material;
  return renderer.CastsShadows() && material.castShadows && material.blend == Blend::Opaque && !material.unlit &&
         renderer.Opacity() * material.color.a >= kLeastCastingAlpha;
}

}  // namespace

void RenderQueue::Build(std::span<Renderer* const> renderers, LayerMask layers, const View& view,
                        const Projector* projector) {
  _items.clear();
  _receivers = {};
  for (Renderer* renderer : renderers) {
    if (!layers.Contains(renderer->Owner().Layer())) continue;
    const Extent extent = renderer->WorldExtent();
    if (!view.Sees(extent)) continue;
    const DrawState state = renderer->State();
    if (view.IsForShadow() && !CastsShadow(*renderer, state)) continue;
    const bool unprojected = projector && !state.IsBlended() && projector->LeavesAsItIs(extent);
    _items.push_back({renderer, view.IsForShadow() ? DrawState{} : state, view.DepthOf(extent.Centre()), _items.size(),
                      unprojected});
    if (!state.material->unlit && !state.material->shader) _receivers.Add(extent);
  }
  if (!view.IsForShadow()) Sort();
  Merge(view);
}

void RenderQueue::Sort() {
  // Solids go from near to far, and floors (which cast no shadow) after the rest, so that hidden pixels are turned away
  // by the depth test: a device that tests depth before shading spares their shading too, though the software renderer
  // shades them all the same.
  const auto solidKey = [](const Item& item) {
    const auto& [material, texture, twoSided, fading] = item.state;
    return std::tuple(!material->castShadows, material, texture, twoSided, item.unprojected, item.depth, item.place);
  };
  const auto blendedKey = [](const Item& item) {
    return std::tuple(item.state.material->order, -item.depth, item.place);
  };
  const auto blended =
      std::partition(_items.begin(), _items.end(), [](const Item& item) { return !item.state.IsBlended(); });
  std::sort(_items.begin(), blended, [&](const Item& a, const Item& b) { return solidKey(a) < solidKey(b); });
  std::sort(blended, _items.end(), [&](const Item& a, const Item& b) { return blendedKey(a) < blendedKey(b); });
}

void RenderQueue::Merge(const View& view) {
  _geometry.Clear();
  _batches.clear();
  _runs.clear();
  for (const Item& item : _items) {
    const auto firstIndex = static_cast<uint32_t>(_geometry.indices.size());
    const uint32_t firstVertex = _geometry.NextVertex();
    item.renderer->Emit(_geometry, view);
    const uint32_t indexCount = static_cast<uint32_t>(_geometry.indices.size()) - firstIndex;
    if (indexCount == 0) continue;
    _runs.push_back({item.renderer, firstIndex, indexCount, firstVertex, _geometry.NextVertex() - firstVertex});
    if (item.state.material && item.state.material->worldMapping)
      for (Vertex& vertex : std::span(_geometry.vertices).subspan(firstVertex))
        vertex.uv = PlanarUv(vertex.position, vertex.normal);
    if (_batches.empty() || _batches.back().state != item.state || _batches.back().unprojected != item.unprojected)
      _batches.push_back({item.state, firstIndex, 0, item.unprojected});
    _batches.back().indexCount += indexCount;
  }
}

}  // namespace engine
