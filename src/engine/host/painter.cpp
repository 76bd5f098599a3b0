/*
 * Draws a DrawList through an SDL renderer by one of two routes, chosen in the constructor from
 * the renderer's accelerated flag. With acceleration, Paint clears the target, fills the
 * background and sends the visible batches to SDL with cached copies of their textures. Without
 * it, PaintInMemory rasterises the list into one lasting texture that Paint copies to the target,
 * and an unchanged picture is skipped. Both routes rely on texture revisions to tell when cached
 * pixels are out of date.
 */
#include "engine/host/painter.h"

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>
#include <fmt/format.h>

#include "engine/core/console.h"

namespace vorl {
namespace {

constexpr int kPixelBits = 8 * sizeof(Pixel);

int Pitch(int width) {
    return width * static_cast<int>(sizeof(Pixel));
}

SDL_Color ToSdl(Color color) {
    const auto channel = [](float value) {
        // Clamping comes first, since a channel of 1.2 would give 306 and wrap to 50 in eight
        // bits.
        return static_cast<Uint8>(std::lrint(Clamp01(value) * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        default: return SDL_BLENDMODE_BLEND;
    }
}

// SDL counts y, and v, from the top.

SDL_Rect ToSdl(const Rect& rect, float screenHeight) {
    // The top edge becomes the origin: on a screen 854 high, a rect at y 100 with height 50 starts
    // at 854 - 150 = 704. Fractions are cut off.
    const glm::ivec4 box(rect.x, screenHeight - rect.max().y, rect.width, rect.height);
    return {box[0], box[1], box[2], box[3]};
}

SDL_Vertex ToSdl(const Vertex& vertex, float screenHeight) {
    return {{vertex.position.x, screenHeight - vertex.position.y},
            ToSdl(vertex.color),
            {Clamp01(vertex.uv.x), Clamp01(1 - vertex.uv.y)}};
}

/// A texture in the window's own format is copied to it whole; in another, pixel by pixel.
struct PictureFormat {
    Uint32 format;
    ChannelOrder order;
};

PictureFormat PictureFormatFor(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format =
        window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    // On a little-endian machine a packed ARGB8888 pixel lies in memory as blue, green, red,
    // alpha, hence Bgra. RGBA32 names the byte order itself, so it suits the fallback.
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888: return {format, ChannelOrder::Bgra};
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888: return {format, ChannelOrder::Rgba};
        default: return {SDL_PIXELFORMAT_RGBA32, ChannelOrder::Rgba};
    }
}

/// SDL's renderer, and for OpenGL the driver under it, which may draw without a graphics card too.
std::string Describe(const SDL_RendererInfo& info) {
    std::string description = fmt::format("SDL's {} renderer", info.name);
    const std::string driver = OpenGlDriver(info);
    return driver.empty() ? description : fmt::format("{} on {}", description, driver);
}

}  // namespace

std::string OpenGlDriver(const SDL_RendererInfo& info) {
    if (!std::string_view(info.name).starts_with("opengl")) return "";
    constexpr unsigned kRendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* driver = getString ? getString(kRendererName) : nullptr;
    return driver ? reinterpret_cast<const char*>(driver) : "";
}

Painter::Painter(SdlPtr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    Console::Write(LogLevel::Info,
                   fmt::format("Drawing with {}{}", Describe(info),
                               accelerated_ ? "" : ", and painting the picture in memory"));
}

bool Painter::Paint(const DrawList& list, glm::ivec2 corner) {
    // Outdated copies go before any batch asks for one, because CopyOf matches by address alone.
    std::erase_if(uploads_, [](const Upload& upload) {
        return !upload.source || upload.source->revision() != upload.revision;
    });

    SDL_Renderer* target = renderer_.get();
    const glm::ivec2 size = list.screenSize();
    glm::ivec2 targetSize{0};
    SDL_GetRendererOutputSize(target, &targetSize.x, &targetSize.y);
    if (!accelerated_) {
        // A moved picture or a resized target needs a new copy even of an equal list;
        // PaintInMemory then skips the rasterising.
        const bool moved = corner != shownCorner_ || targetSize != shownTarget_;
        if (!moved && ShowsTheSame(list)) return false;
        shownCorner_ = corner;
        shownTarget_ = targetSize;
    }
    // The last frame's final batch may have left its clip here, which would cut the background's
    // fill.
    SDL_RenderSetClipRect(target, nullptr);
    // In memory, clearing what the picture covers costs as much as copying the picture.
    if (accelerated_ || corner != glm::ivec2(0) || size != targetSize) {
        SDL_SetRenderDrawColor(target, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(target);
    }

    const SDL_Rect picture{corner.x, corner.y, size.x, size.y};
    // From here on coordinates count from the picture's corner, and a null rectangle means the
    // picture's area, so the fill and the copy below leave the bars black.
    SDL_RenderSetViewport(target, &picture);
    if (!accelerated_) {
        PaintInMemory(list);
        SDL_RenderCopy(target, picture_.get(), nullptr, nullptr);
        return true;
    }

    const SDL_Color background = ToSdl(list.background());
    // Batches leave their blend mode on the target; a leftover multiply over the cleared black
    // would keep the background black.
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(target, nullptr);

    for (const DrawList::Batch& batch : list.batches()) PaintBatch(list, batch);
    return true;
}

void Painter::PaintBatch(const DrawList& list, const DrawList::Batch& batch) {
    if (!batch.visible()) return;
    const float height = list.screenSize().y;

    SDL_Texture* texture = batch.textured ? CopyOf(*batch.texture) : nullptr;
    // SDL blends geometry by the texture's mode when there is one and by the renderer's otherwise,
    // so both are set, and for each batch anew, as batches can share a copy.
    if (texture) SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
    SDL_SetRenderDrawBlendMode(renderer_.get(), ToSdl(batch.blend));

    const SDL_Rect clip = ToSdl(batch.clip.value_or(Rect()), height);
    // Null lifts the clip of the batch before; the empty rectangle made above is then not used.
    SDL_RenderSetClipRect(renderer_.get(), batch.clip ? &clip : nullptr);

    std::vector<SDL_Vertex> vertices;
    vertices.reserve(batch.indexCount);
    // Indices count from the start of the list's vertices, not the batch's. Each index becomes a
    // vertex of its own, so two triangles sharing an edge send 6 vertices rather than 4, and SDL
    // needs no index array.
    for (const int index : list.indices().subspan(batch.firstIndex, batch.indexCount)) {
        vertices.push_back(ToSdl(list.vertices()[index], height));
    }
    SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

void Painter::PaintInMemory(const DrawList& list) {
    const glm::ivec2 size = list.screenSize();
    if (!picture_ || size != pictureSize_) {
        const PictureFormat format = PictureFormatFor(renderer_.get());
        picture_ = Adopt(SDL_CreateTexture(renderer_.get(), format.format,
                                           SDL_TEXTUREACCESS_STREAMING, size.x, size.y),
                         "create the picture");
        pictureOrder_ = format.order;
        // The picture is opaque, and blending it would cost a pass over every pixel.
        SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
        pictureSize_ = size;
        // The new texture holds no picture yet, so the check below must not skip the painting.
        shown_.reset();
        if (!threads_ || threads_->bands() != BandsFor(size)) threads_.emplace(BandsFor(size));
    }
    if (ShowsTheSame(list)) return;

    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture_.get(), nullptr, &pixels, &pitch) != 0) {
        ThrowSdlError("paint the picture");
    }
    const auto area = static_cast<std::size_t>(size.x) * size.y;
    // Rows without gaps can be painted in place. At 480 pixels of 4 bytes that is a pitch of 1920;
    // with 2048 instead, row 1 starts 512 pixels in, and the rows are copied over one by one.
    if (pitch == Pitch(size.x)) {
        Rasterise(list, {static_cast<Pixel*>(pixels), area}, *threads_, pictureOrder_);
    } else {
        unpitched_.resize(area);
        Rasterise(list, unpitched_, *threads_, pictureOrder_);
        for (int row = 0; row < size.y; ++row) {
            std::ranges::copy(
                std::span(unpitched_).subspan(static_cast<std::size_t>(row) * size.x, size.x),
                static_cast<Pixel*>(pixels) +
                    static_cast<std::ptrdiff_t>(row) * pitch / sizeof(Pixel));
        }
    }
    SDL_UnlockTexture(picture_.get());

    // Recorded only now, so that a failed lock does not pass for a shown picture.
    shown_ = list;
    shownRevisions_.clear();
    for (const DrawList::Batch& batch : list.batches()) {
        shownRevisions_.push_back(batch.texture ? batch.texture->revision() : 0);
    }
}

bool Painter::ShowsTheSame(const DrawList& list) const {
    if (!shown_ || !shown_->SameAs(list)) return false;
    for (std::size_t i = 0; i < shownRevisions_.size(); ++i) {
        const Texture* texture = list.batches()[i].texture;
        if ((texture ? texture->revision() : 0) != shownRevisions_[i]) return false;
    }
    return true;
}

SDL_Texture* Painter::CopyOf(const Texture& texture) {
    for (const Upload& upload : uploads_) {
        if (upload.source == &texture) return upload.copy.get();
    }
    auto copy =
        Adopt(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                texture.width(), texture.height()),
              "create a texture");
    std::vector<Pixel> pixels(texture.pixels().begin(), texture.pixels().end());
    for (Pixel& pixel : pixels) pixel = texture.Straight(pixel);
    SDL_UpdateTexture(copy.get(), nullptr, pixels.data(), Pitch(texture.width()));
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeNearest);
    // The returned pointer stays owned by `uploads_`, and holds until Paint drops the entry or
    // ForgetTextures clears them all.
    uploads_.push_back({&texture, texture.revision(), std::move(copy)});
    return uploads_.back().copy.get();
}

SdlPtr<SDL_Surface> SurfaceOver(Texture& texture) {
    // SDL neither copies nor frees pixels handed to it this way.
    return Adopt(SDL_CreateRGBSurfaceWithFormatFrom(texture.EditPixels().data(), texture.width(),
                                                    texture.height(), kPixelBits,
                                                    Pitch(texture.width()), SDL_PIXELFORMAT_RGBA32),
                 "create a surface");
}

}  // namespace vorl
