#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Label;
}  // namespace engine

/// A developer's panel that counts in the preferences. Data shared between applications is not available in this build.
class TestSharedData final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<TestSharedData>& type);

  int GetDefaultValue() const;
  void SetDefaultValue(int value);
  int GetSharedValue() const { return 0; }
  void SetSharedValue(int /*value*/) {}
  void IncrementDefaultValue(int step);
  void IncrementSharedValue(int step);
  void UpdateTexts();

 private:
  engine::Ref<engine::Label> defaultText;
  engine::Ref<engine::Label> sharedText;
  engine::Ref<engine::Label> waitingAuthText;
  std::string key = "TestSharedData";
};
