#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "framework/core/tools/events/listener_ref.h"

namespace Corvana::Services::DevTools::Event {

/// A token on a scene object, disposed when the component is destroyed.
class ComponentListenerRef final : public engine::Behaviour, public IListenerRef {
 public:
  /// An object that never woke gets no `OnDestroy`.
  ~ComponentListenerRef() override { _listenerRef->Dispose(); }

  using IListenerRef::Dispose;
  bool IsDisposed() const override { return _listenerRef->IsDisposed(); }
  void Dispose(bool disposing) override {
    if (disposing && !IsDisposed()) OnDispose();
    _listenerRef->Dispose(disposing);
  }
  void OnDispose() override {
    if (OnDisposeMethod) OnDisposeMethod();
  }

  /// The state of this token, which handlers may hold beyond the component's end.
  std::shared_ptr<IListenerRef> SharedToken() const { return _listenerRef; }

  std::function<void()> OnDisposeMethod;

 private:
  void OnDestroy() override { Dispose(); }

  std::shared_ptr<ListenerRef> _listenerRef = ListenerRef::Create();
};

}  // namespace Corvana::Services::DevTools::Event
