/*
 * Changes the handler list by building a new one and swapping it in, while Dispatch keeps the old
 * one alive through its own shared pointer. Handlers may therefore add and remove handlers during
 * a raise. Each rebuild also sheds those whose owner is gone.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace engine {

template <class Drop>
void EventBase::Rebuild(Drop drop) {
  auto kept = std::make_shared<std::vector<Handler>>();
  if (_handlers) {
    // The spare place is for the handler that Append adds next.
    kept->reserve(_handlers->size() + 1);
    for (const Handler& handler : *_handlers) {
      if (handler.IsLive() && !drop(handler)) kept->push_back(handler);
    }
  }
  _handlers = std::move(kept);
}

HandlerId EventBase::Append(Handler handler) {
  handler.id = HandlerId{++_lastId};
  Rebuild([](const Handler&) { return false; });
  // Changing the list in place is right here: Rebuild has just made it, so no raise is walking it.
  return _handlers->emplace_back(std::move(handler)).id;
}

void EventBase::Remove(HandlerId id) {
  Rebuild([id](const Handler& handler) { return handler.id == id; });
}

void EventBase::RemoveAll(const void* target) {
  Rebuild([target](const Handler& handler) { return handler.target == target; });
}

void EventBase::RemoveLast(const void* target, const MethodKey& method) {
  if (!_handlers) return;
  const auto last = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const Handler& handler) {
    return handler.target == target && handler.method == method;
  });
  if (last != _handlers->rend()) Remove(last->id);
}

std::size_t EventBase::Count() const { return _handlers ? std::ranges::count_if(*_handlers, &Handler::IsLive) : 0; }

void EventBase::Dispatch(void* arguments) const {
  const auto snapshot = _handlers;
  if (!snapshot) return;
  for (const Handler& handler : *snapshot) {
    // Asked at each turn, because an earlier handler may have destroyed this one's owner.
    if (handler.IsLive()) handler.call(arguments);
  }
}

}  // namespace engine
