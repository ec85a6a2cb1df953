#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/behaviour.h"
#include "game/level/paths/segment.h"

namespace Ostrel {

/// The polyline that the agent walks through a room. A floor's paths are chained, and distances run on along the chain.
class SimplePath final : public engine::Behaviour {
 public:
  static constexpr engine::Color PointColor{0.2f, 0.4f, 1.0f, 1.0f};
  static constexpr engine::Color PathColor{0.6f, 0.7f, 1.0f, 1.0f};

  static void Describe(engine::TypeBuilder<SimplePath>& type);

  /// Captures where the points stand now; moving them later doesn't move the path. Runs by itself at start.
  void InitData();

  /// The world point `distance` along this path and then along the next ones. Past the end of the chain it is the last
  /// point; only a path with no successor honours `lockAtTheEnd` = false, by answering with the lowest float thrice.
  engine::Vec3 GetPointAtDistance(float distance, bool lockAtTheEnd) const;
  engine::Vec3 GetPoint(int index) const;
  engine::Vec3 GetLastPoint() const;
  float Length() const { return _length; }

  bool HaveNextPath() const { return static_cast<bool>(NextPath); }
  bool HavePreviousPath() const { return static_cast<bool>(PreviousPath); }
  /// Links both ways.
  void SetNextPath(engine::Ref<SimplePath> next);
  void SetPreviousPath(engine::Ref<SimplePath> previous) { PreviousPath = previous; }

  /// Remembers a dot or icon laid on this path. The path display keeps owning it.
  void AddDisplayElement(engine::Ref<engine::SceneObject> element) { _displayElements.push_back(element); }
  /// Recolours the dots one after another, in walking order.
  void ChangeColor(engine::Color color);
  engine::Routine ChangeColorRoutine(engine::Color color);

  std::vector<engine::Ref<engine::Transform>> PathPoints;
  engine::Ref<SimplePath> NextPath;
  engine::Ref<SimplePath> PreviousPath;

 private:
  void OnStart() override { InitData(); }

  float _length = 0.0f;
  std::vector<engine::Vec3> points;  ///< World space.
  std::vector<Segment> segments;
  std::vector<engine::Ref<engine::SceneObject>> _displayElements;
  bool _isInit = false;
};

}  // namespace Ostrel
