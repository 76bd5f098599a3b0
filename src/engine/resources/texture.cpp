#include "engine/resources/texture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <SDL2/SDL_image.h>

namespace vorl {
namespace {

/// More than a file's tables and headers add to a small picture.
constexpr std::size_t kFileOverhead = 4096;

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

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                        SDL_RWclose);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return nullptr;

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
