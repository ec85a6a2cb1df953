#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace engine {
struct Finger;
}  // namespace engine

namespace Ostrel {

class PersoInput;

/// Turns touches into the agent's holding flag: any finger down walks, any finger up stops.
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

 private:
  void OnWake() override;
  void OnStart() override;

  void OnFingerDown(const engine::Finger& finger);
  void OnFingerHeld(const engine::Finger& finger);
  void OnFingerUp(const engine::Finger&) { Release(); }
  void Release();

  bool _isLocked = false;
  int _lockRequests = 0;
  engine::Ref<PersoInput> _persoInput;
  float _joyCenterY = 0.0f;           ///< Percent of the screen height; trails the finger.
  std::optional<int> _holdingFinger;  ///< The id of the last finger that went down in a run, until any goes up.
};

}  // namespace Ostrel
