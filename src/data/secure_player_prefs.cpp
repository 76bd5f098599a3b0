/*
 * Stores preferences under enciphered names with enciphered values, both as Base64 text. A write
 * enciphers key and value separately and hands them to Preferences; a read enciphers the key again
 * to find the entry, then deciphers what it holds. Numbers travel as decimal text and are parsed
 * on the way out. The cipher key comes from the current Services settings at each call, so those
 * must be set up first.
 */
#include "data/secure_player_prefs.h"

#include <stdexcept>

#include <fmt/format.h>
#include <mbedtls/aes.h>
#include <mbedtls/base64.h>

#include "engine/storage/preferences.h"
#include "framework/core/log.h"
#include "framework/core/string_ext.h"
#include "services/services.h"

namespace vorl {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kKeySize = 32;

/// Each whole block by itself.
Bytes ApplyCipher(const Bytes& input, int direction) {
    const Bytes key =
        SecurePlayerPrefs::StringToUTF8ByteArray(Services::current().settings.cipherKey);
    // The length is counted in bytes, so a non-ASCII character counts more than once. Entries
    // written under another key are no longer found, since their names encipher differently.
    if (key.size() != kKeySize) throw std::logic_error("the cipher key must be 32 characters long");

    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    const auto setKey =
        direction == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
    setKey(&aes, key.data(), kKeySize * 8);
    Bytes output(input.size());
    // Input must be whole blocks, as each pass reads and writes 16 bytes; Encrypt pads to that and
    // Decrypt checks it.
    for (std::size_t at = 0; at < input.size(); at += kBlockSize) {
        mbedtls_aes_crypt_ecb(&aes, direction, &input[at], &output[at]);
    }
    mbedtls_aes_free(&aes);
    return output;
}

/// Runs one of the two Base64 conversions, neither of which doubles the size.
template <class Conversion>
std::optional<Bytes> Convert(Conversion conversion, const Bytes& input) {
    // Encoding one 16-byte block needs 24 characters and a terminating NUL, which fit in the 32
    // bytes given.
    Bytes output(input.size() * 2);
    std::size_t size = 0;
    if (conversion(output.data(), output.size(), &size, input.data(), input.size()) != 0)
        return std::nullopt;
    output.resize(size);
    return output;
}

void Write(std::string_view operation, std::string_view key, std::string_view value) {
    Log::Magenta(fmt::format("SecurePlayerPrefs: {}: {}, value: {}", operation, key, value));
    Preferences::SetString(SecurePlayerPrefs::Encrypt(key), SecurePlayerPrefs::Encrypt(value));
}

// A missing entry, an undecipherable one and a stored empty text all come back as "".
std::string Read(std::string_view key) {
    return SecurePlayerPrefs::Decrypt(Preferences::GetString(SecurePlayerPrefs::Encrypt(key)))
        .value_or("");
}

}  // namespace

void SecurePlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    Write("SetLong", key, fmt::to_string(value));
}

void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write("SetString", key, value);
}

int SecurePlayerPrefs::GetInt(std::string_view key) {
    return ParseNumber<int>(Read(key)).value_or(0);
}

std::optional<std::int64_t> SecurePlayerPrefs::FindLong(std::string_view key) {
    return ParseNumber<std::int64_t>(Read(key));
}

std::string SecurePlayerPrefs::Encrypt(std::string_view text) {
    Bytes bytes = StringToUTF8ByteArray(text);
    // Always 1 to 16: 5 bytes gain eleven bytes of value 11, and 16 bytes gain a whole block of
    // 16s, so Decrypt can always read the count from the last byte.
    const auto padding = static_cast<std::uint8_t>(kBlockSize - bytes.size() % kBlockSize);
    bytes.resize(bytes.size() + padding, padding);
    return UTF8ByteArrayToString(
        Convert(mbedtls_base64_encode, ApplyCipher(bytes, MBEDTLS_AES_ENCRYPT)).value());
}

std::optional<std::string> SecurePlayerPrefs::Decrypt(std::string_view text) {
    const auto blocks = Convert(mbedtls_base64_decode, StringToUTF8ByteArray(text));
    // Refusing empty input here also keeps back() below valid.
    if (!blocks || blocks->empty() || blocks->size() % kBlockSize != 0) return std::nullopt;

    std::string plain = UTF8ByteArrayToString(ApplyCipher(*blocks, MBEDTLS_AES_DECRYPT));
    const auto padding = static_cast<std::uint8_t>(plain.back());
    if (padding == 0 || padding > kBlockSize ||
        !plain.ends_with(std::string(padding, plain.back())))
        return std::nullopt;
    plain.erase(plain.size() - padding);
    return plain;
}

}  // namespace vorl
