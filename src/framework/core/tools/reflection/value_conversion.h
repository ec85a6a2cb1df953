#pragma once

#include "engine/reflect/type_builder.h"

namespace Corvana::Tools {

/// A copy of any value as a `Value`: a string literal becomes a text, and `nullptr` nothing.
template <class T>
engine::Value Box([[maybe_unused]] const T& value) {
  if constexpr (std::same_as<T, engine::Value>) {
    return value;
  } else if constexpr (std::same_as<T, std::nullptr_t>) {
    return {};
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return engine::Value::Of(std::string(value));
  } else {
    return engine::Value::Of(value);
  }
}

/// Whether it is a flag, a number, a text or an enumerator.
bool IsPrimitive(const engine::Value& value);

/// The value as a `type` without converting it: as itself, as one of its bases, inside an optional, or as a handle of
/// another type that accepts its object. Nothing when it is none of these, or is nothing itself.
engine::Value TryCast(const engine::Value& value, const engine::Type& type);

/// As `TryCast`, but nothing gives the type's default, and a mismatch throws `InvalidCastError`.
engine::Value Cast(const engine::Value& value, const engine::Type& type);

/// As `Cast`, and also converts between primitives: texts are parsed, and reals are rounded with halves to even.
/// Throws `FormatError` for a value that the type cannot hold.
engine::Value ChangeType(const engine::Value& value, const engine::Type& type);

}  // namespace Corvana::Tools
