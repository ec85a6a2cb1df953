#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

/// Reveals its label's text one character at a time, then shows a control.
class TypewriterEffect final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<TypewriterEffect>& type);

  void StartEffect() { isActive = true; }
  /// One character a frame, for the rest of this text.
  void Quick() { charsPerSecond = 0; }
  /// One frame's step.
  void OnStartWriter();
  void OnFinish();

 private:
  static constexpr float kInterval = 0.2f;

  void OnWake() override;
  void OnUpdate() override { OnStartWriter(); }

  float charsPerSecond = kInterval;  ///< Despite its name, the seconds between two characters.
  std::string words;
  bool isActive = false;
  float timer = 0;
  engine::Ref<engine::Label> myText;
  std::size_t currentPos = 0;  ///< Bytes shown; always a whole number of characters.
  engine::Ref<engine::SceneObject> btnNext;
};
