#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel {

enum class FloorState { Todo, Doing, Done };

/// One floor in the row of a building's floors. Its looks are states of the animator on its object.
class FloorLabel final : public engine::Behaviour {
 public:
  FloorState State() const { return _currentState; }
  void SetState(FloorState state);

 private:
  FloorState _currentState = FloorState::Todo;
};

}  // namespace Ostrel
