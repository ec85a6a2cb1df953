/*
 * Makes the console's switch and its event known to the engine's type system, and opens the
 * in-game console on request.
 */
#include "services/console/console_displayer.h"

#include "engine/console/console.h"
#include "engine/console/console_window.h"
#include "framework/data/store/corvanaer_checker.h"

namespace Corvana::Services::DevTools {

void ConsoleDisplayer::Describe(engine::TypeBuilder<ConsoleDisplayer>& type) {
  type.Field("OnActivateConsoleEvent", &ConsoleDisplayer::OnActivateConsoleEvent)
      .Operation("Enable", &ConsoleDisplayer::Enable)
      .Operation("OpenConsole", &ConsoleDisplayer::OpenConsole);
}

// The checker alone decides, and it is asked again on each call.
bool ConsoleDisplayer::IsUserAllowed(const std::string& userId) const {
  return ExternalServices::CorvanaerChecker::CorvanaerChecker::IsCorvanaer(userId);
}

void ConsoleDisplayer::OpenConsole() {
  // Without a `ConsoleWindow` object the console's state is left alone, and the log names the flag
  // that is needed.
  if (!engine::FindObjectOfType<engine::ConsoleWindow>()) {
    return engine::Log::Error("Console: Need flag 'DebugLog' to enable the in-game console!");
  }
  engine::Global<engine::Console>().SetOpen(true);
}

}  // namespace Corvana::Services::DevTools
