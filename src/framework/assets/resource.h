#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/texture.h"

namespace vorl {

/// A file of the assets folder that has been read: a picture or a text. It is unloaded when the
/// last pointer to it goes.
struct Resource {
    std::string name;
    /// The content of a file that is not a picture.
    std::string text;
    std::shared_ptr<Texture> texture;

    /// Reads the file at `path`, which has no extension. Null when there is none, when the path
    /// leads out of the assets folder, or when a picture does not decode.
    static std::shared_ptr<Resource> Load(std::string_view path);

    /// Shares nothing with this one.
    std::shared_ptr<Resource> Clone() const;
};

/// `path` under `folder`; nothing when it is absolute or climbs out.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder,
                                                std::string_view path);

}  // namespace vorl
