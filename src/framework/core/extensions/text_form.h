#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/reflect/type_builder.h"

namespace Corvana::Tools::Extensions {

/// How a boxed value reads in a log: an enumerator or an object by its name, a scalar as it is written, anything else
/// as JSON. Nothing for an absent value.
std::optional<std::string> TextForm(const engine::Value& value);

/// The same for any value, which may also have a `ToString` of its own. An absent one reads as the empty text.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::to_string(value);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { value->ToString(); }) {
    return value ? value->ToString() : std::string();
  } else if constexpr (requires { value.has_value(), *value; }) {
    return value ? TextOf(*value) : std::string();
  } else {
    return TextForm(engine::Value::Of(value)).value_or("");
  }
}

/// The text forms of the items with `separator` between them.
template <class Items>
std::string JoinTexts(const Items& items, std::string_view separator) {
  std::string text;
  std::string_view before;
  for (const auto& item : items) text.append(std::exchange(before, separator)).append(TextOf(item));
  return text;
}

}  // namespace Corvana::Tools::Extensions
