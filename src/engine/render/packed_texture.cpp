/*
 * Unpacks a texture's four channels into a cached picture of four white quarters, and moves a
 * vertex's texture coordinates into the quarter that its colour picks. The layout in `InQuarters`
 * and the choice in `PickChannel` must agree.
 */
#include "engine/render/packed_texture.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/per_game.h"

namespace vorl {
namespace {

struct UnpackedTexture {
    Handle<const Texture> source;
    int revision = 0;
    Texture picture{0, 0};
};

/// Red and green lie over blue and alpha.
Texture InQuarters(const Texture& packed) {
    const int width = packed.width();
    const int height = packed.height();
    std::vector<Pixel> pixels;
    for (int y = 0; y < 2 * height; ++y) {
        for (int x = 0; x < 2 * width; ++x) {
            const Pixel texel = packed.pixel(x % width, y % height);
            const std::array channels{texel.r, texel.g, texel.b, texel.a};
            // For a packed texture of 4 by 4, x 5 and y 1 give index 0 * 2 + 1, which is green,
            // read from texel (1, 1).
            pixels.push_back({255, 255, 255, channels.at(y / height * 2 + x / width)});
        }
    }
    return {2 * width, 2 * height, std::move(pixels)};
}

}  // namespace

const Texture& UnpackChannels(const Texture& packed) {
    auto& known = PerGame<std::map<const Texture*, UnpackedTexture>>();
    std::erase_if(known, [](const auto& entry) { return !entry.second.source; });

    UnpackedTexture& unpacked = known[&packed];
    // A new entry has no source yet, so it is filled here too, not just one whose texture has
    // changed.
    if (!unpacked.source || unpacked.revision != packed.revision()) {
        unpacked.source = &packed;
        unpacked.revision = packed.revision();
        unpacked.picture.CopyPicture(InQuarters(packed));
    }
    return unpacked.picture;
}

Vertex PickChannel(const Vertex& vertex) {
    const std::array weights{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
    const auto channel = std::ranges::max_element(weights) - weights.begin();
    const Vec2 quarter(channel % 2, channel < 2 ? 1 : 0);
    // The clamp keeps the point in its quarter. For blue, quarter (0, 0), the point (0.5, 0.5)
    // becomes (0.25, 0.25).
    return {vertex.position, (quarter + glm::clamp(vertex.uv, 0.0f, 1.0f)) / 2.0f, kWhite};
}

}  // namespace vorl
