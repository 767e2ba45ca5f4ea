/*
 * Encrypts and decrypts whole strings in memory through the cipher layer of mbedTLS. Both
 * directions share `Crypt`, which checks the sizes of key and vector, sets up a context and runs
 * the cipher in one call; they differ just in the operation passed. Errors come back as a
 * `Failure`.
 */
#include "engine/storage/aes.h"

#include <memory>

#include <mbedtls/cipher.h>

namespace engine {
namespace {

constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t BLOCK_BYTES = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

Result<std::string> Crypt(mbedtls_operation_t operation, std::string_view input, std::string_view key,
                          std::string_view vector) {
    if (key.size() != KEY_BYTES) return Failure{"the key must have 32 bytes"};
    if (vector.size() != BLOCK_BYTES) return Failure{"the initialisation vector must have 16 bytes"};

    mbedtls_cipher_context_t context;
    mbedtls_cipher_init(&context);
    // Frees the context on every return below, early ones included. The initialisation above makes
    // that valid even when the setup fails.
    const std::unique_ptr<mbedtls_cipher_context_t, decltype(&mbedtls_cipher_free)> wipe(&context, mbedtls_cipher_free);

    // Padding adds 1 to 16 bytes: 20 bytes of input become 32, and 32 become 48. One extra block
    // is therefore room enough.
    std::string output(input.size() + BLOCK_BYTES, '\0');
    std::size_t length = 0;
    if (mbedtls_cipher_setup(&context, mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_256_CBC)) != 0 ||
        mbedtls_cipher_setkey(&context, Bytes(key), KEY_BYTES * 8, operation) != 0 ||
        mbedtls_cipher_set_padding_mode(&context, MBEDTLS_PADDING_PKCS7) != 0) {
        return Failure{"the cipher is not available"};
    }
    // When decrypting, input that is not made of whole blocks, or whose last block ends in invalid
    // padding, fails here.
    if (mbedtls_cipher_crypt(&context, Bytes(vector), vector.size(), Bytes(input), input.size(),
                             reinterpret_cast<unsigned char*>(output.data()), &length) != 0) {
        return Failure{"the data is damaged or was encrypted with another key"};
    }
    output.resize(length);
    return output;
}

}  // namespace

Result<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
    return Crypt(MBEDTLS_ENCRYPT, plain, key, vector);
}

Result<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view vector) {
    return Crypt(MBEDTLS_DECRYPT, cipher, key, vector);
}

}  // namespace engine
