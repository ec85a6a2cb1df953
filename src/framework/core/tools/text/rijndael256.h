#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Harbek::Tools::Encryption {

/// Rijndael with a 256-bit key and a 256-bit block, chained (CBC) and padded as PKCS #7 says. AES is the same cipher
/// with a 128-bit block, which is the only one that libraries carry.
class Rijndael256 {
 public:
  static constexpr std::size_t kBlockBytes = 32;
  using Block = std::array<std::uint8_t, kBlockBytes>;

  explicit Rijndael256(const Block& key);

  Block EncryptBlock(Block state) const;
  Block DecryptBlock(Block state) const;

  std::string Encrypt(std::string_view plain, Block initialisationVector) const;
  /// Throws when the data is not whole blocks or its padding is wrong, which a wrong key nearly always causes.
  std::string Decrypt(std::string_view enciphered, Block initialisationVector) const;

  /// The first `kBlockBytes` of `bytes`, which must hold that many.
  static Block BlockOf(std::string_view bytes);

 private:
  static constexpr int kRounds = 14;

  std::array<Block, kRounds + 1> _roundKeys;
};

}  // namespace Harbek::Tools::Encryption
