#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace Harbek::Tools::Encryption {

/// The resource "HarbekData/EncryptionSettings".
class EncryptionSettings final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<EncryptionSettings>& type);

  std::string passPhrase;  ///< A text deciphers only under the phrase that enciphered it.
};

/// Enciphers a text into Base64 of salt, initialisation vector and ciphertext. Failures are logged and thrown again.
namespace CorvanaEncryption {

inline constexpr int Keysize = 256;  ///< Bits.
inline constexpr int DerivationIterations = 1000;

/// Reads the pass phrase. Start-up calls it, after which any thread may encipher and decipher.
void LoadSettings();

/// Gives another result each time.
std::string Encrypt(std::string_view plainText);
std::string Decrypt(std::string_view cipherText);

}  // namespace CorvanaEncryption

}  // namespace Harbek::Tools::Encryption
