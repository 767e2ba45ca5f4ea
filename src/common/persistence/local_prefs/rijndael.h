#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The cipher of the encrypted player data. It keeps casual editors out of the file and is no secret from the player:
/// a file can only be read with the password and vector it was written with.
class Rijndael {
public:
    /// With the password and vector of `data/save_encryption.json`, which no settings reset touches.
    static Rijndael FromSettings();

    Rijndael(std::string keyText, std::string vectorText)
        : password(std::move(keyText)), vector(std::move(vectorText)) {}

    /// A failure is logged and gives nothing.
    std::optional<std::string> Encrypt(std::string_view text) const;
    /// A failure is logged and gives the empty text.
    std::string Decrypt(std::string_view bytes) const;

private:
    std::string password;
    std::string vector;
};

}  // namespace game
