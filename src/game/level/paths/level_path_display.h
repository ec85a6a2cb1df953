#pragma once

#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace engine {
class Template;
}  // namespace engine

namespace Ostrel::LevelDesign {
class StageController;
}  // namespace Ostrel::LevelDesign

namespace Ostrel {

class SimplePath;

/// Lays a dotted line along every path of a new floor, with an icon wherever it crosses a hacking zone.
class LevelPathDisplay final : public engine::Behaviour {
 public:
  /// Paths that run side by side: a single one, or the branches behind a room's doors.
  struct PathSectionData {
    explicit PathSectionData(engine::Ref<SimplePath> path) : paths{path} {}
    explicit PathSectionData(std::vector<engine::Ref<SimplePath>> branches) : paths(std::move(branches)) {}

    std::vector<engine::Ref<SimplePath>> paths;
  };

  /// Of the dots on a path that the agent will walk.
  static constexpr engine::Color kChosenColor{1.0f, 1.0f, 1.0f, 0.8f};

  static void Describe(engine::TypeBuilder<LevelPathDisplay>& type);

  void RemoveCurrentSprites();
  /// Starts drawing the current floor, one dot a frame, in place of any drawing under way.
  void DisplayPath();

 private:
  void OnWake() override;
  void AfterFloorSpawn();

  engine::Routine DisplayPathSequence();
  void FeedAllPath();
  bool HaveHackZone(const SimplePath& path, float distance) const;
  void SpawnDot(SimplePath& path, float distance, engine::Color color);
  void SpawnHackIcon(SimplePath& path, float distance, engine::Color color);
  void Lay(engine::SceneObject& element, SimplePath& path, float distance, engine::Color color);

  engine::Ref<LevelDesign::StageController> _stageController;
  engine::Ref<engine::Template> _lineTemplate;
  engine::Ref<engine::Template> _pathLineHackIcon;
  engine::Ref<engine::Transform> _pathLine;  ///< Parent of the dots.
  float _spacing = 1.0f;
  std::vector<engine::Ref<engine::SceneObject>> _spawnedLines;
  engine::LayerMask GAME_TRIGERS_LAYER{1u << 13};
  std::vector<PathSectionData> _pathDataList;
};

}  // namespace Ostrel
