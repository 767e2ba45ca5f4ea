/*
 * Converts between bytes and Base64 text through mbedTLS, with one helper that takes the direction
 * as a function and trims the output to the length written.
 */
#include "engine/storage/base64.h"

#include <mbedtls/base64.h>

namespace engine {
namespace {

constexpr std::size_t GROUP_LENGTH = 4;

Result<std::string> Convert(decltype(mbedtls_base64_encode) convert, std::string_view input, std::size_t maxLength) {
    std::string output(maxLength, '\0');
    std::size_t length = 0;
    if (convert(reinterpret_cast<unsigned char*>(output.data()), output.size(), &length,
                reinterpret_cast<const unsigned char*>(input.data()), input.size()) != 0) {
        return Failure{"not valid Base64"};
    }
    output.resize(length);
    return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // The result is dereferenced unchecked, so the buffer must suffice. Four bytes give (1 + 2) *
    // 4 = 12, enough for 8 characters and the terminating zero that the encoder writes.
    return *Convert(mbedtls_base64_encode, bytes, (bytes.size() / 3 + 2) * GROUP_LENGTH);
}

Result<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % GROUP_LENGTH != 0) return Failure{"not a valid length for Base64"};
    // Four characters decode to at most three bytes, so the text's own length is enough room.
    return Convert(mbedtls_base64_decode, text, text.size());
}

}  // namespace engine
