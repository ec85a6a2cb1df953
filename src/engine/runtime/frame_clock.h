#pragma once

#include <cstdint>

namespace engine {

/// The state behind `Time`, which only the frame loop advances.
struct FrameClock {
  FrameClock();

  /// Takes in the time that has passed since the last frame.
  void BeginFrame();

  /// Uses up one physics step; false when game time has not filled another.
  bool BeginStep();

  double startSeconds;
  double lastSeconds;
  double gameTime = 0;
  std::int64_t frameCount = 0;
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  float fixedStep = 0.02f;
  float stepOfFrame = 0;  ///< `fixedStep` as it was when the frame began.
  bool inStep = false;

  /// Counted in steps rather than seconds, so that slow motion, which shrinks the step, sets off no burst of them.
  double stepsDue = 0;
};

}  // namespace engine
