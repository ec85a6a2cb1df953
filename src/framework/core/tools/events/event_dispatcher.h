#pragma once

#include <string>

#include "framework/core/tools/events/component_listener_ref.h"
#include "framework/core/tools/events/handler.h"
#include "framework/core/tools/reflection/value_conversion.h"

namespace Corvana::Services::DevTools::Event {

/// The application's bus of named events. Handlers run in the order of their registration, over the live list: one
/// that is added during a dispatch is called by it. An exception ends the dispatch. Main thread only.
class EventDispatcher {
 public:
  /// What `Unlisten` answers.
  static constexpr int kRemoved = 1;
  static constexpr int kNoSuchEvent = -1;
  static constexpr int kNoSuchHandler = -2;

  /// Answers the handler's id. The action gets the event's value if that is a `T`, its conversion if it is a number,
  /// text, flag or enumerator, and the default of `T` otherwise.
  template <class T>
  static int Listen(std::shared_ptr<IListenerRef> listener, const std::string& eventName,
                    std::function<void(const T&)> action, std::function<bool(const T&)> filter = {}) {
    return Register(std::move(listener), eventName, [action, filter](const engine::Value& value) {
      const T converted = Unpack(value, std::type_identity<T>());
      if (!filter || filter(converted)) action(converted);
    });
  }

  template <class T>
  static int Listen(engine::Ref<ComponentListenerRef> listener, const std::string& eventName,
                    std::function<void(const T&)> action, std::function<bool(const T&)> filter = {}) {
    return Listen<T>(listener->SharedToken(), eventName, std::move(action), std::move(filter));
  }

  static int Unlisten(const std::string& eventName, int idHandler);

  /// A value that has a `Clone`, or points to something that has, is cloned for each handler.
  template <class T>
  static void Trigger(const std::string& eventName, const T& eventValue) {
    Dispatch(eventName, [&] {
      if constexpr (requires { eventValue.Clone(); }) {
        return Pack(eventValue.Clone());
      } else if constexpr (requires { eventValue->Clone(); }) {
        return eventValue ? Pack(eventValue->Clone()) : engine::Value();
      } else {
        return Pack(eventValue);
      }
    });
  }
  static void Trigger(const std::string& eventName) { Trigger(eventName, nullptr); }

 private:
  /// A shared pointer in a form from which a handler can take it as one of its described bases.
  struct SharedRecord {
    std::shared_ptr<void> instance;
    const engine::Type* type = nullptr;
  };

  template <class T>
  static engine::Value Pack(const T& value) {
    return Tools::Box(value);
  }
  template <class T>
  requires(!std::is_const_v<T>) static engine::Value Pack(const std::shared_ptr<T>& record) {
    return record ? engine::Value::Of(SharedRecord{record, &engine::TypeOf<T>()}) : engine::Value();
  }

  template <class T>
  static T Unpack(const engine::Value& value, std::type_identity<T>) {
    return Convert(value, engine::TypeOf<T>()).template Get<T>();
  }
  template <class T>
  static std::shared_ptr<T> Unpack(const engine::Value& value, std::type_identity<std::shared_ptr<T>>) {
    const auto* record = value.TryGet<SharedRecord>();
    if (!record) return Convert(value, engine::TypeOf<std::shared_ptr<T>>()).template Get<std::shared_ptr<T>>();
    void* const base = record->type->CastTo(record->instance.get(), engine::TypeOf<std::remove_const_t<T>>());
    return base ? std::shared_ptr<T>(record->instance, static_cast<T*>(base)) : nullptr;
  }

  static int Register(std::shared_ptr<IListenerRef> listener, const std::string& eventName, Handler::Action action);
  static void Dispatch(const std::string& eventName, const std::function<engine::Value()>& valueForHandler);
  static engine::Value Convert(const engine::Value& value, const engine::Type& type);
};

}  // namespace Corvana::Services::DevTools::Event
