#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/type_builder.h"

/// The letter cases in which a label can show its text.
namespace TextFormatting {

enum class Formats : std::int32_t { None = 0, LowerCase = 1, UpperCase = 2 };

void Describe(engine::TypeBuilder<TextFormatting::Formats>& type);

std::string Format(std::string_view text, TextFormatting::Formats format);

}  // namespace TextFormatting
