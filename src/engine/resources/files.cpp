/*
 * Loads or stores a whole file in one call, as raw bytes without newline translation.
 */
#include "engine/resources/files.h"

#include <fstream>

namespace vorl {

std::optional<Bytes> ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;

    Bytes bytes(size);
    std::ifstream stream(file, std::ios::binary);
    // Coming up short of the measured size also fails, so a partly filled buffer is never
    // returned.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes buffered bytes, so the check below also catches a failure that late.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace vorl
