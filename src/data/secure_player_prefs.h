#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorl {

/// Preferences whose keys and values are both enciphered, to keep them from casual editing. A value
/// that does not decipher, or is not of the kind asked for, reads as absent.
class SecurePlayerPrefs {
public:
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key);
    static std::optional<std::int64_t> FindLong(std::string_view key);

    /// AES-256 in ECB mode with PKCS7 padding, as Base64. Equal texts encipher equally, which is
    /// what lets a key be looked up.
    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view text);

    static std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text) {
        return {text.begin(), text.end()};
    }
    static std::string UTF8ByteArrayToString(std::span<const std::uint8_t> bytes) {
        return {bytes.begin(), bytes.end()};
    }
};

}  // namespace vorl
