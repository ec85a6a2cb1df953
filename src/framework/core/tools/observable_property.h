#pragma once

#include <utility>

#include "engine/base/event.h"

namespace Corvana::Tools::Class {

/// A value that tells its subscribers of every assignment, even of the value that it already has.
template <class T>
class ObservableProperty {
 public:
  /// Takes the previous value and the new one.
  using OnChange = engine::Event<T, T>;

  ObservableProperty() = default;
  explicit ObservableProperty(T initialValue) : value(std::move(initialValue)) {}

  const T& Value() const { return value; }
  operator const T&() const { return value; }

  /// Notifies first, so a subscriber still reads the previous `Value`.
  void SetValue(T currentValue) {
    OnValueChanged.Raise(value, currentValue);
    value = std::move(currentValue);
  }

  OnChange OnValueChanged;

 private:
  T value{};
};

}  // namespace Corvana::Tools::Class
