/*
 * Builds and trims paths by plain text handling; nothing here looks at the disk, and only the data
 * root comes from outside, from the current device.
 */
#include "framework/core/path_utils.h"

#include <fmt/format.h>

#include "engine/device/device.h"

namespace vorl {
namespace {

// The search covers the whole text, not only its start, so applying the same prefix twice adds it
// once.
std::string WithPrefix(std::string_view prefix, std::string_view text) {
    return fmt::format("{}{}", text.find(prefix) == std::string_view::npos ? prefix : "", text);
}

std::string BeforeLast(char mark, std::string_view text) {
    // Guards the unsigned `size() - 2` below, which would wrap around for shorter texts.
    if (text.size() < 2) return {};
    // Starting one short of the end passes over a final mark: in "a/b/" the search begins at index
    // 2, finds the slash at 1 and leaves "a".
    const std::size_t at = text.rfind(mark, text.size() - 2);
    return std::string(at == std::string_view::npos ? "" : text.substr(0, at));
}

}  // namespace

std::string PathUtils::GetDataRoot() {
    return Device::current().assetsDir.string();
}

std::string PathUtils::GetStreamingAssetsFile(std::string_view fileName,
                                              std::string_view extention) {
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extention.empty() ? path : AppendPathExtention(path, extention);
}

std::string PathUtils::AppendPathComponent(std::string_view str, std::string_view pathComponent) {
    return fmt::format("{}/{}", str, pathComponent);
}

std::string PathUtils::AppendPathExtention(std::string_view str, std::string_view pathExtention) {
    return fmt::format("{}.{}", str, pathExtention);
}

std::string PathUtils::AppendWWWFilePrefix(std::string_view str) {
    return WithPrefix("file://", str);
}

std::string PathUtils::AppendWWWJARPrefix(std::string_view str) {
    return WithPrefix("jar:", str);
}

std::string PathUtils::RemoveLastPathComponent(std::string_view str) {
    return BeforeLast('/', str);
}

std::string PathUtils::RemovePathExtention(std::string_view str) {
    return BeforeLast('.', str);
}

std::string PathUtils::ShellString(std::string_view str) {
    return fmt::format("\"{}\"", str);
}

}  // namespace vorl
