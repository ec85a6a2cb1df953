/*
 * Splits a code point from 0x10000 to 0x10FFFF into a high and a low surrogate, ten bits each, and
 * joins them again.
 */
#pragma once

/// How UTF-16 spells a code point beyond 16 bits as two units.
namespace Corvana::Tools::Utf16 {

inline constexpr char32_t kFirstPairedCodePoint = 0x10000;
inline constexpr char32_t kHighSurrogates = 0xD800;
inline constexpr char32_t kLowSurrogates = 0xDC00;
inline constexpr char32_t kSurrogatesPerHalf = 0x400;

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= kHighSurrogates && unit < kLowSurrogates; }
constexpr bool IsLowSurrogate(char32_t unit) {
  return unit >= kLowSurrogates && unit < kLowSurrogates + kSurrogatesPerHalf;
}

// Needs a code point of at least 0x10000, or the subtraction wraps around. 0x1F600 gives 0xD800 +
// 0x3D = 0xD83D.
constexpr char32_t HighSurrogateOf(char32_t codePoint) {
  return kHighSurrogates + (codePoint - kFirstPairedCodePoint) / kSurrogatesPerHalf;
}
// 0x10000 is a multiple of 0x400, so it need not be subtracted: 0x1F600 gives 0xDE00.
constexpr char32_t LowSurrogateOf(char32_t codePoint) { return kLowSurrogates + codePoint % kSurrogatesPerHalf; }

// Expects a high and a low surrogate in this order and checks neither.
constexpr char32_t CodePointOf(char32_t high, char32_t low) {
  return kFirstPairedCodePoint + (high - kHighSurrogates) * kSurrogatesPerHalf + (low - kLowSurrogates);
}

}  // namespace Corvana::Tools::Utf16
