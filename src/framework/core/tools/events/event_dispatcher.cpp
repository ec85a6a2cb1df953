/*
 * Stores registrations in one global table, keyed by event name, and runs them when an event is
 * triggered. The header's templates wrap typed actions and payloads, so this code deals only in
 * `engine::Value`. Registrations whose token is disposed are not removed at that moment: a
 * dispatch drops them when it reaches them.
 */
#include "framework/core/tools/events/event_dispatcher.h"

#include <unordered_map>

#include "framework/core/log/harbek_log.h"

namespace Corvana::Services::DevTools::Event {
namespace {

/// Shared, so that a handler outlives a call in which it is removed.
using Handlers = std::vector<std::shared_ptr<Handler>>;

struct State {
  std::unordered_map<std::string, Handlers> _listener;
  // Incremented before use, so the first id is 1. All events share the counter.
  int _id = 0;
};

// The pointer survives the insertion of other events, but not the erasure of this event's entry.
Handlers* FindHandlers(const std::string& eventName) {
  auto& events = engine::Global<State>()._listener;
  const auto found = events.find(eventName);
  return found == events.end() ? nullptr : &found->second;
}

}  // namespace

int EventDispatcher::Register(std::shared_ptr<IListenerRef> listener, const std::string& eventName,
                              Handler::Action action) {
  if (!listener) throw engine::ArgumentError("A handler of \"" + eventName + "\" has no listener");
  State& state = engine::Global<State>();
  state._listener[eventName].push_back(std::make_shared<Handler>(std::move(listener), std::move(action), ++state._id));
  return state._id;
}

int EventDispatcher::Unlisten(const std::string& eventName, int idHandler) {
  Handlers* handlers = FindHandlers(eventName);
  if (!handlers) return kNoSuchEvent;
  const auto found = std::find_if(handlers->begin(), handlers->end(),
                                  [&](const auto& handler) { return handler->GetId() == idHandler; });
  if (found == handlers->end()) return kNoSuchHandler;

  // Let go last: that may run a token's hook, which may use the bus.
  const std::shared_ptr<Handler> removed = *found;
  handlers->erase(found);
  if (handlers->empty()) engine::Global<State>()._listener.erase(eventName);
  return kRemoved;
}

void EventDispatcher::Dispatch(const std::string& eventName, const std::function<engine::Value()>& valueForHandler) {
  if (!FindHandlers(eventName)) {
    HarbekLog::Log("Event " + eventName + " triggered but there is no body to listen... \n" + eventName +
                   " is very sad");
    return;
  }
  std::size_t i = 0;
  // Looks the list up again on each turn, because a handler may unlisten the last registration and
  // so erase the entry.
  for (Handlers* handlers = nullptr; (handlers = FindHandlers(eventName)) && i < handlers->size();) {
    const std::shared_ptr<Handler> handler = (*handlers)[i];
    if (handler->Listener->IsDisposed()) {
      // `i` stays put, since the next handler has moved into this slot.
      handlers->erase(handlers->begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      // Builds the value anew for each handler, so that one which changes its clone doesn't affect
      // the next.
      handler->HandlerAction(valueForHandler());
      ++i;
    }
  }
}

engine::Value EventDispatcher::Convert(const engine::Value& value, const engine::Type& type) {
  if (engine::Value same = Tools::TryCast(value, type)) return same;
  return Tools::IsPrimitive(value) ? Tools::ChangeType(value, type) : engine::Value(type);
}

}  // namespace Corvana::Services::DevTools::Event
