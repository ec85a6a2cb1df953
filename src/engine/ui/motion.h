#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Livens an object up, in real time, from the moment it is enabled. It moves the picture and never the transform, so
/// it gets in the way of no tween, layout or finger, and costs nothing in a frame that is not drawn.
class Motion final : public Widget {
 public:
  enum class Kind {
    Pop,    ///< Grows in, a little too far, and settles.
    Fade,   ///< Fades in.
    Slide,  ///< Fades in while coming from `offset`.
    Pulse,  ///< Swells and shrinks by `amount`, for ever.
    Bob,    ///< Swings to `offset` and back, for ever.
    Spin,   ///< Turns clockwise, for ever.
  };

  static void Describe(TypeBuilder<Motion>& type);

  void Restart();

  void Affect(Appearance& appearance) const override;

 private:
  void OnEnable() override { Restart(); }

  Kind _kind = Kind::Pop;
  float _duration = 0.3f;  ///< Of the entrance, or of one cycle.
  float _delay = 0;
  float _amount = 0.05f;
  Vec2 _offset{0, -60};
  double _startTime = 0;
};

void Describe(TypeBuilder<Motion::Kind>& type);

}  // namespace engine
