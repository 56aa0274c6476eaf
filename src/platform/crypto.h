#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests, Base64 and the single-DES cipher of the developer tools, kept below the game so that only
// the engine layer sees the cryptography library.
namespace holdout {

/// The MD5 digest of the bytes, as upper-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
std::string Base64Encode(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);
/// Single DES in CBC mode with PKCS#7 padding. Key and vector are the first eight bytes given;
/// nothing on failure.
std::optional<std::string> DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace holdout
