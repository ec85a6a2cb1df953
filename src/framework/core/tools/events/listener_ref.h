#pragma once

#include <memory>

namespace Corvana::Services::DevTools::Event {

/// The token that handlers are registered with. While it is disposed, none of them is called.
class IListenerRef {
 public:
  virtual ~IListenerRef() = default;

  virtual bool IsDisposed() const = 0;

  /// True disposes the token, running `OnDispose` unless it is disposed already; false makes it live again.
  virtual void Dispose(bool disposing) = 0;
  void Dispose() { Dispose(true); }
  virtual void OnDispose() = 0;
};

/// The plain token, shared by its maker and its handlers.
class ListenerRef : public IListenerRef {
 public:
  /// A token, of a subclass if need be, that is disposed when its last holder lets it go.
  template <class T = ListenerRef, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](IListenerRef* token) {
      // A destructor could not do this: it would no longer reach a subclass's hook.
      token->Dispose();
      delete token;
    });
  }

  using IListenerRef::Dispose;
  bool IsDisposed() const final { return disposed; }
  void Dispose(bool disposing) final {
    if (disposing && !disposed) OnDispose();
    disposed = disposing;
  }
  void OnDispose() override {}

 private:
  bool disposed = false;
};

}  // namespace Corvana::Services::DevTools::Event
