/*
 * Enciphers and deciphers 32-byte blocks, and chains them over texts of any length. A block is a
 * grid of 4 rows and 8 columns stored column by column, so byte `column * 4 + row` is one cell.
 * The constructor expands the key into 15 round keys; EncryptBlock applies them forwards and
 * DecryptBlock backwards, through the same helpers with inverse tables. Nothing changes after
 * construction, so one object can serve many texts.
 */
#include "framework/core/tools/text/rijndael256.h"

#include <algorithm>
#include <bit>

#include "engine/base/errors.h"

namespace Harbek::Tools::Encryption {
namespace {

using Block = Rijndael256::Block;
using Table = std::array<std::uint8_t, 256>;

constexpr std::size_t kRows = 4;
constexpr std::size_t kColumns = Rijndael256::kBlockBytes / kRows;

using Column = std::array<std::uint8_t, kRows>;

/// How far each row turns left; the wide block has offsets of its own.
constexpr Column kShifts = {0, 1, 3, 4};
// Each offset and its inverse add up to a whole turn of 8 columns, or to none: row 2 goes 3 and
// then 5.
constexpr Column kInverseShifts = {0, 7, 5, 4};
/// The first rows of the circulant matrices that mix a column.
constexpr Column kMix = {2, 3, 1, 1};
// Undoes kMix: the first cell of the product is 2·14 + 3·9 + 13 + 11 in the field, which is 28 ^
// 27 ^ 13 ^ 11 = 1, and the cells off the diagonal cancel to 0.
constexpr Column kInverseMix = {14, 11, 13, 9};

/// The product in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Multiply(unsigned a, unsigned b) {
  constexpr unsigned kModulus = 0x11B;
  unsigned product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    a <<= 1;
    // Brings the product back to eight bits at each doubling: 0x80 times 2 is 0x100, which becomes
    // 0x1B.
    if (a > 0xFF) a ^= kModulus;
  }
  return static_cast<std::uint8_t>(product);
}

/// Each byte's inverse in the field, put through the cipher's affine map.
constexpr Table kSubstitution = [] {
  constexpr std::uint8_t kAffineConstant = 0x63;
  constexpr unsigned kGenerator = 3;
  constexpr unsigned kGeneratorInverse = 0xF6;
  // Zero has no inverse and the loop never reaches it, so its entry is the bare constant.
  Table table{kAffineConstant};
  std::uint8_t value = 1;
  std::uint8_t inverse = 1;
  // Powers of 3 pass through all 255 nonzero bytes before they return to 1. As 3 times 0xF6 is 1,
  // `inverse` stays the inverse of `value`. The test comes last because the walk also starts at 1.
  do {
    table[value] = kAffineConstant;
    // For the value 1 the five turns give 1 ^ 2 ^ 4 ^ 8 ^ 16 = 0x1F, and with the constant 0x7C.
    for (int turn = 0; turn <= 4; ++turn) table[value] ^= std::rotl(inverse, turn);
    value = Multiply(value, kGenerator);
    inverse = Multiply(inverse, kGeneratorInverse);
  } while (value != 1);
  return table;
}();

constexpr Table kInverseSubstitution = [] {
  Table table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[kSubstitution[i]] = static_cast<std::uint8_t>(i);
  return table;
}();

Block Xor(Block a, const Block& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
  return a;
}

Block SubstituteAndShift(const Block& state, const Table& table, const Column& shifts) {
  Block result{};
  for (std::size_t column = 0; column < kColumns; ++column) {
    for (std::size_t row = 0; row < kRows; ++row) {
      // Substitution works on single bytes, so its order with the shift makes no difference, and
      // deciphering can use this function too. Cell 29 (column 7, row 1) takes its byte from
      // column 0, cell 1; such reads across columns need a separate result.
      result[column * kRows + row] = table[state[(column + shifts[row]) % kColumns * kRows + row]];
    }
  }
  return result;
}

Block MixColumns(const Block& state, const Column& factors) {
  Block result{};
  for (std::size_t top = 0; top < state.size(); top += kRows) {
    for (std::size_t row = 0; row < kRows; ++row) {
      for (std::size_t i = 0; i < kRows; ++i) result[top + row] ^= Multiply(state[top + (row + i) % kRows], factors[i]);
    }
  }
  return result;
}

/// Key and block are equally wide, so each round key follows from the one before.
Block NextRoundKey(Block key, std::uint8_t roundConstant) {
  Column previous;
  std::copy(key.end() - kRows, key.end(), previous.begin());
  // Only the first column of a round key gets the turned bytes and the round constant.
  std::rotate(previous.begin(), previous.begin() + 1, previous.end());
  for (std::size_t column = 0; column < kColumns; ++column) {
    // Columns 0 and 4 pass through the substitution; a key of this width needs the second one
    // halfway.
    if (column % (kColumns / 2) == 0) {
      for (std::uint8_t& byte : previous) byte = kSubstitution[byte];
    }
    if (column == 0) previous[0] ^= roundConstant;
    // Writes the new column into the key and keeps it in `previous`, since the next column is
    // mixed with it.
    for (std::size_t row = 0; row < kRows; ++row) previous[row] = key[column * kRows + row] ^= previous[row];
  }
  return key;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) : _roundKeys{key} {
  std::uint8_t roundConstant = 1;
  for (int round = 1; round <= kRounds; ++round) {
    _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
    // Doubling in the field keeps the constant in a byte: 1, 2, 4 up to 0x80, then 0x1B.
    roundConstant = Multiply(roundConstant, 2);
  }
}

Block Rijndael256::EncryptBlock(Block state) const {
  state = Xor(state, _roundKeys[0]);
  for (int round = 1; round <= kRounds; ++round) {
    state = SubstituteAndShift(state, kSubstitution, kShifts);
    // The last round has no mixing, so DecryptBlock leaves it out in its first pass.
    if (round < kRounds) state = MixColumns(state, kMix);
    state = Xor(state, _roundKeys[round]);
  }
  return state;
}

Block Rijndael256::DecryptBlock(Block state) const {
  for (int round = kRounds; round >= 1; --round) {
    state = Xor(state, _roundKeys[round]);
    if (round < kRounds) state = MixColumns(state, kInverseMix);
    state = SubstituteAndShift(state, kInverseSubstitution, kInverseShifts);
  }
  return Xor(state, _roundKeys[0]);
}

std::string Rijndael256::Encrypt(std::string_view plain, Block initialisationVector) const {
  // Between 1 and 32, never 0, so that Decrypt can always read a count from the last byte: 5 bytes
  // get 27 bytes of value 27, and 32 bytes get a whole further block.
  const std::size_t padding = kBlockBytes - plain.size() % kBlockBytes;
  std::string data(plain);
  data.append(padding, static_cast<char>(padding));

  Block chain = initialisationVector;
  for (std::size_t at = 0; at < data.size(); at += kBlockBytes) {
    chain = EncryptBlock(Xor(BlockOf(std::string_view(data).substr(at)), chain));
    std::copy(chain.begin(), chain.end(), data.data() + at);
  }
  return data;
}

std::string Rijndael256::Decrypt(std::string_view enciphered, Block initialisationVector) const {
  // Padding makes even an empty text one block long, so empty data cannot come from Encrypt. Past
  // this check `plain.back()` below has a byte to read.
  if (enciphered.empty() || enciphered.size() % kBlockBytes != 0) {
    throw engine::FormatError("The enciphered data is not a whole number of blocks");
  }
  std::string plain;
  Block chain = initialisationVector;
  for (; !enciphered.empty(); enciphered.remove_prefix(kBlockBytes)) {
    const Block block = BlockOf(enciphered);
    const Block deciphered = Xor(DecryptBlock(block), chain);
    plain.append(deciphered.begin(), deciphered.end());
    // The chain runs over the enciphered block, not the deciphered one, as in Encrypt.
    chain = block;
  }
  const std::size_t padding = static_cast<std::uint8_t>(plain.back());
  // The range is tested first, which keeps the count within the last block before that many bytes
  // are compared.
  if (padding == 0 || padding > kBlockBytes || !plain.ends_with(std::string(padding, plain.back()))) {
    throw engine::FormatError("The enciphered data has an invalid padding");
  }
  plain.resize(plain.size() - padding);
  return plain;
}

Block Rijndael256::BlockOf(std::string_view bytes) {
  Block block;
  std::copy_n(bytes.begin(), kBlockBytes, block.begin());
  return block;
}

}  // namespace Harbek::Tools::Encryption
