/*
 * Turns a shared value of any type into label text.
 */
#include "game/level/variables/variable_ref.h"

void VariableRef::Describe(engine::TypeBuilder<VariableRef>& type) { type.Field("Value", &VariableRef::Value); }

std::string VariableRef::ToString() const { return TextOf(Value); }

std::string VariableRef::TextOf(const engine::Node& value) {
  if (value.IsNull()) return {};
  // Scalars are shown bare, so text gets no JSON quotes; lists and maps become JSON.
  return value.IsScalar() ? value.AsText() : engine::WriteJson(value);
}
