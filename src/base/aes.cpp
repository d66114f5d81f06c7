/*
 * Encrypts and decrypts through one shared OpenSSL sequence of init, update and final, in which
 * only the direction differs. The key's length picks the cipher. Wrong key or vector sizes are
 * reported as invalid arguments, and whatever OpenSSL itself refuses as a format error.
 */
#include "base/aes.h"

#include <memory>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "base/byte_pointers.h"
#include "base/errors.h"

namespace ladle::base {
namespace {

constexpr std::size_t kAesBlockBytes = 16;

// The numbers are those that EVP_CipherInit_ex takes for its direction, so they must not change.
enum class CipherDirection { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
  }
}

std::string RunCipher(CipherDirection direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
  if (iv.size() != kAesBlockBytes) throw std::invalid_argument("an AES initial vector has 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // One block of room beyond the input, since padding adds 1 to 16 bytes: 16 bytes of plain text
  // become 32.
  std::string output(input.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // The steps run left to right and stop at the first failure, so a null context is never used.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, BytesIn(key), BytesIn(iv),
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), BytesOut(output), &body, BytesIn(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), BytesOut(output) + body, &tail)) {
    // OpenSSL keeps errors in a queue for each thread; left there, this one could be taken for a
    // later call's.
    ERR_clear_error();
    throw FormatError("the cipher refused the data");
  }
  // For 20 bytes to encrypt, update writes 16 and final 16 more, so the 36 reserved shrink to 32.
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return RunCipher(CipherDirection::Encrypt, plain, key, iv);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return RunCipher(CipherDirection::Decrypt, cipher, key, iv);
}

}  // namespace ladle::base
