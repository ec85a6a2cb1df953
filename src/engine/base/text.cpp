/*
 * Works on UTF-8 text by hand: trimming, splitting, replacing, shifting ASCII case, and turning
 * bytes into code points and back. Trim and Split give views into the caller's text, which has to
 * outlive them, while the replacing and case functions build new strings. Decoder and encoder
 * share one test for a valid code point and one substitute for whatever fails it.
 */
#include "engine/base/text.h"

#include <cxxabi.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Surrogates, 0xD800 to 0xDFFF, are no characters of their own, and Unicode ends at 0x10FFFF.
bool IsCharacter(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    // Bytes of longer UTF-8 sequences are outside both letter ranges, so they pass unchanged.
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // A separator at the end leaves an empty last piece, and an empty text gives one empty piece.
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Replacements are not searched again: "aa" to "b"
  // turns "aaa" into "ba".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: 0xE2 is 11100010, so three bytes. Exactly one marks a stray
  // continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t codePoint = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is left in `text`, so that decoding resumes with it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  return codePoint >= kSmallestOfLength[length] && IsCharacter(codePoint) ? codePoint : kReplacementCharacter;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
  // U+20AC has two trailing bytes and becomes 0xE2 0x82 0xAC.
  const int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
  constexpr unsigned char kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeadBits[trailing] | codePoint >> (6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::string NameOfClass(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  // The anonymous scope has to go first, while its "::" is still there to match.
  return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

}  // namespace engine
