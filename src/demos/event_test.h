#pragma once

#include <string>

#include "engine/scene/behaviour.h"

/// Shows the event bus at work: logs the message of each "trigger" event that its filter lets through. Its object needs
/// a `ComponentListenerRef`.
class EventTest final : public engine::Behaviour {
 public:
  struct CustomEvent {
    bool ShouldTrigger = false;
    std::string Message;
  };

 private:
  void OnStart() override;
};

/// Sends the events that `EventTest` listens to.
class ButtonScript final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ButtonScript>& type);

  void TriggerAndShouldShow();
  void TriggerAndShouldNotShow();
};
