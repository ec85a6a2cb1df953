#pragma once

#include "framework/core/json/json_ptr.h"
#include "game/level/generator/generator_parts.h"

namespace Corvana::Services::GameTools::LevelGenerator {

/// A level whose every pattern is given.
struct ScriptedStageLevel {
  static void Describe(engine::TypeBuilder<ScriptedStageLevel>& type);

  std::string LevelDescription;
  std::vector<Pattern> Patterns;
};

/// One place of a procedural level: a deck, and a fixed or a random pattern of it.
struct ProceduralStagePattern {
  static void Describe(engine::TypeBuilder<ProceduralStagePattern>& type);

  std::string DeckName;
  bool isRandom = false;
  int index = 0;
};

/// The recipe of a range of levels, both ends included.
struct ProceduralStageLevel {
  static void Describe(engine::TypeBuilder<ProceduralStageLevel>& type);

  bool isInThisRange(int level) const { return FromLevel <= level && level <= ToLevel; }

  std::string LevelDescription;
  int FromLevel = 0;
  int ToLevel = 0;
  std::vector<ProceduralStagePattern> Patterns;
};

/// Numbered levels, asked for by "level" and "index": the scripted ones, then procedural ones. Each procedural choice
/// is remembered in the cache, so a level is the same every time it is played.
class StageChooser final : public PatternChooser {
 public:
  static constexpr const char* CACHE_KEY = "LEVEL_GENERATOR_STAGE_SAVED";

  static void Describe(engine::TypeBuilder<StageChooser>& type);

  void Init(engine::Ref<LevelGeneratorBehaviour> generator) override;
  Pattern GetPattern(const RequestData& data) override;

  int GetLevelLength(int level) const;

  /// The first whose range holds the level, else the last.
  const ProceduralStageLevel& GetProceduralLevel(int level) const;
  Pattern GetProceduralPattern(const ProceduralStageLevel& level, int position, RequestData& output) const;
  Pattern GetProceduralPattern(const ProceduralStageLevel& level, int position) const;

  bool ResetCounterForProceduralLevels = false;  ///< The ranges count from the first level after the scripted ones.
  std::vector<ScriptedStageLevel> ScriptedLevels;
  std::vector<ProceduralStageLevel> ProceduralLevels;

 private:
  bool IsScripted(int level) const { return level < std::ssize(ScriptedLevels) || ProceduralLevels.empty(); }

  Libs::JSON::JSONObjectPtr savedPattern;  ///< By level, then by position: the deck's "name" and the "index" in it.
};

}  // namespace Corvana::Services::GameTools::LevelGenerator
