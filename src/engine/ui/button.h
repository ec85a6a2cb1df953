#pragma once

#include "engine/scene/bound_event.h"
#include "engine/ui/control.h"

namespace engine {

/// A control that raises an event when it is clicked.
class Button final : public Control {
 public:
  static void Describe(TypeBuilder<Button>& type);

  BoundEvent<> OnClick;

 private:
  void Activate() override { OnClick.Invoke(); }
};

}  // namespace engine
