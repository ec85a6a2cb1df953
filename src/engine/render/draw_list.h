#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/color32.h"

namespace engine {

class Texture;

struct DrawVertex {
  Vec3 position{};  ///< Screen pixels from the bottom left in the overlay, where z is ignored; otherwise world space.
  Vec2 uv{};
  Color32 color;  ///< Multiplies the texture.
};

/// Blended, two-sided triangles, drawn in the order in which they were added. Each change of texture or clip rectangle
/// costs a draw call.
class DrawList {
 public:
  struct Batch {
    Ref<Texture> texture;      ///< Empty for white.
    std::optional<Rect> clip;  ///< Screen pixels. Only the overlay is clipped.
    uint32_t firstIndex = 0, indexCount = 0;
  };

  /// `indices` count from the first of `vertices`.
  void Add(const Ref<Texture>& texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
           const std::optional<Rect>& clip = {});
  /// Keeps the memory.
  void Clear();

  const std::vector<DrawVertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  std::vector<DrawVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
};

/// All that the interface shows in one frame.
class InterfaceLists {
 public:
  struct WorldList {
    int layer;
    DrawList list;
  };

  /// Drawn last, over every camera's picture.
  DrawList& Overlay() { return _overlay; }
  /// Drawn by each camera that sees `layer`, after its scene and hidden by whatever solid stands in front.
  DrawList& World(int layer);

  const std::deque<WorldList>& WorldLists() const { return _world; }
  /// Tells that the overlay paints `rect`, in screen pixels, with full opacity, so that nothing beneath it shows.
  void AddOpaque(const Rect& rect) { _opaque.push_back(rect); }
  const std::vector<Rect>& Opaque() const { return _opaque; }
  /// The rows of a screen of that size that the overlay may let show: all but the opaque bands, each as wide as the
  /// screen, that reach from its foot and from its head. The cameras need draw no others.
  PixelRect ShownRows(int width, int height) const;
  void Clear();

 private:
  DrawList _overlay;
  std::deque<WorldList> _world;
  std::vector<Rect> _opaque;
};

}  // namespace engine
