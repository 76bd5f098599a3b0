#include "framework/core/string_ext.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <fmt/format.h>
#include <mbedtls/md5.h>

namespace vorl {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kSignatureMark = "timestamp";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNegative(std::string_view text) {
    return text.find('-') < text.find_first_of(kDigits);
}

std::string ShortenDigits(std::string_view digits) {
    if (digits.size() <= 3) return std::string(digits);
    const bool millions = digits.size() > 6;
    const std::size_t kept = digits.size() - (millions ? 6 : 3);
    std::string text(digits.substr(0, kept));
    if (kept <= 2 && digits[kept] != '0') text += {'.', digits[kept]};
    return text + (millions ? 'M' : 'k');
}

}  // namespace

std::int64_t StringExt::ToLong(std::string_view value) {
    std::uint64_t number = 0;
    for (const char c : value) {
        if (IsDigit(c)) number = number * 10 + (c - '0');
    }
    return static_cast<std::int64_t>(IsNegative(value) ? 0 - number : number);
}

float StringExt::ToFloat(std::string_view value) {
    float number = 0;
    float divisor = 0;
    for (const char c : value) {
        if ((c == '.' || c == ',') && divisor == 0) divisor = 10;
        if (!IsDigit(c)) continue;
        const auto digit = static_cast<float>(c - '0');
        number = divisor == 0 ? number * 10 + digit : number + digit / divisor;
        divisor *= 10;
    }
    return IsNegative(value) ? -number : number;
}

Vec2 StringExt::ToVector2(std::string_view value) {
    const auto parts = Split(value, ',');
    return {ToFloat(parts[0]), parts.size() > 1 ? ToFloat(parts[1]) : 0};
}

std::string StringExt::Md5Sum(std::string_view strToEncrypt) {
    std::array<unsigned char, 16> digest{};
    mbedtls_md5_ret(reinterpret_cast<const unsigned char*>(strToEncrypt.data()),
                    strToEncrypt.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> StringExt::VerifySignature(std::string_view text,
                                                      std::string_view fixedText) {
    std::string lines(text);
    std::ranges::replace(lines, '\r', '\n');

    std::string body;
    std::string signature;
    for (const std::string& line : Split(lines, '\n')) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.starts_with(kSignatureMark)) {
            if (!(fields >> signature)) return std::nullopt;
        } else if (!first.starts_with('#')) {
            body += line;
        }
    }
    if (Md5Sum(fmt::format("{0}{1}{0}", fixedText, body)) != signature) return std::nullopt;
    return signature;
}

std::string StringExtension::GetShortNumberForm(std::string_view s) {
    std::string text;
    while (!s.empty()) {
        const bool digits = IsDigit(s.front());
        const auto run =
            s.substr(0, digits ? s.find_first_not_of(kDigits) : s.find_first_of(kDigits));
        text += digits ? ShortenDigits(run) : std::string(run);
        s.remove_prefix(run.size());
    }
    return text;
}

std::string StringExtension::RemoveChars(std::string_view s, char removeChar) {
    std::string text(s);
    std::erase(text, removeChar);
    return text;
}

std::string StringExtension::RemoveCharsControl(std::string_view s) {
    std::string text(s);
    std::erase_if(text, [](unsigned char c) { return c < ASCII_WS && c != ASCII_NL; });
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace vorl
