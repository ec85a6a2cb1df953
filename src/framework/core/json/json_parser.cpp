/*
 * Turns JSON text into a tree of nodes by eating a view from the front, one character or run at a
 * time. Run gathers bytes in _token, a colon turns them into _name, and a comma or closing bracket
 * passes both to JSONNode::ParseElement for the innermost open container. Open containers sit on
 * the _open stack. The parser does not own the text, so the caller's buffer must outlive Run.
 */
#include "framework/core/json/json_parser.h"

#include <array>
#include <charconv>

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "framework/core/json/json_array.h"
#include "framework/core/json/json_object.h"
#include "framework/core/tools/text/utf16.h"

namespace Corvana::Libs::JSON {
namespace {

namespace Utf16 = Tools::Utf16;

constexpr std::size_t kCodeUnitDigits = 4;

using ByteSet = std::array<bool, 256>;

constexpr ByteSet SetOf(std::string_view bytes) {
  ByteSet set{};
  for (const char byte : bytes) set[static_cast<unsigned char>(byte)] = true;
  return set;
}

constexpr ByteSet kEndsBareRun = SetOf("{}[]:,\"\\ \t\r\n");
constexpr ByteSet kEndsQuotedRun = SetOf("\"\\\r\n");

/// Cuts off the characters that come before the first of `stops`.
std::string_view TakeRun(std::string_view& text, const ByteSet& stops) {
  std::size_t length = 0;
  while (length < text.size() && !stops[static_cast<unsigned char>(text[length])]) ++length;
  const std::string_view run = text.substr(0, length);
  text.remove_prefix(length);
  return run;
}

char TakeCharacter(std::string_view& text) {
  const char first = text.front();
  text.remove_prefix(1);
  return first;
}

}  // namespace

JSONParser::JSONParser(std::string_view text) : _rest(text) {
  // One quotation mark would pass both tests below as opening and closing mark at once, and size()
  // - 2 would wrap round.
  if (text == "\"") throw engine::ArgumentError("JSON Parse: the text is a lone quotation mark");
  // A document that was stored as a JSON string reads as the document.
  if (text.starts_with('"') && text.ends_with('"')) _rest = text.substr(1, text.size() - 2);
}

JSONNodePtr JSONParser::Run() {
  while (!_rest.empty()) {
    if (!kEndsBareRun[static_cast<unsigned char>(_rest.front())]) {
      // Appends because white space splits a token into runs: `1 2,` arrives as "1" and "2" and is
      // stored as 12.
      _token += TakeRun(_rest, kEndsBareRun);
      continue;
    }
    switch (TakeCharacter(_rest)) {
      case '{': Open(JSONObject::Create()); break;
      case '[': Open(JSONArray::Create()); break;
      case '}':
      case ']': Close(); break;
      case ',': EndElement(); break;
      case '"': ReadQuoted(); break;
      case ':':
        _name = _token;
        _token.clear();
        // The quotes seen so far belonged to the name. Left set, the flag would make the 1 in
        // `{"a": 1}` a string.
        _quoted = false;
        break;
      case '\\':
        if (!_rest.empty()) engine::TakeCodePoint(_rest);
        break;
      default: break;
    }
  }
  // Text that stops early gives the innermost open container, not the root: `{"a":[1` returns the
  // array, still without the 1.
  return _open.empty() ? _lastClosedRoot : _open.back();
}

void JSONParser::Open(JSONNodePtr container) {
  // Done before the name is cleared below, and before the move leaves `container` empty.
  if (!_open.empty()) _open.back()->Add(_name, container);
  _open.push_back(std::move(container));
  _name.clear();
  _token.clear();
}

void JSONParser::Close() {
  if (_open.empty()) throw engine::FormatError("JSON Parse: Too many closing brackets");
  // Stores the last element, which has no comma after it. After a trailing comma, as in `[1,]`,
  // the token is empty and nothing is added.
  EndElement();
  if (_open.size() == 1) _lastClosedRoot = std::move(_open.back());
  _open.pop_back();
}

void JSONParser::EndElement() {
  // After the root has closed, further elements still go into it; before any root they have nowhere to go.
  JSONNode* const ctx = (_open.empty() ? _lastClosedRoot : _open.back()).Get();
  // The flag lets an empty string through: `[""]` has one element, `[]` has none.
  if (ctx && (_quoted || !_token.empty())) JSONNode::ParseElement(*ctx, _token, _name, _quoted);
  _quoted = false;
  _name.clear();
  _token.clear();
}

void JSONParser::ReadQuoted() {
  _quoted = true;
  while (true) {
    _token += TakeRun(_rest, kEndsQuotedRun);
    if (_rest.empty()) throw engine::FormatError("JSON Parse: Quotation marks seems to be messed up.");
    const char stop = TakeCharacter(_rest);
    if (stop == '"') return;
    // A line break in quotes matches neither test and is dropped.
    if (stop == '\\' && !_rest.empty()) ReadEscape();
  }
}

void JSONParser::ReadEscape() {
  switch (const char letter = TakeCharacter(_rest)) {
    case 'b': _token += '\b'; break;
    case 'f': _token += '\f'; break;
    case 'n': _token += '\n'; break;
    case 'r': _token += '\r'; break;
    case 't': _token += '\t'; break;
    case 'u': engine::AppendCodePoint(_token, ReadCodePoint()); break;
    default: _token += letter; break;
  }
}

/// Half of a pair is given as it is, and is appended as U+FFFD.
char32_t JSONParser::ReadCodePoint() {
  const char32_t first = ReadCodeUnit();
  if (!Utf16::IsHighSurrogate(first) || !_rest.starts_with("\\u")) return first;

  const std::string_view afterFirst = _rest;
  _rest.remove_prefix(2);
  const char32_t second = ReadCodeUnit();
  if (Utf16::IsLowSurrogate(second)) return Utf16::CodePointOf(first, second);
  // Rewinds so that an escape that is no low half is read again by itself: D83D then DE00 gives
  // U+1F600, but D83D then 0041 gives the lone half and later "A".
  _rest = afterFirst;
  return first;
}

char32_t JSONParser::ReadCodeUnit() {
  if (_rest.size() < kCodeUnitDigits) throw engine::ArgumentError("JSON Parse: the text ends inside a \\u escape");
  std::uint16_t unit = 0;
  const char* const end = _rest.data() + kCodeUnitDigits;
  // Four hexadecimal digits fit 16 bits, so overflow cannot occur and the stop position alone
  // shows a bad digit.
  if (std::from_chars(_rest.data(), end, unit, 16).ptr != end) {
    throw engine::FormatError("JSON Parse: a \\u escape needs four hexadecimal digits");
  }
  _rest.remove_prefix(kCodeUnitDigits);
  return unit;
}

}  // namespace Corvana::Libs::JSON
