/*
 * Wraps OpenSSL's EVP functions for MD5, Base64 and DES, taking views and returning strings of
 * their own. Encryption and decryption go through one routine that differs only by a direction
 * flag, and each call makes its own cipher context, so no chaining state carries over from one
 * call to the next.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace holdout {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// DES-EDE3 with the same key three times is plain DES, and needs no legacy provider.
std::optional<std::string> Des(std::string_view input, std::string_view key, std::string_view iv,
                               bool encrypt) {
  // The cipher reads eight bytes of vector whatever the view's length, so a shorter one would be
  // read past its end.
  if (key.size() < 8 || iv.size() < 8) return std::nullopt;
  std::string tripled;
  for (int i = 0; i < 3; ++i) tripled.append(key.substr(0, 8));
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(tripled.data());
  const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  if (!context ||
      EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Padding adds one to eight bytes, which the 16 spare bytes cover: 16 bytes of plain text become
  // 24.
  std::vector<unsigned char> output(input.size() + 16);
  int written = 0;
  int last = 0;
  // Final writes its block behind what Update wrote, hence the offset. When decrypting it also
  // checks the padding, and a mismatch discards all the output.
  if (EVP_CipherUpdate(context.get(), output.data(), &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
    return std::nullopt;
  return std::string(reinterpret_cast<const char*>(output.data()), static_cast<size_t>(written + last));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte comes first: 0x3F gives "3F".
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

std::string Base64Encode(std::string_view bytes) {
  // Four characters for every three bytes begun: 4 bytes give 4 * (6 / 3) = 8. The encoder also
  // writes a closing zero, which falls on the string's own terminator and is not in the returned
  // count.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes(3 * text.size() / 4, '\0');
  const int written =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // For "QQ==" the decoder reports 3 bytes, and the two padding signs bring that down to 1, the
  // letter "A".
  size_t length = static_cast<size_t>(written);
  // The block decoder counts padding as zero bytes.
  for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --length;
  bytes.resize(length);
  return bytes;
}

std::optional<std::string> DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Des(plain, key, iv, true);
}

std::optional<std::string> DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Des(cipher, key, iv, false);
}

}  // namespace holdout
