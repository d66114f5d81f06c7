/*
 * Turns a currency into the Base64 text of its AES-CBC-encrypted bytes and back; ValueOf builds on
 * DecryptToLong and falls back to the plain number when that throws FormatError.
 */
#include "core/records/encryptor.h"

#include <boost/endian/conversion.hpp>

#include "base/aes.h"
#include "base/base64.h"
#include "base/byte_pointers.h"
#include "base/errors.h"
#include "base/log.h"

namespace ladle::core {

namespace {

constexpr std::string_view kCipherKey = LADLE_CIPHER_KEY;
constexpr std::string_view kCipherIv = LADLE_CIPHER_IV;
// AES-128 takes a key of 16 bytes, and CBC an IV of one 16-byte block.
static_assert(kCipherKey.size() == 16 && kCipherIv.size() == 16,
              "LADLE_CIPHER_KEY and LADLE_CIPHER_IV have 16 characters each");

}  // namespace

std::string Encryptor::Encrypt(std::int64_t value) {
  std::string bytes(sizeof value, '\0');
  // A fixed byte order lets a copy be read back on any platform.
  boost::endian::store_little_s64(base::BytesOut(bytes), value);
  return base::Base64Encode(base::AesCbcEncrypt(bytes, kCipherKey, kCipherIv));
}

std::int64_t Encryptor::DecryptToLong(std::string_view copy) {
  const std::string bytes = base::AesCbcDecrypt(base::Base64Decode(copy), kCipherKey, kCipherIv);
  // The load below reads eight bytes, so fewer must be refused first.
  if (bytes.size() < sizeof(std::int64_t)) throw base::FormatError("too short for a number");
  return boost::endian::load_little_s64(base::BytesIn(bytes));
}

std::int64_t Encryptor::ValueOf(std::int64_t plain, std::string_view copy) {
  if (copy.empty()) return plain;
  try {
    return DecryptToLong(copy);
  } catch (const base::FormatError& error) {
    base::LogWarning("A stored currency cannot be deciphered, so its plain value is used: {}", error.what());
    return plain;
  }
}

}  // namespace ladle::core
