/*
 * Holds the console's state: the latest log entries, one instance of each command type that can be
 * created, and a stack of views it does not own. Views build their rows lazily, when asked for
 * them after an invalidation.
 */
#include "engine/console/console.h"

#include "engine/base/global.h"
#include "engine/input/input.h"
#include "engine/reflect/type_registry.h"

namespace engine {
namespace {

constexpr std::size_t kEntriesKept = 300;

}  // namespace

ConsoleNode& ConsoleView::Rows() {
  if (std::exchange(_stale, false)) {
    _root.children.clear();
    RebuildView();
  }
  return _root;
}

Console::Console() {
  // Asking for a key makes the input's system first, and so has it run before this one.
  Input::WasPressed(Key::Back);
  // Looks the console up for each message instead of capturing `this`, so messages that come when
  // there is none are dropped.
  Log::OnMessage().Add([](const LogEntry& entry) {
    Console* console = FindGlobal<Console>();
    if (!console) return;
    if (console->_entries.size() == kEntriesKept) console->_entries.pop_front();
    console->_entries.push_back(entry);
  });
  for (const Type* type : TypeRegistry::Current().All()) {
    if (type->IsA(TypeOf<ConsoleCommand>()) && type->CanCreate()) _commands.push_back(type->CreateAs<ConsoleCommand>());
  }
}

void Console::Run(ConsoleCommand& command) {
  command.Execute();
  if (command.closesConsole) _open = false;
}

void Console::Push(ConsoleView& view) {
  view.Invalidate();
  _views.push_back(&view);
}

void Console::Back() {
  if (_views.empty()) return SetOpen(false);
  _views.pop_back();
}

void Console::OnInput() {
  // The key is taken only while the console is open, and is otherwise left for others.
  if (_open && Input::TakeKey(Key::Back)) Back();
}

}  // namespace engine
