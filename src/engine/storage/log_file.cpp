/*
 * Opens the file when a line first needs it and keeps count of its size from there.
 */
#include "engine/storage/log_file.h"

namespace vorl {

void LogFile::Append(std::string_view line) {
    std::error_code error;
    if (!stream_.is_open()) {
        size_ = std::filesystem::file_size(file_, error);
        if (error) size_ = 0;
    }
    // Leaves room for the newline: 90 bytes and a line of 9 exactly fill a capacity of 100.
    if (size_ + line.size() >= capacity_) {
        stream_.close();
        std::filesystem::rename(file_, file_.string() + ".old", error);
        size_ = 0;
    }
    if (!stream_.is_open()) stream_.open(file_, std::ios::app);
    stream_.clear();
    stream_ << line << '\n' << std::flush;
    size_ += line.size() + 1;
}

}  // namespace vorl
