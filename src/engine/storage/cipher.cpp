#include "engine/storage/cipher.h"

#include "engine/storage/files.h"

#include <openssl/evp.h>

#include <memory>

namespace dustmark {
namespace {

constexpr std::size_t keySize = 32;
constexpr std::size_t blockSize = 16;

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* roomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string runAes(std::string_view input, std::string_view keyText, Direction direction) {
    if (keyText.size() > keySize)
        throw StorageError("the key is too long");
    std::string key{keyText};
    key.resize(keySize, ' ');
    const unsigned char zeroVector[blockSize]{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free};
    std::string output(input.size() + blockSize, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), zeroVector, int(direction)) &&
        EVP_CipherUpdate(context.get(), roomIn(output), &body, bytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), roomIn(output) + body, &tail);
    if (!done)
        throw StorageError("the cipher text is damaged or the key is wrong");
    output.resize(body + tail);
    return output;
}

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(roomIn(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string fromBase64(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(roomIn(bytes), bytesOf(text), static_cast<int>(text.size()));
    if (size <= 0)
        throw StorageError("the text is not Base64");
    // The decoder counts a byte for each padding character.
    bytes.resize(size - text.ends_with("=") - text.ends_with("=="));
    return bytes;
}

} // namespace

std::string encipher(std::string_view plainText, std::string_view key) {
    return toBase64(runAes(plainText, key, Direction::Encipher));
}

std::string decipher(std::string_view cipherText, std::string_view key) {
    return runAes(fromBase64(cipherText), key, Direction::Decipher);
}

} // namespace dustmark
