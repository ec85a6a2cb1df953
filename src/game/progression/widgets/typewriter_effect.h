#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

/// Reveals its label's text one character at a time, at a pace of its time rather than of its frames, then shows a
/// control.
class TypewriterEffect final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<TypewriterEffect>& type);

  void StartEffect() { isActive = true; }
  /// For the rest of this text, as fast as one character a frame at 60 frames a second, whatever the frame rate.
  void Quick() { charsPerSecond = kQuickInterval; }
  /// One frame's step.
  void OnStartWriter();
  void OnFinish();

 private:
  static constexpr float kInterval = 0.2f;
  static constexpr float kQuickInterval = 1.0f / 60;

  void OnWake() override;
  void OnUpdate() override { OnStartWriter(); }

  float charsPerSecond = kInterval;  ///< Despite its name, the seconds between two characters.
  std::string words;
  bool isActive = false;
  float timer = 0;  ///< The characters that the time since the last one has paid for, a fraction of one between frames.
  engine::Ref<engine::Label> myText;
  std::size_t currentPos = 0;  ///< Bytes shown; always a whole number of characters.
  engine::Ref<engine::SceneObject> btnNext;
};
