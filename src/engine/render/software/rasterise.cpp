#include "engine/render/software/rasterise.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/render/software/brush.h"

namespace vorl {
namespace {

/// Pictures smaller than two of these are painted on one thread, larger ones in bands on several.
constexpr int kPixelsPerBand = 400'000;
/// Enough for the largest screen, 1080×1920, in bands of about half a million pixels, leaving the
/// other cores of a phone to the game.
constexpr int kMostBands = 4;

bool IsFinite(const Vertex& vertex) {
    return std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y);
}

/// Fills the rows with the background: copying the first row is quicker than filling pixel by
/// pixel.
void PaintBackground(std::span<Pixel> rows, int width, Pixel background) {
    const auto firstRow = rows.first(width);
    SetAll(firstRow, background);
    for (std::size_t row = width; row < rows.size(); row += width) {
        std::memcpy(&rows[row], firstRow.data(), firstRow.size_bytes());
    }
}

/// Paints the batch's triangles, most of which come in pairs that make a quad.
void PaintBatch(const DrawList& list, const DrawList::Batch& batch, Brush& brush) {
    const auto index = [&](std::size_t i) { return list.indices()[i]; };
    const auto corner = [&](std::size_t i) { return list.vertices()[index(i)]; };
    const std::size_t last = batch.firstIndex + batch.indexCount;
    for (std::size_t i = batch.firstIndex; i < last; i += 3) {
        if (i + 6 <= last && index(i + 3) == index(i) && index(i + 4) == index(i + 2)) {
            const Quad quad{corner(i), corner(i + 1), corner(i + 2), corner(i + 5)};
            if (std::ranges::all_of(quad, IsFinite) && brush.FillUprightQuad(quad)) {
                i += 3;
                continue;
            }
        }
        const Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
        if (std::ranges::all_of(triangle, IsFinite)) brush.FillTriangle(triangle);
    }
}

/// Paints the rows of the band, counted from the bottom. Pixels depend on nothing outside their
/// row, so bands painted apart make the same picture.
void PaintBand(const DrawList& list, std::span<Pixel> picture, ChannelOrder order, int first,
               int end) {
    const glm::ivec2 size = list.screenSize();
    PaintBackground(picture.subspan(static_cast<std::size_t>(size.y - end) * size.x,
                                    static_cast<std::size_t>(end - first) * size.x),
                    size.x, Opaque(InOrder(Channels(list.background()), order)));
    const Rect band = Rect::FromCorners({0, first}, {size.x, end});
    Brush brush(picture, size, order);
    for (const DrawList::Batch& batch : list.batches()) {
        const Rect clip = batch.clip.value_or(band).Intersection(band);
        if (!batch.visible() || clip.width <= 0 || clip.height <= 0) continue;
        brush.Take(batch, clip);
        PaintBatch(list, batch, brush);
    }
}

}  // namespace

int BandsFor(glm::ivec2 size) {
    // Two threads of one core paint little more than one.
    const int cores = std::max(1, UsableCores() / 2);
    return std::clamp(size.x * size.y / kPixelsPerBand, 1, std::min(kMostBands, cores));
}

void Rasterise(const DrawList& list, std::span<Pixel> picture, PaintingThreads& threads,
               ChannelOrder order) {
    const glm::ivec2 size = list.screenSize();
    if (picture.size() != static_cast<std::size_t>(size.x) * size.y) {
        throw std::invalid_argument("the picture is not the size of the screen");
    }
    const int bands = std::min(BandsFor(size), threads.bands());
    threads.Run(bands, [&](int band) {
        PaintBand(list, picture, order, size.y * band / bands, size.y * (band + 1) / bands);
    });
}

}  // namespace vorl
