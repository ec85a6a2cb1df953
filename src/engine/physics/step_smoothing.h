#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

/// For an object that is moved in physics steps, which do not keep pace with frames. Steps see its true pose; the rest
/// of a frame sees it between its last two, less than a step behind, and so it glides. A position or a rotation that
/// is set outside a step holds at once.
class StepSmoothing final : public Behaviour {
 private:
  class Driver;

  /// The position or the rotation, in local space.
  template <class T>
  struct Trail {
    T previous{};
    T current{};
    T shown{};  ///< Finding anything else in the transform means that it was set from outside.
  };

  void OnEnable() override;
  void OnDisable() override;

  void RestoreTruePose();
  void ShowBetween(float fraction);

  Trail<Vec3> _position;
  Trail<Quat> _rotation;
  bool _stepping = false;  ///< The transform holds the true pose, for this frame's steps.
};

}  // namespace engine
