/*
 * Turns a text into Base64 and back under a key drawn from the pass phrase in the settings asset.
 * The phrase is read once into a shared state, so LoadSettings has to run on the main thread
 * before other threads encipher. Each Encrypt draws a new salt and vector and puts them in front
 * of the ciphertext, where Decrypt finds them again to rebuild the same cipher.
 */
#include "framework/core/tools/text/corvana_encryption.h"

#include "engine/assets/resources.h"
#include "engine/base/crypto.h"
#include "engine/base/errors.h"
#include "engine/base/global.h"
#include "framework/core/log/harbek_log.h"
#include "framework/core/tools/text/rijndael256.h"

namespace Harbek::Tools::Encryption {
namespace {

constexpr std::string_view kSettingsPath = "HarbekData/EncryptionSettings";
constexpr std::size_t kEntropyBytes = Rijndael256::kBlockBytes;

std::string ReadPassPhrase() {
  const auto settings = engine::Resources::Load<EncryptionSettings>(kSettingsPath);
  return settings ? settings->passPhrase : std::string();
}

/// A copy, because assets belong to the main thread.
struct State {
  const std::string passPhrase = ReadPassPhrase();
};

std::string Generate256BitsOfRandomEntropy() { return engine::SecureRandomBytes(kEntropyBytes); }

Rijndael256 CipherFor(std::string_view salt) {
  using namespace CorvanaEncryption;
  const std::string& passPhrase = engine::Global<State>().passPhrase;
  if (passPhrase.empty()) throw engine::InvalidOperationError(fmt::format("{} gives no pass phrase", kSettingsPath));
  // Keysize / 8 is 32 bytes, just what BlockOf takes as the key. Changing the iterations or the
  // key size makes earlier texts undecipherable.
  return Rijndael256(Rijndael256::BlockOf(engine::DeriveKey(passPhrase, salt, DerivationIterations, Keysize / 8)));
}

}  // namespace

void EncryptionSettings::Describe(engine::TypeBuilder<EncryptionSettings>& type) {
  type.Field("passPhrase", &EncryptionSettings::passPhrase).Private();
}

void CorvanaEncryption::LoadSettings() { engine::Global<State>(); }

std::string CorvanaEncryption::Encrypt(std::string_view plainText) try {
  const std::string salt = Generate256BitsOfRandomEntropy();
  const std::string vector = Generate256BitsOfRandomEntropy();
  // A text of 5 bytes gives 32 + 32 + 32 = 96 bytes, which are 128 characters of Base64.
  return engine::ToBase64(salt + vector + CipherFor(salt).Encrypt(plainText, Rijndael256::BlockOf(vector)));
} catch (const std::exception& error) {
  HarbekLog::LogError(error);
  throw;
}

std::string CorvanaEncryption::Decrypt(std::string_view cipherText) try {
  const std::string bytes = engine::FromBase64(cipherText);
  // Exactly 64 bytes pass here, but leave no ciphertext, which the cipher itself refuses.
  if (bytes.size() < 2 * kEntropyBytes) throw engine::FormatError("The enciphered text is too short");
  const std::string_view data = bytes;
  return CipherFor(data.substr(0, kEntropyBytes))
      .Decrypt(data.substr(2 * kEntropyBytes), Rijndael256::BlockOf(data.substr(kEntropyBytes)));
} catch (const std::exception& error) {
  HarbekLog::LogError(error);
  throw;
}

}  // namespace Harbek::Tools::Encryption
