/*
 * Wraps OpenSSL's Base64, random and PBKDF2 calls for bytes carried in strings. Each result string
 * gets its full size first, and OpenSSL then writes straight into it.
 */
#include "engine/base/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr std::size_t kBytesPerGroup = 3;
constexpr std::size_t kDigitsPerGroup = 4;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes need 2 groups, so 8 digits.
  std::string text((bytes.size() + kBytesPerGroup - 1) / kBytesPerGroup * kDigitsPerGroup, '\0');
  // OpenSSL adds a closing zero after the digits, which falls on the string's own terminator.
  EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // The tail from the first character outside the alphabet: "TQ==" gives "==". Without one, min
  // turns npos into the size and the tail is empty.
  const std::string_view padding =
      std::string_view(digits).substr(std::min(digits.find_first_not_of(kBase64Digits), digits.size()));
  // Only an empty tail, "=" or "==" begins "==", so a stray character, or a "=" with digits after
  // it, is refused here too.
  if (digits.size() % kDigitsPerGroup != 0 || !std::string_view("==").starts_with(padding)) {
    throw FormatError("the text is not Base64");
  }
  std::string bytes(digits.size() / kDigitsPerGroup * kBytesPerGroup, '\0');
  EVP_DecodeBlock(Out(bytes), In(digits), Length(digits));
  // EVP_DecodeBlock turns padding into zero bytes: "TQ==" decodes to 3 bytes, and cutting 2 leaves
  // the single "M".
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), Length(bytes)) != 1) throw Error("the system gives no random bytes");
  return bytes;
}

std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t keyBytes) {
  std::string key(keyBytes, '\0');
  if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), In(salt), Length(salt), iterations, Length(key),
                             Out(key)) != 1) {
    throw Error("the key could not be derived");
  }
  return key;
}

}  // namespace engine
