#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/rect.h"
#include "engine/render/color32.h"

namespace engine {

class Texture;

/// The triangles of one graphic, in its own space.
class GraphicMesh {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
  };

  /// Where the atlas is plain white.
  static constexpr Vec2 kWhiteUv{0, 0};

  void Clear();

  /// Without `uv`, on the atlas, the vertex is of the plain colour. Vertices are numbered from 0.
  void AddVertex(Vec2 position, Color color, Vec2 uv = kWhiteUv) {
    _vertices.push_back({position, uv, ToColor32(color)});
  }
  void AddTriangle(int a, int b, int c);
  void AddQuad(const Rect& rect, Color color, const Rect& uv = {});
  /// Makes room for `count` quads in all, growing as adding them would, so that a mesh built again with no more asks
  /// the heap for nothing.
  void ReserveQuads(std::size_t count);

  /// Nine quads: the frame keeps its width, `border` on the screen and `uvBorder` in the texture (left, bottom, right,
  /// top), and the rest stretches. A frame too wide for the rectangle shrinks.
  void AddSliced(const Rect& rect, Vec4 border, Color color, const Rect& uv, Vec4 uvBorder);

  /// Cuts away what lies beyond the line through `point`, on the side that `outward` points to.
  void Cut(Vec2 point, Vec2 outward);

  /// Cuts away all but a sector around `centre` that starts straight up and runs clockwise for `turns`, from 0 to 1.
  void KeepSector(Vec2 centre, float turns);

  /// Tells that the triangles paint `rect` with full opacity, whatever lies beneath. A cut forgets all such rectangles.
  void AddOpaque(const Rect& rect) {
    if (!rect.IsEmpty()) _opaque.push_back(rect);
  }
  /// In the graphic's own space; on the atlas only.
  const std::vector<Rect>& Opaque() const { return _opaque; }

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }

  /// Empty for the atlas. A texture of its own costs a draw call, and another to go back.
  const Ref<Texture>& GetTexture() const { return _texture; }
  /// Stays true when that texture is destroyed.
  bool HasOwnTexture() const { return static_cast<const RefBase&>(_texture) != RefBase(); }
  void SetTexture(const Ref<Texture>& texture) { _texture = texture; }

 private:
  /// Appends what `Cut` would leave of the triangles whose indices lie in `begin` to `end`.
  void AppendCut(std::size_t begin, std::size_t end, Vec2 point, Vec2 outward);
  void DropFirstIndices(std::size_t count);

  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Rect> _opaque;
  Ref<Texture> _texture;
};

}  // namespace engine
