#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The spelling of strings, numbers and words in JSON text. It is a stored format and ignores the locale.
namespace Corvana::Libs::JSON::JSONText {

/// Escapes the quote, the backslash and the five control characters that have a letter. Never writes "\u".
void AppendEscaped(std::string& out, std::string_view text);
void AppendQuoted(std::string& out, std::string_view text);
void AppendLineStart(std::string& out, int indent);

/// At most 15 significant digits: plain from 0.0001 to below 1E+15, scientific outside.
void AppendNumber(std::string& out, double number);
std::string NumberText(double number);
constexpr std::string_view BoolText(bool flag) { return flag ? "true" : "false"; }

/// Allows surrounding white space, a plus sign and commas in the integral part. Nothing for a value beyond a double.
std::optional<double> ReadNumber(std::string_view text);
/// "true" or "false" in any letter case, surrounding white space allowed.
std::optional<bool> ReadBool(std::string_view text);
bool IsWord(std::string_view text, std::string_view lowerCaseWord);

}  // namespace Corvana::Libs::JSON::JSONText
