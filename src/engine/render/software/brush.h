#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/software/pixel_rule.h"
#include "engine/render/software/pixel_words.h"
#include "engine/render/software/quad_texels.h"
#include "engine/render/software/run_blender.h"
#include "engine/render/software/texel_runs.h"
#include "engine/render/software/tints.h"

namespace vorl {

using Triangle = std::array<Vertex, 3>;
/// Corners in the order of a quad's triangles `0 1 2` and `0 2 3`.
using Quad = std::array<Vertex, 4>;

/// Where the edge from a lower to a higher vertex crosses that height.
inline Vertex Crossing(const Vertex& low, const Vertex& high, float y) {
    const float t = (y - low.position.y) / (high.position.y - low.position.y);
    return {low.position + (high.position - low.position) * t, low.uv + (high.uv - low.uv) * t,
            Lerp(low.color, high.color, t)};
}

/// The first pixel whose centre lies at or beyond the coordinate.
inline int PixelFrom(float coordinate, float least, float most) {
    return Ceil(std::clamp(coordinate, least, most) - 0.5f);
}

/// Fills the triangles of a band's batches, one batch after another. Every pixel gets what the rule
/// in `pixel_rule.h` gives it: the quicker ways are taken only where they give the same bytes. What
/// it learns of a colour or a tint serves every later batch that paints it alike.
class Brush {
public:
    Brush(std::span<Pixel> picture, glm::ivec2 size, ChannelOrder order);

    /// Paints the batch's triangles from here on, within the clip.
    void Take(const DrawList::Batch& batch, Rect clip);

    /// By the general rule, in `triangle_rule.cpp`: row by row, each pixel as its centre lies.
    void FillTriangle(Triangle triangle);

    /// Paints an upright quad whose corners lie on whole pixels as its two triangles would, but at
    /// once, in `upright_quad.cpp`. Returns false, having painted nothing, for any other quad, and
    /// for one where rounding could choose another texel for a pixel than the triangles' steps
    /// would.
    bool FillUprightQuad(const Quad& quad);

private:
    /// The colour of a triangle's row, at its left edge and from there to its right.
    struct RowColors {
        Lanes from;
        Lanes change;
    };

    /// How a run of a quad's row is painted, worked out once for the rows that take its texels.
    struct RunPlan {
        enum class Kind : std::uint8_t { Set, BlendAsWhole, MixEachPixel };
        std::size_t start;
        std::size_t end;
        Kind kind;
        Pixel pixel;
        Lanes color{};
        /// In `planBlends_`.
        std::size_t blend = 0;
    };

    struct UnsureColumn {
        std::size_t run;
        int x;
    };

    // The general triangle rule.
    void FillRow(std::span<Pixel> row, const Vertex& left, const Vertex& right);
    void ShadeRow(std::span<Pixel> row, const RowSpan& span, const RowColors& colors) const;
    void PaintShadedTexels(std::span<Pixel> row, const RowSpan& span,
                           const RowColors& colors) const;

    // Upright quads.
    void FloodQuad(Pixel* firstRow, std::size_t width, int rows);
    void RunsOfColumns(int left, int count);
    void PaintQuadRows(const Quad& quad, bool across, Pixel* firstRow, std::size_t width, int begin,
                       int end);
    int TexelAlongRow(const Quad& quad, bool across, int row, int x) const;
    void PlanRow(int offset, int rows);
    void PaintPlanned(std::span<Pixel> pixels) const;

    // Both.
    /// Paints the runs, their texels `offset` further on, tinted alike. Returns whether the pixels
    /// hide what lay under them.
    bool PaintTexelRuns(std::span<Pixel> pixels, const TexelRuns& runs, Lanes tint, int offset);
    /// Walks the runs of a row whose texels lie at `texels`, neighbours alike as one: a run of an
    /// opaque texel that `opaque` makes a pixel of goes to `set(start, end, pixel)`, any other that
    /// shows to `blend(start, end, texel)`. Returns whether every run hid what lay under it.
    template <class Opaque, class Set, class BlendTexel>
    bool EachTexelRun(const Pixel* texels, const TexelRuns& runs, Opaque opaque, Set set,
                      BlendTexel blend) const;
    /// The colour of a texel tinted.
    Lanes Tinted(Lanes tint, Pixel texel) const {
        return tint * Channels(texture_->Straight(texel));
    }
    Lanes Ordered(Color color) const { return InOrder(Channels(color), order_); }
    /// The first pixel of the clip whose centre lies at or beyond the place.
    int ColumnFrom(float x) const { return PixelFrom(x, clip_.x, clip_.max().x); }
    int RowFrom(float y) const { return PixelFrom(y, clip_.y, clip_.max().y); }
    /// Row `row` of the picture, counted from the bottom.
    std::span<Pixel> Row(int row) const {
        return picture_.subspan((size_.y - 1UL - row) * size_.x, size_.x);
    }

    std::span<Pixel> picture_;
    glm::ivec2 size_;
    ChannelOrder order_;
    /// Of the batch.
    const Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    Rect clip_;
    bool skipsClear_ = true;

    RunBlender blender_;
    KnownTints tints_;
    RowTexels rowTexels_;
    /// Of the triangle or quad being filled.
    std::optional<Lanes> evenColor_;
    const Tint* tint_ = nullptr;

    /// Of the quad being filled.
    QuadTexels quadTexels_;
    TexelRuns quadRuns_;
    std::vector<UnsureColumn> unsure_;
    std::vector<RunPlan> plan_;
    std::vector<SpanBlend> planBlends_;
};

template <class Opaque, class Set, class BlendTexel>
bool Brush::EachTexelRun(const Pixel* texels, const TexelRuns& runs, Opaque opaque, Set set,
                         BlendTexel blend) const {
    std::size_t start = 0;
    bool hides = true;
    for (const TexelRun* run = runs.begin(); run != runs.end(); ++run) {
        // Neighbouring texels alike, as across a stretch of one colour, paint alike.
        const Pixel raw = texels[run->index];
        while (run + 1 != runs.end() && SameBits(texels[run[1].index], raw)) ++run;
        const auto end = static_cast<std::size_t>(run->end);
        const Pixel texel = InOrder(raw, order_);
        const std::optional<Pixel> painted = texel.a == 255 ? opaque(texel) : std::nullopt;
        if (painted) {
            set(start, end, *painted);
        } else {
            hides = false;
            if (texel.a != 0 || !skipsClear_) blend(start, end, texel);
        }
        start = end;
    }
    return hides;
}

}  // namespace vorl
