/*
 * Compares each caster's vertices and indices with those of the time before, and splits the queue
 * into runs that a kept picture can supply and runs to draw afresh. Next first marks what rests,
 * then decides whether the kept picture still holds, should be remade or is not worth having. Last
 * of all it stores this time's geometry for the next comparison, so it has to be called once for
 * each drawing of the map, in order.
 */
#include "engine/render/frame/still_casters.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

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
  _now.clear();
  for (size_t i = 0; i < runs.size(); ++i) {
    const RenderQueue::Run& run = runs[i];
    _now.push_back({RefBase(run.renderer), run.firstIndex, run.indexCount, run.firstVertex, run.vertexCount, i});
  }
  std::sort(_now.begin(), _now.end(), Before);
  _rests.assign(runs.size(), false);
  size_t restingIndices = 0, allIndices = 0;
  for (const Held& now : _now) {
    // `_now` is ordered by renderer but `_rests` by the queue, so `place` leads from one to the
    // other.
    _rests[now.place] = Rests(now, geometry);
    allIndices += now.indexCount;
    if (_rests[now.place]) restingIndices += now.indexCount;
  }

  // The picture holds what it was drawn with only while each of those has rested every time since.
  bool keptHolds = canKeep && !_kept.empty() && worldToClip == _keptView;
  // One kept caster that moved or left the queue spoils the whole picture. One that comes to rest
  // later does not: it is drawn as moving until the next remake.
  for (size_t k = 0; keptHolds && k < _kept.size(); ++k) {
    const Held* now = Find(_now, _kept[k].renderer);
    // The place comes from this time's entry, as the one in `_kept` dates from when the picture
    // was made.
    keptHolds = now && _rests[now->place];
  }
  _plan.drawAll = false;
  _plan.remake = !keptHolds;
  _plan.still.clear();
  _plan.moving.clear();
  if (!keptHolds) {
    _kept.clear();
    // A picture pays for itself from the second time that it is copied, while most of the map stands still.
    if (canKeep && worldToClip == _lastView && restingIndices > 0 && 2 * restingIndices >= allIndices) {
      // Copied in the order of `_now`, which the binary search in Find relies on.
      for (const Held& now : _now)
        if (_rests[now.place]) _kept.push_back(now);
      _keptView = worldToClip;
    } else {
      _plan.drawAll = true;
    }
  }
  if (!_plan.drawAll)
    for (const RenderQueue::Run& run : runs)
      Append(Find(_kept, RefBase(run.renderer)) ? _plan.still : _plan.moving, run);
  // Must come last, since it swaps `_now` away and overwrites the geometry that Rests compares
  // with.
  KeepThisTime(geometry, worldToClip);
  return _plan;
}

const StillCasters::Held* StillCasters::Find(const std::vector<Held>& held, const RefBase& renderer) {
  const auto found = std::lower_bound(held.begin(), held.end(), Held{renderer}, Before);
  return found != held.end() && found->renderer == renderer ? &*found : nullptr;
}

bool StillCasters::Rests(const Held& now, const Geometry& geometry) const {
  const Held* last = Find(_last, now.renderer);
  if (!last || last->vertexCount != now.vertexCount || last->indexCount != now.indexCount) return false;
  if (now.vertexCount > 0 &&
      std::memcmp(&geometry.vertices[now.firstVertex], &_lastGeometry.vertices[last->firstVertex],
                  now.vertexCount * sizeof(Vertex)) != 0)
    return false;
  // Indices are compared relative to the run's first vertex, because a caster's place in the
  // merged geometry shifts when others come or go: 105 in a run from 100 matches 45 in a run from
  // 40.
  for (uint32_t i = 0; i < now.indexCount; ++i)
    if (geometry.indices[now.firstIndex + i] - now.firstVertex !=
        _lastGeometry.indices[last->firstIndex + i] - last->firstVertex)
      return false;
  return true;
}

void StillCasters::KeepThisTime(const Geometry& geometry, const Mat4& worldToClip) {
  std::swap(_last, _now);
  _lastGeometry.vertices.assign(geometry.vertices.begin(), geometry.vertices.end());
  _lastGeometry.indices.assign(geometry.indices.begin(), geometry.indices.end());
  _lastView = worldToClip;
}

}  // namespace engine
