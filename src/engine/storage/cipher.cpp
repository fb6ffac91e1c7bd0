/*
 * Turns text into Base64 of its AES-256 encryption in CBC mode, and back. Each direction is the
 * other's steps reversed: pad, encrypt and encode against decode, decrypt and strip the padding.
 * The key text is brought to its full length in the same way on both sides, so a change to any
 * step on one side alone makes stored texts unreadable. Bad input is reported as a `StorageError`.
 */
#include "engine/storage/cipher.h"

#include "engine/storage/files.h"

#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>

#include <algorithm>

namespace dustmark {
namespace {

constexpr std::size_t keySize = 32;
constexpr std::size_t blockSize = AES_BLOCK_SIZE;

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* roomIn(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

// CBC's driver takes the block cipher as a plain function of an untyped context.
void encryptBlocks(const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
    aes256_encrypt(static_cast<const aes256_ctx*>(context), length, to, from);
}

void decryptBlocks(const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
    aes256_decrypt(static_cast<const aes256_ctx*>(context), length, to, from);
}

std::string paddedKey(std::string_view keyText) {
    if (keyText.size() > keySize)
        throw StorageError("the key is too long");
    std::string key{keyText};
    // AES-256 takes exactly 32 bytes, so a shorter key is filled up with spaces: a 10-byte key
    // gets 22.
    key.resize(keySize, ' ');
    return key;
}

std::string encipherBytes(std::string_view plainText, std::string_view keyText) {
    aes256_ctx context;
    // The padded key is a temporary that lives until the end of this statement, long enough for
    // the key schedule to be worked out from it.
    aes256_set_encrypt_key(&context, bytesOf(paddedKey(keyText)));
    // PKCS #7: always from 1 to a whole block of padding, each byte its length.
    const std::size_t padding = blockSize - plainText.size() % blockSize;
    std::string input{plainText};
    input.append(padding, static_cast<char>(padding));
    std::string output(input.size(), '\0');
    std::uint8_t vector[blockSize]{};
    cbc_encrypt(&context, encryptBlocks, blockSize, vector, input.size(), roomIn(output), bytesOf(input));
    return output;
}

std::string decipherBytes(std::string_view cipherBytes, std::string_view keyText) {
    const StorageError damaged{"the cipher text is damaged or the key is wrong"};
    // The empty case needs its own test, since 0 is a multiple of the block size and
    // `output.back()` needs at least one byte.
    if (cipherBytes.empty() || cipherBytes.size() % blockSize != 0)
        throw damaged;
    aes256_ctx context;
    aes256_set_decrypt_key(&context, bytesOf(paddedKey(keyText)));
    std::string output(cipherBytes.size(), '\0');
    std::uint8_t vector[blockSize]{};
    cbc_decrypt(&context, decryptBlocks, blockSize, vector, cipherBytes.size(), roomIn(output), bytesOf(cipherBytes));
    const auto padding = static_cast<unsigned char>(output.back());
    // The range is tested first: with at most one block of padding, `end() - padding` cannot reach
    // before the start of the output.
    if (padding == 0 || padding > blockSize ||
        !std::all_of(output.end() - padding, output.end(), [&](char byte) { return byte == char(padding); }))
        throw damaged;
    output.resize(output.size() - padding);
    return output;
}

std::string toBase64(std::string_view bytes) {
    // Every 3 bytes begun take 4 characters, so 32 bytes make 44. The raw encoder adds no
    // terminator.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytesOf(bytes));
    return text;
}

std::string fromBase64(std::string_view text) {
    // For blank text npos + 1 wraps to 0 and nothing is left; `decipherBytes` then rejects the
    // empty result.
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    // An upper bound only: the decoder reports the true size, to which the string is cut below.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    base64_decode_ctx context;
    base64_decode_init(&context);
    std::size_t size = 0;
    if (!base64_decode_update(&context, &size, roomIn(bytes), text.size(), text.data()) ||
        !base64_decode_final(&context))
        throw StorageError("the text is not Base64");
    bytes.resize(size);
    return bytes;
}

} // namespace

std::string encipher(std::string_view plainText, std::string_view key) {
    return toBase64(encipherBytes(plainText, key));
}

std::string decipher(std::string_view cipherText, std::string_view key) {
    return decipherBytes(fromBase64(cipherText), key);
}

} // namespace dustmark
