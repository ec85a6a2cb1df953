#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

/// Shows the player's groups of two A/B tests, and lets a tester force one.
class DemoScriptABTesting final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<DemoScriptABTesting>& type);

  void SetGroup();
  void NextScene();

 private:
  void OnStart() override;

  engine::Ref<engine::Label> text;
  engine::Ref<engine::Label> abAdsText;
  engine::Ref<engine::InputField> abTestingInput;
  engine::Ref<engine::InputField> groupInput;
};

/// Shows the same groups in another scene, to prove that they last.
class DemoScriptPersistentABTesting final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<DemoScriptPersistentABTesting>& type);

  void NextScene();

 private:
  void OnStart() override;

  engine::Ref<engine::Label> txt;
};
