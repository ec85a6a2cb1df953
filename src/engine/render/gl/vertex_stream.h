#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"
#include "engine/render/geometry/geometry.h"
#include "engine/render/gl/object.h"

namespace engine::gl {

/// The buffers through which each pass sends its triangles.
class VertexStream {
 public:
  /// Either replaces what the stream holds and binds it.
  void Upload(const Geometry& geometry);
  void Upload(const DrawList& list);

  /// Draws a run of the indices that were last uploaded.
  void Draw(uint32_t firstIndex, uint32_t indexCount) const;

 private:
  template <class V>
  void Upload(const std::vector<V>& vertices, const std::vector<uint32_t>& indices);

  VertexArrayObject _layout;
  BufferObject _vertices, _indices;
};

}  // namespace engine::gl
