#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace engine {
struct Finger;
}  // namespace engine

namespace Ostrel {

class ArrivalMark;
class PersoInput;

/// Turns touches into the agent's holding flag: any finger down walks, any finger up stops, unless the agent is drawn
/// over a stop that has yet to take him, or stands where the camera hides him: then he walks on until the stop takes
/// him or he is in sight (see `ArrivalMark`).
class PlayerPathController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayerPathController>& type);

  bool IsLocked() const { return _isLocked; }
  void SetIsLocked(bool locked) { _isLocked = locked; }
  /// Ends the walk, then ignores fingers.
  void Lock();
  /// How often `Lock` has been called, so that a holder of the lock can tell whether another wants it too.
  int LockRequests() const { return _lockRequests; }
  /// A finger that went down meanwhile, and is still down, starts the walk at once.
  void Unlock();
  /// Whether the agent walks with no finger down, on to the stop that he was drawn at.
  bool IsWalkingOn() const { return _walkingOn; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void OnFingerDown(const engine::Finger& finger);
  void OnFingerHeld(const engine::Finger& finger);
  void OnFingerUp(const engine::Finger& finger);
  /// Ends the walk, if unlocked, and forgets the finger.
  void Release();
  /// The stop over which the agent is drawn, if he is free to walk on to it.
  engine::Ref<ArrivalMark> Arrival() const;
  void WalkOnTo(engine::Ref<ArrivalMark> stop);

  bool _isLocked = false;
  bool _walkingOn = false;
  engine::Ref<ArrivalMark> _walkingOnTo;
  int _lockRequests = 0;
  engine::Ref<PersoInput> _persoInput;
  float _joyCenterY = 0.0f;           ///< Percent of the screen height; trails the finger.
  std::optional<int> _holdingFinger;  ///< The id of the last finger that went down in a run, until any goes up.
};

}  // namespace Ostrel
