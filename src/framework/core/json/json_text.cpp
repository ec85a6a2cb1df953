/*
 * Writes strings and numbers as JSON text and reads numbers and booleans back. The Append
 * functions add to the end of the caller's string, and the two Read functions trim their input and
 * return nothing for text they do not recognise. ReadNumber takes the sign off itself, then tries
 * the digits as they stand and, if that fails, once more without group commas.
 */
#include "framework/core/json/json_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/text.h"

namespace Corvana::Libs::JSON::JSONText {
namespace {

// Rounds away binary noise, so 0.1 + 0.2 is written as 0.3. The price is that a double needing 16
// or 17 digits does not read back exactly.
constexpr int kSignificantDigits = 15;
constexpr double kSmallestScientificInteger = 1e15;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// For each byte, the letter that follows the backslash, or 0 when the byte stands for itself.
constexpr auto kEscapeLetters = [] {
  std::array<char, 256> letters{};
  letters['"'] = '"';
  letters['\\'] = '\\';
  letters['\b'] = 'b';
  letters['\t'] = 't';
  letters['\n'] = 'n';
  letters['\f'] = 'f';
  letters['\r'] = 'r';
  return letters;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether a well-formed number that no double holds is too small for one, as opposed to too large.
bool Underflows(std::string_view number) {
  // Where long double has a wider range, 1e-400 fits it and proves less than 1. Otherwise the sign
  // of the exponent decides. The index after the "e" exists because the caller has already matched
  // the whole number.
  long double wide = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), wide).ec == std::errc()) return wide < 1;
  const std::size_t exponent = number.find_first_of("eE");
  return exponent != std::string_view::npos && number[exponent + 1] == '-';
}

std::optional<double> ReadMagnitude(std::string_view digits) {
  double value = 0.0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A number out of range still moves `stop` to its end, so this test catches bad syntax such as
  // "12x" and leaves range to the lines below.
  if (stop != digits.data() + digits.size()) return std::nullopt;
  if (error == std::errc()) return value;
  return Underflows(digits) ? std::optional(0.0) : std::nullopt;
}

std::string WithoutGroupSeparators(std::string_view digits) {
  // Commas go from the integral part alone: "1,234.5" becomes "1234.5", while "1.2,3" keeps its
  // comma and fails.
  const std::size_t integralEnd = std::min(digits.find_first_not_of("0123456789,"), digits.size());
  std::string plain(digits.substr(0, integralEnd));
  std::erase(plain, ',');
  return plain.append(digits.substr(integralEnd));
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    const char letter = kEscapeLetters[static_cast<unsigned char>(text[i])];
    if (letter == 0) continue;
    out.append(text.substr(runStart, i - runStart));
    out += '\\';
    out += letter;
    runStart = i + 1;
  }
  out.append(text.substr(runStart));
}

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  AppendEscaped(out, text);
  out += '"';
}

void AppendLineStart(std::string& out, int indent) {
  out += '\n';
  // A negative indent would turn into a huge count.
  out.append(static_cast<std::size_t>(std::max(indent, 0)), ' ');
}

void AppendNumber(std::string& out, double number) {
  if (!std::isfinite(number)) {
    out += std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    return;
  }
  char buffer[32];
  char* end = nullptr;
  // Whole numbers in this range are exact in an int64, and negative zero comes out as "0".
  if (std::abs(number) < kSmallestScientificInteger && number == std::trunc(number)) {
    end = std::to_chars(buffer, std::end(buffer), static_cast<std::int64_t>(number)).ptr;
  } else {
    end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::general, kSignificantDigits).ptr;
    std::replace(buffer, end, 'e', 'E');
  }
  out.append(buffer, static_cast<std::size_t>(end - buffer));
}

std::string NumberText(double number) {
  std::string text;
  AppendNumber(text, number);
  return text;
}

std::optional<double> ReadNumber(std::string_view text) {
  text = engine::Trim(text);
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity") return kInfinity;
  if (text == "-Infinity") return -kInfinity;

  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // Keeps from_chars from seeing its own "inf" and "nan" spellings or a second minus sign.
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;

  std::optional<double> value = ReadMagnitude(text);
  if (!value) value = ReadMagnitude(WithoutGroupSeparators(text));
  if (value && negative) return -*value;
  return value;
}

std::optional<bool> ReadBool(std::string_view text) {
  text = engine::Trim(text);
  if (IsWord(text, BoolText(true))) return true;
  if (IsWord(text, BoolText(false))) return false;
  return std::nullopt;
}

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
  // The form of std::equal with both ends also rejects differing lengths. The case shift suits
  // ASCII letters, so the word must consist of those.
  return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(),
                    [](char c, char lower) { return c == lower || c == lower - 'a' + 'A'; });
}

}  // namespace Corvana::Libs::JSON::JSONText
