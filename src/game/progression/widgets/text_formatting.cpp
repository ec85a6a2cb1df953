/*
 * Changes a text's letter case by using the enum's value as an index into a table of functions.
 */
#include "game/progression/widgets/text_formatting.h"

#include <array>

#include "engine/base/text.h"

namespace TextFormatting {
namespace {

using Formatter = std::string (*)(std::string_view);

// Must follow the order of the Formats values: UpperCase is 2 and so picks engine::ToUpper.
constexpr std::array<Formatter, 3> _formatters{[](std::string_view text) { return std::string(text); }, engine::ToLower,
                                               engine::ToUpper};

}  // namespace

void Describe(engine::TypeBuilder<TextFormatting::Formats>& type) {
  type.Value("None", TextFormatting::Formats::None)
      .Value("LowerCase", TextFormatting::Formats::LowerCase)
      .Value("UpperCase", TextFormatting::Formats::UpperCase);
}

std::string Format(std::string_view text, TextFormatting::Formats format) {
  // A value outside the table, such as 3, makes at() throw std::out_of_range.
  return _formatters.at(static_cast<std::size_t>(format))(text);
}

}  // namespace TextFormatting
