#pragma once

#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder.h"

namespace engine {

/// Calls bound in a data file: one call or a list of them. A call is "Path:Type.Operation", or
/// `{call: "Path:Type.Operation", args: [...]}`. Without a path the target is the nearest `Type` (see `^` in
/// "docs/data-files.md"). A property's name calls its setter.
class BoundCalls {
 public:
  bool IsEmpty() const { return _calls.empty(); }

  /// A call without arguments of its own gets these if it takes any. One whose target is gone is skipped.
  void Invoke(std::span<const Value> arguments) const;

  void Read(const Node& node, const ReadContext& context, std::span<const TypeGetter> eventParameters = {});
  Node Write() const;
  void Remap(const CopyMap& copies);

 private:
  struct Call {
    RefBase target;
    const Operation* operation = nullptr;
    std::vector<Value> arguments;
  };

  std::vector<Call> _calls;
};

/// An event field whose first listeners come from the data file. Copying a template copies only those.
template <class... Args>
class BoundEvent : public Event<const Args&...> {
 public:
  BoundEvent() = default;
  BoundEvent(const BoundEvent& other) : Event<const Args&...>(), _bound(other._bound) {}
  BoundEvent& operator=(const BoundEvent& other) {
    _bound = other._bound;
    return *this;
  }

  /// Runs the bound calls, then the handlers added in code.
  void Invoke(const Args&... args) const {
    if (!_bound.IsEmpty()) _bound.Invoke(std::array<Value, sizeof...(Args)>{Value::Of(args)...});
    this->Raise(args...);
  }

  void Read(const Node& node, const ReadContext& context) {
    _bound.Read(node, context, std::array<TypeGetter, sizeof...(Args)>{&TypeOf<Args>...});
  }
  Node Write() const { return _bound.Write(); }
  void Remap(const CopyMap& copies) { _bound.Remap(copies); }

 private:
  using Event<const Args&...>::Raise;

  BoundCalls _bound;
};

}  // namespace engine
