/*
 * Converts boxed values to a described type, with three degrees of tolerance. `TryCast` answers a
 * misfit with an empty value, `Cast` throws instead, and `ChangeType` also converts between
 * primitives, leaving the rest to `Cast`. A primitive is converted by way of a `Node`, which the
 * target type then reads.
 */
#include "framework/core/tools/reflection/value_conversion.h"

#include <cmath>

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "framework/core/extensions/text_form.h"

namespace Corvana::Tools {
namespace {

using engine::Node;
using engine::Type;
using engine::Value;
using Kind = Type::Kind;

bool IsPrimitiveKind(Kind kind) {
  return kind == Kind::Bool || kind == Kind::Integer || kind == Kind::Real || kind == Kind::Text || kind == Kind::Enum;
}

Value ReadValue(const Node& node, const Type& type) {
  Value value(type);
  type.Read(value.Data(), node);
  return value;
}

// Asks about the object itself, not the handle's declared type, so a handle to a base can become
// one to a derived class. A null handle always passes and stays null.
Value CastHandle(const engine::RefBase& handle, const Type& type) {
  if (handle && !type.Element()->Accepts(*handle.GetObject())) return {};
  Value cast(type);
  *static_cast<engine::RefBase*>(cast.Data()) = handle;
  return cast;
}

/// The node that a primitive of kind `to` reads as the nearest thing to `value`.
Node NodeFor(const Value& value, Kind to) {
  if (to == Kind::Text) return *Extensions::TextForm(value);
  const Node node = value.Write();
  switch (value.GetType()->GetKind()) {
    case Kind::Text: {
      const std::string_view text = engine::Trim(node.AsText());
      // Trimmed, and in lower case for a flag, so " True " is read as "true".
      return Node::Plain(to == Kind::Bool ? engine::ToLower(text) : std::string(text));
    }
    case Kind::Bool: return to == Kind::Bool ? node : Node(node.AsBool() ? 1 : 0);
    default: break;
  }
  // Only numbers and enums get this far; any but zero is true.
  if (to == Kind::Bool) return node.AsDouble() != 0;
  const bool rounds = to != Kind::Real && value.GetType()->GetKind() == Kind::Real;
  // A whole number or enum cannot take a fraction, so 2.7 is passed on as "3", rounded and not cut
  // to 2.
  return rounds ? Node::Plain(fmt::format("{:.0f}", node.AsDouble())) : node;
}

}  // namespace

bool IsPrimitive(const Value& value) { return value && IsPrimitiveKind(value.GetType()->GetKind()); }

Value TryCast(const Value& value, const Type& type) {
  if (!value) return {};
  const Type& own = *value.GetType();
  if (own.IsA(type)) return Value(type, own.CastTo(const_cast<void*>(value.Data()), type));
  // Wraps only the optional's exact element type: a 32-bit integer does not become an optional
  // 64-bit one here.
  if (type.GetKind() == Kind::Optional && type.Element() == &own) return ReadValue(value.Write(), type);
  if (type.GetKind() == Kind::Ref && own.GetKind() == Kind::Ref) {
    return CastHandle(*static_cast<const engine::RefBase*>(value.Data()), type);
  }
  return {};
}

Value Cast(const Value& value, const Type& type) {
  // Null becomes the default of the requested type, where `TryCast` would return an empty value.
  if (!value) return Value(type);
  if (Value cast = TryCast(value, type)) return cast;
  throw engine::InvalidCastError(value.GetType()->FullName() + " is not a " + type.FullName());
}

Value ChangeType(const Value& value, const Type& type) {
  // An optional is judged by its element, but `ReadValue` below still gets the optional type, so
  // the result is an optional.
  const Type& plain = type.GetKind() == Kind::Optional ? *type.Element() : type;
  if (!IsPrimitive(value) || !IsPrimitiveKind(plain.GetKind()) || value.GetType() == &plain) return Cast(value, type);
  try {
    return ReadValue(NodeFor(value, plain.GetKind()), type);
  } catch (const engine::DataError& error) {
    throw engine::FormatError(error.what());
  }
}

}  // namespace Corvana::Tools
