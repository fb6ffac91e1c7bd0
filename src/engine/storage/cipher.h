#pragma once

#include <string>
#include <string_view>

// AES-256 in CBC mode with PKCS #7 padding and a zero initialisation vector, carried as Base64 text.
// The key is a text of at most 32 bytes, which is padded with blanks.
namespace dustmark {

std::string encipher(std::string_view plainText, std::string_view key);
/// A StorageError for bad Base64, a broken block or bad padding.
std::string decipher(std::string_view cipherText, std::string_view key);

} // namespace dustmark
