#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Texts are UTF-8. Nothing here depends on the locale.
namespace engine {

std::string_view Trim(std::string_view text);

/// Every piece between separators, empty ones included. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Takes the first character off a non-empty `text`. A malformed byte gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

/// The number that makes up the whole of `text`, give or take blanks and a plus sign; nothing when there is none or it
/// does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// The full name of a class, with dots between its scopes: "Ostrel.UI.PageFlowController".
std::string NameOfClass(const std::type_info& type);

/// Lets a hash map with `std::string` keys be searched with a view.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace engine
