/*
 * Finds a resource by trying the known extensions in turn under the assets folder, and decodes it
 * as a picture or keeps it as text. `PathInside` first checks the path, and other file readers can
 * use it too.
 */
#include "framework/assets/resource.h"

#include <array>

#include "engine/device/device.h"
#include "engine/resources/files.h"

namespace vorl {
namespace {

struct FileKind {
    const char* extension;
    bool picture = false;
};

/// In the order they are tried.
constexpr std::array<FileKind, 6> kFileKinds{
    {{".png", true}, {".jpg", true}, {".json"}, {".csv"}, {".txt"}, {".bytes"}}};

}  // namespace

std::shared_ptr<Resource> Resource::Load(std::string_view path) {
    const auto stem = PathInside(Device::current().assetsDir, path);
    if (!stem) return nullptr;

    for (const FileKind& kind : kFileKinds) {
        // The extension is appended, not replaced, so "a.b" is tried as "a.b.png". A file that is
        // found hides those with later extensions.
        const auto bytes = ReadBytes(stem->string() + kind.extension);
        if (!bytes) continue;

        auto resource = std::make_shared<Resource>();
        resource->name = stem->filename().string();
        if (kind.picture) {
            resource->texture = Texture::Decode(*bytes);
            // Ends the search: a broken ".png" does not fall back to a ".jpg" beside it.
            if (!resource->texture) return nullptr;
            resource->texture->name = resource->name;
        } else {
            resource->text.assign(bytes->begin(), bytes->end());
        }
        return resource;
    }
    return nullptr;
}

std::shared_ptr<Resource> Resource::Clone() const {
    // This copies the pointer, so both would share one texture if it were not replaced below.
    auto copy = std::make_shared<Resource>(*this);
    if (texture) {
        copy->texture = std::make_shared<Texture>(0, 0);
        copy->texture->CopyPicture(*texture);
        copy->texture->name = texture->name;
    }
    return copy;
}

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder,
                                                std::string_view path) {
    // The system would read a path only up to a null character.
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    // Normalizing moves any climbing to the front, where one test finds it: "a/../b" becomes "b",
    // but "a/../../b" becomes "../b" and is refused.
    const auto normal = std::filesystem::path(path).lexically_normal();
    if (normal.has_root_path() || *normal.begin() == "..") return std::nullopt;
    return folder / normal;
}

}  // namespace vorl
