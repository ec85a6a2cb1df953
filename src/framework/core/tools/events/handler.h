#pragma once

#include <functional>

#include "engine/reflect/value.h"
#include "framework/core/tools/events/listener_ref.h"

namespace Corvana::Services::DevTools::Event {

/// A registration that can be told from the others.
class IHandler {
 public:
  virtual ~IHandler() = default;
  virtual int GetId() const = 0;
};

/// A registration's number and its token.
class HandlerId : public IHandler {
 public:
  HandlerId(std::shared_ptr<IListenerRef> listener, int id) : Id(id), Listener(std::move(listener)) {}

  int GetId() const override { return Id; }

  int Id;
  const std::shared_ptr<IListenerRef> Listener;
};

/// A registration with what it calls.
class Handler final : public HandlerId {
 public:
  using Action = std::function<void(const engine::Value&)>;

  Handler(std::shared_ptr<IListenerRef> listener, Action action, int id)
      : HandlerId(std::move(listener), id), HandlerAction(std::move(action)) {}

  const Action HandlerAction;
};

}  // namespace Corvana::Services::DevTools::Event
