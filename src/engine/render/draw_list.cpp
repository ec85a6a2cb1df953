#include "engine/render/draw_list.h"

#include "engine/render/texture.h"

namespace engine {

void DrawList::Add(const Ref<Texture>& texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                   const std::optional<Rect>& clip) {
  if (indices.empty()) return;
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
  return _world.emplace_back(WorldList{layer}).list;
}

void InterfaceLists::Clear() {
  _overlay.Clear();
  for (WorldList& world : _world) world.list.Clear();
}

}  // namespace engine
