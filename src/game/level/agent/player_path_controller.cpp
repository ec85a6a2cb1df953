#include "game/level/agent/player_path_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "game/level/agent/perso_input.h"
#include "game/level/characters/character_model.h"
#include "game/level/flow/game_flow.h"
#include "game/level/paths/arrival_mark.h"
#include "game/level/presentation/audio_manager.h"

namespace Ostrel {

namespace {

constexpr float kCentreLag = 2.0f;  // Percent of the screen height.

float HeightInPercent(const engine::Finger& finger) {
  return finger.position.y / static_cast<float>(engine::Screen::Height()) * 100.0f;
}

}  // namespace

void PlayerPathController::Describe(engine::TypeBuilder<PlayerPathController>& type) {
  type.Property("IsLocked", &PlayerPathController::IsLocked)
      .Operation("Lock", &PlayerPathController::Lock)
      .Operation("Unlock", &PlayerPathController::Unlock);
}

void PlayerPathController::OnWake() { _persoInput = GetComponent<PersoInput>(); }

void PlayerPathController::OnStart() {
  engine::Input::OnFingerDown().Add(this, &PlayerPathController::OnFingerDown);
  engine::Input::OnFingerHeld().Add(this, &PlayerPathController::OnFingerHeld);
  engine::Input::OnFingerUp().Add(this, &PlayerPathController::OnFingerUp);
}

void PlayerPathController::Lock() {
  Release();
  _isLocked = true;
  ++_lockRequests;
}

void PlayerPathController::Unlock() {
  _isLocked = false;
  if (const engine::Finger* finger = _holdingFinger ? engine::Input::FindFinger(*_holdingFinger) : nullptr)
    OnFingerDown(*finger);
}

void PlayerPathController::OnUpdate() {
  if (_isLocked || GameFlow::Status() != GameFlowStatus::Game) return;
  if (_walkingOn) {
    // The trigger locks the walk as it takes him. The camera may meanwhile draw him off the mark, as it turns to the
    // pad; only a stop that no longer takes him, or that he has left behind, ends the walk here.
    if (!_walkingOnTo || _walkingOnTo->IsReached() || !_walkingOnTo->IsNear(GetTransform().Position())) Release();
  } else if (!_persoInput->IsHolding()) {
    // A figure that comes to be drawn over a stop after the finger lifted, as it settles or turns to stand, has
    // arrived as much as one let go there.
    if (const engine::Ref<ArrivalMark> stop = Arrival()) WalkOnTo(stop);
  }
}

void PlayerPathController::OnFingerDown(const engine::Finger& finger) {
  if (GameFlow::Status() != GameFlowStatus::Game) return;
  _holdingFinger = finger.id;
  if (_isLocked || finger.IsOverInterface()) return;

  _walkingOn = false;
  _joyCenterY = HeightInPercent(finger);
  _persoInput->SetIsHolding(true);
  AudioManager::Instance()->StartWalk();
}

void PlayerPathController::OnFingerHeld(const engine::Finger& finger) {
  const float height = HeightInPercent(finger);
  const float side = height >= _joyCenterY ? 1.0f : -1.0f;
  if (std::abs(height - _joyCenterY) > kCentreLag) _joyCenterY = height - kCentreLag * side;
  _persoInput->SetSpeed(side);
}

void PlayerPathController::OnFingerUp(const engine::Finger&) {
  // A finger lifted from a button leaves him walking on, as he was.
  if (!_walkingOn && _persoInput->IsHolding()) {
    _walkingOnTo = Arrival();
    _walkingOn = static_cast<bool>(_walkingOnTo);
  }
  if (!_walkingOn) return Release();
  _holdingFinger.reset();
}

void PlayerPathController::Release() {
  AudioManager::Instance()->StopWalk();
  _holdingFinger.reset();
  _walkingOn = false;
  _walkingOnTo = nullptr;
  if (!_isLocked) _persoInput->SetIsHolding(false);
}

engine::Ref<ArrivalMark> PlayerPathController::Arrival() const {
  if (_isLocked || GameFlow::Status() != GameFlowStatus::Game) return {};
  const engine::Ref<CharacterModel> figure = GetComponentInChildren<CharacterModel>();
  return figure ? ArrivalMark::Under(figure->Owner()) : nullptr;
}

void PlayerPathController::WalkOnTo(engine::Ref<ArrivalMark> stop) {
  _walkingOn = true;
  _walkingOnTo = stop;
  _persoInput->SetIsHolding(true);
  AudioManager::Instance()->StartWalk();
}

}  // namespace Ostrel
