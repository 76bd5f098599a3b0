#include "engine/resources/texture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL2/SDL_image.h>

namespace vorl {
namespace {

/// More than a file's tables and headers add to a small picture.
constexpr std::size_t kFileOverhead = 4096;
/// A picture larger than this is refused before it is decoded, as its pixels would not fit in
/// memory; the game's own are far smaller.
constexpr int kLargestSide = 8192;
constexpr std::int64_t kMostPixels = std::int64_t{4096} * 4096;

constexpr std::size_t kPngSizeAt = 16;
constexpr std::uint8_t kMarker = 0xff;
constexpr std::uint8_t kStartOfScan = 0xda;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

template <class Save>
std::vector<std::uint8_t> Encode(const Texture& texture, Save save) {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<Pixel*>(texture.pixels().data()), texture.width(), texture.height(), 32,
            texture.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::vector<std::uint8_t> bytes(2 * texture.pixels().size_bytes() + kFileOverhead);
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || save(surface.get(), stream.get()) != 0) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

Pixel ScaleColor(Pixel pixel, int numerator, int denominator) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = std::min((*channel * numerator + denominator / 2) / denominator, 255);
    }
    return pixel;
}

std::int64_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
    std::int64_t number = 0;
    for (std::size_t i = at; i < at + size; ++i) number = number * 256 + bytes[i];
    return number;
}

using Size = std::pair<std::int64_t, std::int64_t>;

/// The width and height that a PNG file's header gives; nothing when it is cut short.
std::optional<Size> PngSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kPngSizeAt + 8) return std::nullopt;
    return Size{BigEndian(bytes, kPngSizeAt, 4), BigEndian(bytes, kPngSizeAt + 4, 4)};
}

/// Those that a JPEG file's frame header gives, which comes before its first scan.
std::optional<Size> JpegSize(std::span<const std::uint8_t> bytes) {
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (bytes[at] != kMarker) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == kMarker) {
            ++at;  // Padding.
            continue;
        }
        // Restart markers and the like stand alone.
        if ((marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == kStartOfScan) return std::nullopt;
        // The frame headers are C0 to CF, but for the tables C4, C8 and CC.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return Size{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        at += 2 + static_cast<std::size_t>(BigEndian(bytes, at + 2, 2));
    }
    return std::nullopt;
}

bool SmallEnough(const std::optional<Size>& size) {
    return size && size->first <= kLargestSide && size->second <= kLargestSide &&
           size->first * size->second <= kMostPixels;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                        SDL_RWclose);
    if (!stream) return nullptr;
    const bool png = IMG_isPNG(stream.get()) != 0;
    if (!png && IMG_isJPG(stream.get()) == 0) return nullptr;
    if (!SmallEnough(png ? PngSize(bytes) : JpegSize(bytes))) return nullptr;

    const Surface loaded(IMG_Load_RW(stream.get(), 0), SDL_FreeSurface);
    if (!loaded) return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                       SDL_FreeSurface);
    if (!rgba) return nullptr;

    // Rows of four-byte pixels have no padding.
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    std::memcpy(texture->pixels_.data(), rgba->pixels, texture->pixels().size_bytes());
    return texture;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    return Encode(*this,
                  [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::vector<std::uint8_t> Texture::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* from, SDL_RWops* to) {
        return IMG_SaveJPG_RW(from, to, 0, quality);
    });
}

void Texture::Premultiply() {
    if (std::exchange(premultiplied_, true)) return;
    for (Pixel& pixel : EditPixels()) pixel = ScaleColor(pixel, pixel.a, 255);
}

Pixel Texture::Unmultiply(Pixel pixel) {
    return pixel.a == 0 ? pixel : ScaleColor(pixel, 255, pixel.a);
}

}  // namespace vorl
