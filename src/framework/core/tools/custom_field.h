/*
 * Pairs a key with a value, taking both by value and moving them into mutable members.
 */
#pragma once

#include <string>
#include <utility>

namespace Corvana::Tools::Class {

/// A named value.
template <class T>
struct CustomField {
  CustomField(std::string key, T value) : Key(std::move(key)), Value(std::move(value)) {}

  std::string Key;
  T Value;
};

}  // namespace Corvana::Tools::Class
