/*
 * Answers a level and a position from the scripted lists or, past those, from a procedural recipe
 * through the generator's picker. The first procedural pick for a place is stored in a JSON tree
 * and written to the cache, and later requests replay it. Init loads that tree and sets the
 * generator, so it has to run before GetPattern.
 */
#include "game/level/generator/stage_chooser.h"

#include "framework/core/json/json.h"
#include "framework/data/store/data_cache.h"
#include "game/level/generator/level_generator_behaviour.h"

namespace Corvana::Services::GameTools::LevelGenerator {
namespace {

namespace DataCache = DevTools::Cache::DataCache;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONObjectPtr;

/// The object under a number, added if there is none.
JSONObjectPtr Member(const JSONObjectPtr& parent, int number) {
  const std::string key = std::to_string(number);
  // A value of another kind under the key is replaced too, so the caller gets an object it can
  // write to.
  if (!parent->Has(key) || !parent->Get(key)->IsObject()) parent->Set(key, JSONObject::Create());
  return parent->Get(key)->AsObject();
}

}  // namespace

void ScriptedStageLevel::Describe(engine::TypeBuilder<ScriptedStageLevel>& type) {
  type.Field("LevelDescription", &ScriptedStageLevel::LevelDescription)
      .Field("Patterns", &ScriptedStageLevel::Patterns);
}

void ProceduralStagePattern::Describe(engine::TypeBuilder<ProceduralStagePattern>& type) {
  type.Field("DeckName", &ProceduralStagePattern::DeckName)
      .Field("isRandom", &ProceduralStagePattern::isRandom)
      .Field("index", &ProceduralStagePattern::index);
}

void ProceduralStageLevel::Describe(engine::TypeBuilder<ProceduralStageLevel>& type) {
  type.Field("LevelDescription", &ProceduralStageLevel::LevelDescription)
      .Field("FromLevel", &ProceduralStageLevel::FromLevel)
      .Field("ToLevel", &ProceduralStageLevel::ToLevel)
      .Field("Patterns", &ProceduralStageLevel::Patterns);
}

void StageChooser::Describe(engine::TypeBuilder<StageChooser>& type) {
  type.Base<PatternChooser>()
      .Field("ResetCounterForProceduralLevels", &StageChooser::ResetCounterForProceduralLevels)
      .Field("ScriptedLevels", &StageChooser::ScriptedLevels)
      .Field("ProceduralLevels", &StageChooser::ProceduralLevels);
}

void StageChooser::Init(engine::Ref<LevelGeneratorBehaviour> generator) {
  PatternChooser::Init(generator);
  savedPattern = DataCache::GetJSONObject(CACHE_KEY);
  // With nothing in the cache, the choices start from an empty tree.
  if (!savedPattern) savedPattern = JSONObject::Create();
}

Pattern StageChooser::GetPattern(const RequestData& data) {
  const int level = std::get<int>(data.at("level"));
  const int position = std::get<int>(data.at("index"));
  // Levels count from 0: with three scripted levels, 0 to 2 end here and 3 is the first procedural
  // one. Without procedural levels, any higher number repeats the last scripted level.
  if (IsScripted(level)) return ClampElement(ClampElement(ScriptedLevels, level).Patterns, position);

  // The keys are the numbers as requested, before any clamp or counter reset, so two positions
  // past the end of a recipe keep separate choices.
  const JSONObjectPtr choice = Member(Member(savedPattern, level), position);
  if (choice->Has("name")) {
    // What is saved is a deck's name and a place in it, not the pattern itself, so reordering a
    // deck changes what saved levels show.
    const RequestData request{{"name", choice->Get("name")->AsString()}, {"index", choice->Get("index")->AsInt()}};
    return levelGeneratorInstance->GetPicker()->GetPattern(request);
  }

  RequestData output;
  const Pattern pattern = GetProceduralPattern(GetProceduralLevel(level), position, output);
  // Stored only after the pick has succeeded, so a pick that throws is made afresh at the next
  // request.
  choice->Set("name", std::get<std::string>(output.at("name")));
  choice->Set("index", std::get<int>(output.at("index")));
  DataCache::CacheJSONObject(CACHE_KEY, savedPattern);
  return pattern;
}

int StageChooser::GetLevelLength(int level) const {
  // Positions from this length on use the last entry again.
  return static_cast<int>(IsScripted(level) ? ClampElement(ScriptedLevels, level).Patterns.size()
                                            : GetProceduralLevel(level).Patterns.size());
}

const ProceduralStageLevel& StageChooser::GetProceduralLevel(int level) const {
  // With four scripted levels, level 4 is looked up as 0 and level 6 as 2.
  if (ResetCounterForProceduralLevels) level -= static_cast<int>(ScriptedLevels.size());
  return FirstOrLast(ProceduralLevels, [&](const auto& entry) { return entry.isInThisRange(level); });
}

Pattern StageChooser::GetProceduralPattern(const ProceduralStageLevel& level, int position, RequestData& output) const {
  const ProceduralStagePattern& entry = ClampElement(level.Patterns, position);
  RequestData request{{"name", entry.DeckName}};
  // Leaving the index out is what makes the deck picker draw at random.
  if (!entry.isRandom) request["index"] = entry.index;
  return levelGeneratorInstance->GetPicker()->GetPattern(request, output);
}

// Neither form looks at the saved choices or adds to them; that is left to GetPattern.
Pattern StageChooser::GetProceduralPattern(const ProceduralStageLevel& level, int position) const {
  RequestData output;
  return GetProceduralPattern(level, position, output);
}

}  // namespace Corvana::Services::GameTools::LevelGenerator
