#pragma once

#include <string>
#include <string_view>

namespace vorl {

/// Paths as plain texts, most of them into the assets folder.
class PathUtils {
public:
    static std::string GetDataRoot();
    /// The extension may be empty.
    static std::string GetStreamingAssetsFile(std::string_view fileName,
                                              std::string_view extention);
    static std::string GetStreamingAssetsCSV(std::string_view fileName) {
        return GetStreamingAssetsFile(fileName, "csv");
    }
    static std::string GetStreamingAssetsPNG(std::string_view fileName) {
        return GetStreamingAssetsFile(fileName, "png");
    }
    static std::string GetStreamingAssetsCAF(std::string_view fileName) {
        return GetStreamingAssetsFile(fileName, "caf");
    }

    static std::string AppendPathComponent(std::string_view str, std::string_view pathComponent);
    static std::string AppendPathExtention(std::string_view str, std::string_view pathExtention);
    // A text that holds the prefix anywhere stays as it is.
    static std::string AppendWWWFilePrefix(std::string_view str);
    static std::string AppendWWWJARPrefix(std::string_view str);

    // What stands before the last "/" or ".", not counting a final one; empty when there is none.
    static std::string RemoveLastPathComponent(std::string_view str);
    static std::string RemovePathExtention(std::string_view str);

    /// In double quotes. Nothing is escaped, so it is not for untrusted text.
    static std::string ShellString(std::string_view str);
};

}  // namespace vorl
