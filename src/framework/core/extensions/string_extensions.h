#pragma once

#include <limits>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/json/json_text.h"

namespace Corvana::Tools::Extensions::StringExtensions {

/// The types that a text converts to.
template <class T>
concept HasTextConverter = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

namespace detail {

template <HasTextConverter T>
std::optional<T> Convert(std::string_view input) {
  if constexpr (std::same_as<T, std::string>) {
    return std::string(input);
  } else if constexpr (std::same_as<T, bool>) {
    return Libs::JSON::JSONText::ReadBool(input);
  } else if constexpr (std::is_enum_v<T>) {
    for (const auto& [name, value] : engine::TypeOf<T>().Enumerators()) {
      if (engine::ToLower(name) == engine::ToLower(engine::Trim(input))) return static_cast<T>(value);
    }
    const auto number = engine::ParseNumber<std::underlying_type_t<T>>(input);
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
  } else {
    return engine::ParseNumber<T>(input);
  }
}

/// For a text that did not convert: whether it is a well-formed number all the same, and too large.
template <class T>
bool Overflows(std::string_view input) {
  if constexpr (std::is_integral_v<T>) {
    if (input.starts_with('-') || input.starts_with('+')) input.remove_prefix(1);
    return !input.empty() && input.find_first_not_of("0123456789") == std::string_view::npos;
  } else {
    return std::abs(engine::ParseNumber<long double>(input).value_or(0)) > std::numeric_limits<T>::max();
  }
}

}  // namespace detail

/// Throws `FormatError` when the text is not a `T`. A type that no text converts to gives its default.
template <class T>
T Parse([[maybe_unused]] std::string_view input) {
  if constexpr (HasTextConverter<T>) {
    if (auto value = detail::Convert<T>(input)) return *std::move(value);
    throw engine::FormatError("\"" + std::string(input) + "\" is not a valid " + engine::TypeOf<T>().Name());
  } else {
    return T{};
  }
}

/// A number beyond the type's range counts as read, and gives the nearest end of the range.
template <class T>
bool TryParse([[maybe_unused]] std::string_view input, T& result) {
  result = T{};
  if constexpr (HasTextConverter<T>) {
    if (auto value = detail::Convert<T>(input)) {
      result = *std::move(value);
      return true;
    }
  }
  if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
    input = engine::Trim(input);
    if (detail::Overflows<T>(input)) {
      result = input.starts_with('-') ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
      return true;
    }
  }
  return false;
}

}  // namespace Corvana::Tools::Extensions::StringExtensions
