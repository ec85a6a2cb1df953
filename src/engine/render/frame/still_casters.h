#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "engine/render/frame/render_queue.h"
#include "engine/render/geometry/geometry.h"

namespace engine {

/// Follows a shadow's queue from one drawing of the map to the next, to find the casters whose geometry has stayed the
/// very same. Those may be drawn once into a picture of their own, which is copied into the map for as long as the view
/// and each of them stay as they are; only the others are drawn again. The copy is the same to the bit as drawing them
/// all, since the nearest depth wins whatever the order.
class StillCasters {
 public:
  /// Runs of a queue's indices.
  using Runs = std::vector<RenderQueue::Batch>;

  struct Plan {
    /// Draw the whole queue into the map, as without a picture.
    bool drawAll = true;
    /// Draw `still` into a blank picture first; otherwise the picture already holds them.
    bool remake = false;
    Runs still, moving;
  };

  /// With `queue` built for the view `worldToClip`, and `canKeep` false where the device cannot copy pictures.
  const Plan& Next(const RenderQueue& queue, const Mat4& worldToClip, bool canKeep);
  /// The picture is lost, or was drawn over.
  void Forget() { _kept.clear(); }

 private:
  /// A run of the time before, or of this time ordered, with a handle that tells a renderer made in a freed one's place
  /// from it.
  struct Held {
    RefBase renderer;
    uint32_t firstIndex = 0, indexCount = 0, firstVertex = 0, vertexCount = 0;
    size_t place = 0;  ///< In this time's queue.
  };
  static bool Before(const Held& a, const Held& b) { return a.renderer.Hash() < b.renderer.Hash(); }
  static const Held* Find(const std::vector<Held>& held, const RefBase& renderer);

  /// Whether the run gives the same vertices and triangles as its renderer's did the time before.
  bool Rests(const Held& now, const Geometry& geometry) const;
  void KeepThisTime(const Geometry& geometry, const Mat4& worldToClip);

  Plan _plan;
  /// This time's runs, ordered by renderer.
  std::vector<Held> _now;
  /// The time before, its runs ordered by renderer.
  std::vector<Held> _last;
  Geometry _lastGeometry;
  Mat4 _lastView{0};
  /// Those in the picture, ordered, and the view that it was drawn for.
  std::vector<Held> _kept;
  Mat4 _keptView{0};
  std::vector<bool> _rests;  ///< Of this time's runs, in the queue's order.
};

}  // namespace engine
