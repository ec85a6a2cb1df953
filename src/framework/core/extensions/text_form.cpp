/*
 * Picks the first form that fits a boxed value and returns no text when the value, its referenced
 * object or its written node is absent.
 */
#include "framework/core/extensions/text_form.h"

namespace Corvana::Tools::Extensions {

std::optional<std::string> TextForm(const engine::Value& value) {
  if (!value) return std::nullopt;
  const engine::Type& type = *value.GetType();
  if (type.GetKind() == engine::Type::Kind::Ref) {
    const engine::Object* object = static_cast<const engine::RefBase*>(value.Data())->GetObject();
    return object ? std::optional(object->Name()) : std::nullopt;
  }
  const engine::Node node = value.Write();
  if (node.IsNull()) return std::nullopt;
  // Enumerators are tried before the scalar form, because both start from the same number. A
  // number that matches no enumerator falls through to the last line.
  for (const engine::Type::Enumerator& enumerator : type.Enumerators()) {
    if (enumerator.value == node.AsLong()) return enumerator.name;
  }
  return node.IsScalar() ? node.AsText() : engine::WriteJson(node);
}

}  // namespace Corvana::Tools::Extensions
