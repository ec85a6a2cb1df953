#pragma once

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/asset.h"
#include "framework/core/extensions/list_extension.h"
#include "game/level/generator/pattern_descriptor.h"

/// The three exchangeable assets of a level generator. Their state is shared by every user of the same asset. A request
/// that lacks a key, or that meets an empty list, throws `std::out_of_range`.
namespace Corvana::Services::GameTools::LevelGenerator {

class LevelGeneratorBehaviour;

/// A request or an answer. "level", "index" and "score" are numbers, and "name" is a text.
using RequestData = engine::OrderedMap<std::string, std::variant<int, std::string>>;

/// Decides which pattern comes next.
class PatternChooser : public engine::Asset {
 public:
  virtual void Init(engine::Ref<LevelGeneratorBehaviour> generator) { levelGeneratorInstance = generator; }
  virtual Pattern GetPattern(const RequestData& data) = 0;

 protected:
  engine::Ref<LevelGeneratorBehaviour> levelGeneratorInstance;
};

/// Finds the pattern of a deck's name and an index.
class PatternPicker : public engine::Asset {
 public:
  void Init(engine::Ref<LevelGeneratorBehaviour> generator) { levelGeneratorInstance = generator; }

  /// `output` becomes the request that would give the same pattern again.
  virtual Pattern GetPattern(const RequestData& data, RequestData& output) = 0;
  virtual Pattern GetPattern(const RequestData& data) = 0;

 protected:
  engine::Ref<LevelGeneratorBehaviour> levelGeneratorInstance;
};

/// Puts copies of patterns into the scene.
class PatternSpawner : public engine::Asset {
 public:
  void Init(engine::Ref<LevelGeneratorBehaviour> generator) { levelGeneratorInstance = generator; }
  const std::vector<Pattern>& GetCurrentPatterns() const { return currentPatternList; }

  virtual Pattern SpawnPattern(Pattern pattern) = 0;
  virtual void DespawnAll() = 0;

 protected:
  std::vector<Pattern> currentPatternList;
  engine::Ref<LevelGeneratorBehaviour> levelGeneratorInstance;
};

using Tools::Extensions::ListExtension::ClampElement;

/// The first entry for which `fits` holds, else the last.
template <class T, class Predicate>
const T& FirstOrLast(const std::vector<T>& list, Predicate fits) {
  const auto found = std::find_if(list.begin(), list.end(), fits);
  return found != list.end() ? *found : list.at(list.size() - 1);
}

}  // namespace Corvana::Services::GameTools::LevelGenerator
