#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace vorl {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first. Texture coordinates run from (0, 0) at its lower left corner
/// to (1, 1). The screen keeps its own copy, and renews it when `revision` changes.
class Texture : public Tracked {
public:
    /// What a mesh shows where its texture coordinates leave the range from 0 to 1.
    enum class Wrap { Repeat, Clamp };

    /// Fully transparent.
    Texture(int width, int height) : width_(width), height_(height), pixels_(area()) {}
    Texture(int width, int height, std::vector<Pixel> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels)) {
        pixels_.resize(area());
    }

    /// From the bytes of a PNG or JPEG file; null when they are neither, or when the picture is
    /// too large to hold, as its header says before anything is decoded.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes);
    /// The bytes of a PNG file.
    std::vector<std::uint8_t> EncodePng() const;
    /// The bytes of a JPEG file; `quality` runs from 0 to 100.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;

    int width() const { return width_; }
    int height() const { return height_; }

    std::span<const Pixel> pixels() const { return pixels_; }
    Pixel pixel(int x, int yFromTop) const { return pixels_.at(yFromTop * width_ + x); }
    std::span<Pixel> EditPixels() {
        ++revision_;
        return pixels_;
    }
    /// Takes the other's size and pixels, so that whatever shows this texture shows that picture.
    void CopyPicture(const Texture& source) {
        width_ = source.width_;
        height_ = source.height_;
        pixels_ = source.pixels_;
        premultiplied_ = source.premultiplied_;
        ++revision_;
    }
    int revision() const { return revision_; }

    /// Multiplies the stored colours by their alpha. The texture looks as it did.
    void Premultiply();
    /// One of this texture's pixels with its colour not multiplied by its alpha, as drawing needs.
    Pixel Straight(Pixel stored) const { return premultiplied_ ? Unmultiply(stored) : stored; }

    std::string name;
    Wrap wrap = Wrap::Repeat;

private:
    static Pixel Unmultiply(Pixel pixel);
    std::size_t area() const { return static_cast<std::size_t>(width_) * height_; }

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    int revision_ = 0;
    bool premultiplied_ = false;
};

}  // namespace vorl
