#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/sdl.h"
#include "engine/render/draw_list.h"
#include "engine/render/painting_threads.h"
#include "engine/render/software/rasterise.h"

struct SDL_RendererInfo;

namespace vorl {

/// The driver under an OpenGL renderer, as it names itself, with the renderer's context current;
/// empty for any other renderer.
std::string OpenGlDriver(const SDL_RendererInfo& info);

/// Turns draw lists into calls on an SDL renderer, and keeps the renderer's copies of textures.
class Painter {
public:
    explicit Painter(SdlPtr<SDL_Renderer> renderer);

    SDL_Renderer& renderer() const { return *renderer_; }

    /// Paints the picture with its top left corner at `corner`, in pixels from the target's own,
    /// and black around it. False when it painted nothing: without a graphics card, the same
    /// picture in the same place stays as it was.
    bool Paint(const DrawList& list, glm::ivec2 corner);
    /// For when the window was covered, and shows it no more.
    void ForgetPicture() { shown_.reset(); }

    /// For when the graphics device has lost them.
    void ForgetTextures() {
        uploads_.clear();
        picture_.reset();
    }

private:
    struct Upload {
        Handle<const Texture> source;
        int revision = 0;
        SdlPtr<SDL_Texture> copy;
    };

    void PaintBatch(const DrawList& list, const DrawList::Batch& batch);
    SDL_Texture* CopyOf(const Texture& texture);
    /// Paints the list into `picture_`, unless it shows what the last one showed.
    void PaintInMemory(const DrawList& list);
    bool ShowsTheSame(const DrawList& list) const;

    SdlPtr<SDL_Renderer> renderer_;
    std::vector<Upload> uploads_;
    /// Without a graphics card the picture is painted in memory, into one texture that lasts.
    bool accelerated_ = false;
    SdlPtr<SDL_Texture> picture_;
    glm::ivec2 pictureSize_{0};
    ChannelOrder pictureOrder_ = ChannelOrder::Rgba;
    /// Made with the picture, so that no frame starts a thread.
    std::optional<PaintingThreads> threads_;
    /// Where the picture is painted first when the texture's rows have gaps between them.
    std::vector<Pixel> unpitched_;
    /// What `picture_` shows, with the revision of each batch's texture then.
    std::optional<DrawList> shown_;
    std::vector<int> shownRevisions_;
    /// Where it was shown, and the size of the target then.
    glm::ivec2 shownCorner_{0};
    glm::ivec2 shownTarget_{0};
};

/// A surface that shares the texture's pixels, and must not outlive it.
SdlPtr<SDL_Surface> SurfaceOver(Texture& texture);

}  // namespace vorl
