#include "engine/resources/texture.h"

#include <cstring>
#include <stdexcept>

#include <SDL2/SDL_image.h>

namespace vorl {
namespace {

/// More than a PNG file's chunks and headers add to a small picture.
constexpr std::size_t kPngOverhead = 1024;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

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
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                              width_ * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::vector<std::uint8_t> bytes(2 * pixels().size_bytes() + kPngOverhead);
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace vorl
