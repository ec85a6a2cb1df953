#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/core/extensions/serializable_events.h"

namespace Corvana::Services::DevTools {

/// Decides whether this user is offered the developer console.
class ConsoleDisplayer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ConsoleDisplayer>& type);

  virtual bool IsUserAllowed(const std::string& userId) const;

  void Enable(bool b) { OnActivateConsoleEvent.Invoke(b); }
  void OnUserLoggedIn(const std::string& userId) { Enable(IsUserAllowed(userId)); }

  /// Logs an error where no scene holds the console's window.
  void OpenConsole();

  /// Its listeners show or hide the way into the console.
  Harbek::Tools::Extensions::AmbitBoolEvent OnActivateConsoleEvent;

 private:
  void OnWake() override { OnUserLoggedIn(""); }
};

}  // namespace Corvana::Services::DevTools
