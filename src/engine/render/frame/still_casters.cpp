#include "engine/render/frame/still_casters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

namespace engine {
namespace {

bool ByRenderer(const RenderQueue::Run& a, const RenderQueue::Run& b) {
  return std::less<const Renderer*>()(a.renderer, b.renderer);
}

/// Adds the run to the last of `runs` where they meet.
void Append(StillCasters::Runs& runs, const RenderQueue::Run& run) {
  if (!runs.empty() && runs.back().firstIndex + runs.back().indexCount == run.firstIndex) {
    runs.back().indexCount += run.indexCount;
  } else {
    runs.push_back({DrawState{}, run.firstIndex, run.indexCount});
  }
}

}  // namespace

const StillCasters::Plan& StillCasters::Next(const RenderQueue& queue, const Mat4& worldToClip, bool canKeep) {
  const std::vector<RenderQueue::Run>& runs = queue.Runs();
  const Geometry& geometry = queue.GetGeometry();
  _rests.assign(runs.size(), false);
  size_t restingIndices = 0, allIndices = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    _rests[i] = Rests(runs[i], geometry);
    allIndices += runs[i].indexCount;
    if (_rests[i]) restingIndices += runs[i].indexCount;
  }

  // The picture holds what it was drawn with only while each of those has rested every time since.
  bool keptHolds = canKeep && !_kept.empty() && worldToClip == _keptView;
  for (size_t k = 0; keptHolds && k < _kept.size(); ++k) {
    const auto found =
        std::find_if(runs.begin(), runs.end(), [&](const auto& run) { return run.renderer == _kept[k]; });
    keptHolds = found != runs.end() && _rests[static_cast<size_t>(found - runs.begin())];
  }
  _plan.drawAll = false;
  _plan.remake = !keptHolds;
  _plan.still.clear();
  _plan.moving.clear();
  if (!keptHolds) {
    _kept.clear();
    // A picture pays for itself from the second time that it is copied, while most of the map stands still.
    if (canKeep && worldToClip == _lastView && restingIndices > 0 && 2 * restingIndices >= allIndices) {
      for (size_t i = 0; i < runs.size(); ++i)
        if (_rests[i]) _kept.push_back(runs[i].renderer);
      std::sort(_kept.begin(), _kept.end(), std::less<const Renderer*>());
      _keptView = worldToClip;
    } else {
      _plan.drawAll = true;
    }
  }
  if (!_plan.drawAll)
    for (const RenderQueue::Run& run : runs) {
      const bool kept = std::binary_search(_kept.begin(), _kept.end(), run.renderer, std::less<const Renderer*>());
      Append(kept ? _plan.still : _plan.moving, run);
    }
  KeepThisTime(queue, worldToClip);
  return _plan;
}

bool StillCasters::Rests(const RenderQueue::Run& run, const Geometry& geometry) const {
  const auto last = std::lower_bound(_lastRuns.begin(), _lastRuns.end(), run, ByRenderer);
  if (last == _lastRuns.end() || last->renderer != run.renderer || last->vertexCount != run.vertexCount ||
      last->indexCount != run.indexCount)
    return false;
  if (run.vertexCount > 0 &&
      std::memcmp(&geometry.vertices[run.firstVertex], &_lastGeometry.vertices[last->firstVertex],
                  run.vertexCount * sizeof(Vertex)) != 0)
    return false;
  for (uint32_t i = 0; i < run.indexCount; ++i)
    if (geometry.indices[run.firstIndex + i] - run.firstVertex !=
        _lastGeometry.indices[last->firstIndex + i] - last->firstVertex)
      return false;
  return true;
}

void StillCasters::KeepThisTime(const RenderQueue& queue, const Mat4& worldToClip) {
  _lastRuns.assign(queue.Runs().begin(), queue.Runs().end());
  std::sort(_lastRuns.begin(), _lastRuns.end(), ByRenderer);
  _lastGeometry.vertices.assign(queue.GetGeometry().vertices.begin(), queue.GetGeometry().vertices.end());
  _lastGeometry.indices.assign(queue.GetGeometry().indices.begin(), queue.GetGeometry().indices.end());
  _lastView = worldToClip;
}

}  // namespace engine
