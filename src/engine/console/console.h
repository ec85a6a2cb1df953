#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/console/console_node.h"
#include "engine/reflect/type.h"
#include "engine/runtime/system.h"

namespace engine {

/// A page of the console: a tree of rows, built again whenever it has been invalidated.
class ConsoleView {
 public:
  virtual ~ConsoleView() = default;

  virtual std::string Title() const = 0;

  /// Safe from a row's own action: the rows stay until they are next asked for.
  void Invalidate() { _stale = true; }
  ConsoleNode& Rows();

 protected:
  /// Fills `Root`, which is empty.
  virtual void RebuildView() = 0;
  ConsoleNode& Root() { return _root; }

 private:
  ConsoleNode _root;
  bool _stale = true;
};

/// A button of the console. It makes one of every registered subclass.
class ConsoleCommand {
 public:
  static void Describe(TypeBuilder<ConsoleCommand>& /*type*/) {}

  virtual ~ConsoleCommand() = default;

  virtual std::string Name() const = 0;
  virtual void Execute() = 0;

  bool closesConsole = true;  ///< Read after each `Execute`.
};

/// The developer console, less its looks (see `ConsoleWindow`): the log from its first use on, the commands, and a
/// stack of views. Reach it with `Global<Console>()`. While it is open, it has the back key.
class Console final : public System {
 public:
  Console();

  bool IsOpen() const { return _open; }
  void SetOpen(bool open) { _open = open; }

  /// The latest entries, oldest first.
  const std::deque<LogEntry>& Entries() const { return _entries; }
  void ClearEntries() { _entries.clear(); }

  const std::vector<std::unique_ptr<ConsoleCommand>>& Commands() const { return _commands; }
  void Run(ConsoleCommand& command);

  /// The view must belong to a command, or to a view that does.
  void Push(ConsoleView& view);

  /// Leaves the top view or, from the log, the console.
  void Back();

  /// Null while the log shows.
  ConsoleView* Top() const { return _views.empty() ? nullptr : _views.back(); }

 private:
  void OnInput() override;

  bool _open = false;
  std::deque<LogEntry> _entries;
  std::vector<std::unique_ptr<ConsoleCommand>> _commands;
  std::vector<ConsoleView*> _views;
};

}  // namespace engine
