#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Projector;

/// What one view draws: culled, sorted, and merged into one piece of geometry with a run of it for each draw call.
class RenderQueue {
 public:
  struct Batch {
    DrawState state;
    uint32_t firstIndex = 0, indexCount = 0;
    bool unprojected = false;  ///< Lies wholly where the queue's projector changes nothing, so is drawn without it.
  };

  /// What one renderer gave to the geometry.
  struct Run {
    const Renderer* renderer;
    uint32_t firstIndex, indexCount, firstVertex, vertexCount;
  };

  /// Replaces the queue with those of `renderers` on `layers` that `view` sees. A shadow's view gets those that cast
  /// one, as a single batch. Solids that `projector` leaves as they are go in batches of their own.
  void Build(std::span<Renderer* const> renderers, LayerMask layers, const View& view,
             const Projector* projector = nullptr);

  const Geometry& GetGeometry() const { return _geometry; }
  /// The opaque ones come first.
  const std::vector<Batch>& Batches() const { return _batches; }
  /// Round the lit things in the queue: where shadows can show.
  const Extent& Receivers() const { return _receivers; }
  /// In the order of the geometry, one for each renderer that gave some.
  const std::vector<Run>& Runs() const { return _runs; }

 private:
  struct Item {
    Renderer* renderer;
    DrawState state;
    float depth;
    size_t place;  ///< In the list of renderers; breaks ties the same way in every frame.
    bool unprojected;
  };

  void Sort();
  void Merge(const View& view);

  std::vector<Item> _items;
  Geometry _geometry;
  std::vector<Batch> _batches;
  std::vector<Run> _runs;
  Extent _receivers;
};

}  // namespace engine
