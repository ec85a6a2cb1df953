#pragma once

#include <string>
#include <string_view>

/// Bytes are carried in strings. Any thread may call these.
namespace engine {

/// The standard alphabet, padded with "=".
std::string ToBase64(std::string_view bytes);

/// Skips white space, and throws `FormatError` for anything else that `ToBase64` would not have written.
std::string FromBase64(std::string_view text);

/// From the system's strong source, not from the engine's entropy: no seed repeats them.
std::string SecureRandomBytes(std::size_t count);

/// A key of `keyBytes` bytes, by PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t keyBytes);

}  // namespace engine
