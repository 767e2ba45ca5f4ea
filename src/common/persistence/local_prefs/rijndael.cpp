/*
 * Encrypts and decrypts text with the password and vector that the settings supply. Both
 * directions go through one helper, which turns a failure into a log line and an empty optional.
 */
#include "common/persistence/local_prefs/rijndael.h"

#include "common/core/prelude.h"
#include "engine/storage/aes.h"
#include "engine/storage/record_reader.h"

namespace game {
namespace {

constexpr std::size_t PASSWORD_LENGTH = 32;
constexpr std::size_t VECTOR_LENGTH = 16;

// Empty input fails before `step` is called: encrypting "" gives nothing, and decrypting "" gives
// "", each with a logged error.
std::optional<std::string> Run(decltype(EncryptAes) step, std::string_view input, std::string_view key,
                               std::string_view vector) {
    const Result<std::string> output = input.empty() ? Failure{"the input is empty"} : step(input, key, vector);
    if (output) return *output;
    Log::Error("Error: {0}", output.Error());
    return std::nullopt;
}

}  // namespace

Rijndael Rijndael::FromSettings() {
    // Starts out blank, as the callback below fills both members by reference.
    Rijndael cipher({}, {});
    ReadRecord("data/save_encryption.json", [&](RecordReader& in) {
        in.Required("password", cipher.password);
        in.Required("vector", cipher.vector);
        in.Check(cipher.password.size() == PASSWORD_LENGTH, "password", "must have 32 characters");
        in.Check(cipher.vector.size() == VECTOR_LENGTH, "vector", "must have 16 digits");
    });
    return cipher;
}

std::optional<std::string> Rijndael::Encrypt(std::string_view text) const {
    return Run(EncryptAes, text, password, vector);
}

// Callers see the same "" for a failure as for a text that was empty.
std::string Rijndael::Decrypt(std::string_view bytes) const {
    return Run(DecryptAes, bytes, password, vector).value_or("");
}

}  // namespace game
