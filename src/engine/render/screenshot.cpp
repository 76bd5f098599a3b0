#include "engine/render/screenshot.h"

#include <array>

namespace vorl {
namespace {

using Vec4 = glm::vec4;
using Triangle = std::array<Vertex, 3>;

/// Keeps rounding from choosing between two texels when a pixel's centre lies on their border.
constexpr float kTexelNudge = 1.0f / 256;

Vec4 Channels(Color color) {
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
}

Vec4 Channels(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (1.0f / 255);
}

Pixel Opaque(Vec4 channels) {
    const glm::vec<4, std::uint8_t> bytes(glm::min(channels, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, 255};
}

Vec4 Blend(Vec4 under, Vec4 over, BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive: return under + over * over.a;
        case BlendMode::Multiply: return under * over;
        default: return under + (over - under) * over.a;
    }
}

Pixel Sample(const Texture& texture, Vec2 uv) {
    const Vec2 size(texture.width(), texture.height());
    const glm::ivec2 at =
        glm::clamp(Vec2(uv.x, 1 - uv.y) * size + kTexelNudge, Vec2(0), size - 1.0f);
    return texture.Straight(texture.pixel(at.x, at.y));
}

/// Where the edge from a lower to a higher vertex crosses that height.
Vertex Crossing(const Vertex& low, const Vertex& high, float y) {
    const float t = (y - low.position.y) / (high.position.y - low.position.y);
    return {low.position + (high.position - low.position) * t, low.uv + (high.uv - low.uv) * t,
            Lerp(low.color, high.color, t)};
}

/// The first pixel whose centre lies at or beyond the coordinate.
int PixelFrom(float coordinate, float least, float most) {
    return static_cast<int>(std::ceil(std::clamp(coordinate, least, most) - 0.5f));
}

/// Fills the triangles of one batch.
struct Brush {
    void Fill(Triangle triangle) const {
        std::ranges::sort(triangle, {}, [](const Vertex& vertex) { return vertex.position.y; });
        const auto& [low, middle, high] = triangle;
        const int end = PixelFrom(high.position.y, clip.y, clip.max().y);
        for (int row = PixelFrom(low.position.y, clip.y, clip.max().y); row < end; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            Vertex left = Crossing(low, high, y);
            Vertex right =
                y < middle.position.y ? Crossing(low, middle, y) : Crossing(middle, high, y);
            if (left.position.x > right.position.x) std::swap(left, right);
            FillRow(picture.EditPixels().subspan((picture.height() - 1UL - row) * picture.width()),
                    left, right);
        }
    }

    void FillRow(std::span<Pixel> row, const Vertex& left, const Vertex& right) const {
        const Vec4 from = Channels(left.color);
        const Vec4 change = Channels(right.color) - from;
        const float width = right.position.x - left.position.x;
        const int end = PixelFrom(right.position.x, clip.x, clip.max().x);
        for (int x = PixelFrom(left.position.x, clip.x, clip.max().x); x < end; ++x) {
            const float t = (static_cast<float>(x) + 0.5f - left.position.x) / width;
            Vec4 color = from + change * t;
            if (texture) color *= Channels(Sample(*texture, left.uv + (right.uv - left.uv) * t));
            row[x] = Opaque(Blend(Channels(row[x]), color, blend));
        }
    }

    Texture& picture;
    const Texture* texture;
    BlendMode blend;
    Rect clip;
};

bool IsFinite(const Vertex& vertex) {
    return std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y);
}

}  // namespace

std::unique_ptr<Texture> Screenshot(const DrawList& list) {
    const glm::ivec2 size = list.screenSize();
    auto picture = std::make_unique<Texture>(size.x, size.y);
    std::ranges::fill(picture->EditPixels(), Opaque(Channels(list.background())));

    const Rect screen = Rect::FromCorners({0, 0}, size);
    const auto corner = [&](std::size_t i) { return list.vertices()[list.indices()[i]]; };
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.visible()) continue;
        const Brush brush{*picture, batch.texture, batch.blend, batch.clip.value_or(screen)};
        for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            const Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
            if (std::ranges::all_of(triangle, IsFinite)) brush.Fill(triangle);
        }
    }
    return picture;
}

}  // namespace vorl
