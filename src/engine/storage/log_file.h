#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace vorl {

/// Lines appended to a file that cannot grow without bounds: when it is full it becomes
/// `<name>.old`, and a new one starts. A line that cannot be written is dropped.
class LogFile {
public:
    LogFile(std::filesystem::path file, std::uintmax_t capacity)
        : file_(std::move(file)), capacity_(capacity) {}

    void Append(std::string_view line);

private:
    std::filesystem::path file_;
    std::uintmax_t capacity_;
    std::uintmax_t size_ = 0;
    std::ofstream stream_;
};

}  // namespace vorl
