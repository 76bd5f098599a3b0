// Upright quads on whole pixels, painted at once: a texel's column is found once for each column of
// pixels and its row once for each row, and a row that hides what lay under it is copied to the
// next that takes the same texels. The helpers that the row loop calls for every row are inline,
// which spares the loop a call and a reload of the brush's state each time.

#include <algorithm>
#include <cstring>

#include "engine/render/software/brush.h"

namespace vorl {
namespace {

/// Corners further off than this are left to the triangles; within it every half pixel between
/// them is exact in floats.
constexpr float kLargestQuadCorner = 8192;
/// A quad's row that shows what lies under it is planned once where this many rows alike or more
/// follow: planning a row costs about as much as painting it.
constexpr int kPlannedRows = 4;

bool Whole(Vec2 point) {
    return glm::all(glm::equal(glm::floor(point), point)) &&
           glm::all(glm::lessThanEqual(glm::abs(point), Vec2(kLargestQuadCorner)));
}

}  // namespace

bool Brush::FillUprightQuad(const Quad& quad) {
    const Vertex& first = quad[0];
    const auto at = [&](std::size_t i) { return quad.at(i).position; };
    const bool across =
        at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x;
    const bool along =
        at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y;
    if (!across && !along) return false;
    // The corner reached from the first along the screen's x, and the one along its y.
    const Vertex& xEnd = across ? quad[1] : quad[3];
    const Vertex& yEnd = across ? quad[3] : quad[1];
    const int begin = RowFrom(std::min(first.position.y, yEnd.position.y));
    const int end = RowFrom(std::max(first.position.y, yEnd.position.y));
    // Neither triangle reaches a row of the band.
    if (begin >= end) return true;

    // The edge that the triangles share ends on whole pixels, so it splits each row between them
    // with no pixel lost or painted twice.
    const bool sameColor = std::ranges::all_of(quad, [&](const Vertex& vertex) {
        return std::memcmp(&vertex.color, &first.color, sizeof(Color)) == 0;
    });
    if (!sameColor || !std::ranges::all_of(quad, [](const Vertex& v) { return Whole(v.position); }))
        return false;
    if (quad[1].uv - first.uv != quad[2].uv - quad[3].uv) return false;
    const int left = ColumnFrom(std::min(first.position.x, xEnd.position.x));
    const int right = ColumnFrom(std::max(first.position.x, xEnd.position.x));

    evenColor_ = Ordered(first.color);
    tint_ = nullptr;
    if (left >= right) return true;
    // The quad's part of its first row; each row after it lies a row of the picture before.
    const auto width = static_cast<std::size_t>(right - left);
    Pixel* const firstRow = Row(begin).data() + left;
    if (!texture_) {
        FloodQuad(firstRow, width, end - begin);
        return true;
    }
    if (!quadTexels_.Find(*texture_, {first, xEnd, yEnd}, {left, right, begin, end})) return false;
    tint_ = &tints_.Of(*evenColor_, blend_);
    RunsOfColumns(left, right - left);
    PaintQuadRows(quad, across, firstRow, width, begin, end);
    return true;
}

void Brush::FloodQuad(Pixel* firstRow, std::size_t width, int rows) {
    const auto stride = static_cast<std::ptrdiff_t>(size_.x);
    for (Pixel* at = firstRow; at != firstRow - rows * stride; at -= stride) {
        blender_.Flood({at, width}, *evenColor_, blend_);
    }
}

/// The runs of columns that share a texel's column. One whose texel rounding may choose is a run of
/// its own, found again in each row.
void Brush::RunsOfColumns(int left, int count) {
    const std::vector<int>& columns = quadTexels_.columns();
    quadRuns_.clear();
    unsure_.clear();
    for (int start = 0; start < count;) {
        const int index = columns[start];
        int stop = start + 1;
        if (index == kUnsure) {
            unsure_.push_back({quadRuns_.size(), left + start});
        } else {
            while (stop < count && columns[stop] == index) ++stop;
        }
        quadRuns_.push_back({stop, index});
        start = stop;
    }
}

void Brush::PaintQuadRows(const Quad& quad, bool across, Pixel* firstRow, std::size_t width,
                          int begin, int end) {
    const std::vector<int>& rows = quadTexels_.rows();
    const auto stride = static_cast<std::ptrdiff_t>(size_.x);
    bool hides = false;
    bool planned = false;
    Pixel* here = firstRow + stride;
    for (int row = begin; row < end; ++row) {
        here -= stride;
        const std::span<Pixel> pixels(here, width);
        const int offset = rows[row - begin];
        bool same = row > begin && offset == rows[row - begin - 1];
        for (const auto& [run, x] : unsure_) {
            const int index = TexelAlongRow(quad, across, row, x);
            same = same && index == quadRuns_[run].index;
            quadRuns_[run].index = index;
        }
        if (hides && same) {
            std::memcpy(static_cast<void*>(here), here + stride, pixels.size_bytes());
            continue;
        }
        // A row that shows what lies under it is planned for the many that may follow it alike.
        if (!same) {
            hides = PaintTexelRuns(pixels, quadRuns_, *evenColor_, offset);
            planned = false;
            continue;
        }
        if (!planned) {
            int alike = row + 1;
            while (alike < end && rows[alike - begin] == offset) ++alike;
            if (alike - row < kPlannedRows) {
                PaintTexelRuns(pixels, quadRuns_, *evenColor_, offset);
                continue;
            }
            PlanRow(offset, alike - row);
            planned = true;
        }
        PaintPlanned(pixels);
    }
}

/// The part of the texel's index that changes along the row, for pixel `x` of the quad's row, by
/// the steps that the triangle which holds the pixel takes.
inline int Brush::TexelAlongRow(const Quad& quad, bool across, int row, int x) const {
    const float y = static_cast<float>(row) + 0.5f;
    const auto crossing = [y](const Vertex& a, const Vertex& b) {
        return a.position.y < b.position.y ? Crossing(a, b, y) : Crossing(b, a, y);
    };
    const Vertex shared = crossing(quad[0], quad[2]);
    // The upright edges of the triangles `0 1 2` and `0 2 3`.
    const Vertex one = across ? crossing(quad[1], quad[2]) : crossing(quad[0], quad[1]);
    const Vertex other = across ? crossing(quad[3], quad[0]) : crossing(quad[2], quad[3]);
    const auto holds = [&](const Vertex& edge) {
        const auto [from, to] = std::minmax(shared.position.x, edge.position.x);
        return ColumnFrom(from) <= x && x < ColumnFrom(to);
    };
    const Vertex& edge = holds(one) ? one : other;
    const auto [low, high] = std::minmax(
        shared, edge, [](const Vertex& a, const Vertex& b) { return a.position.x < b.position.x; });
    const float t =
        (static_cast<float>(x) + 0.5f - low.position.x) / (high.position.x - low.position.x);
    const Vec2 uv = low.uv + (high.uv - low.uv) * t;
    const Vec2 size(texture_->width(), texture_->height());
    if (quadTexels_.upright()) return NearestTexel(ColumnAt(uv.x, size.x), size.x);
    return NearestTexel(RowAt(uv.y, size.y), size.y) * texture_->width();
}

/// Plans the runs of `quadRuns_` for a row whose texels lie `offset` further on, as
/// `PaintTexelRuns` paints them, for `rows` rows alike.
inline void Brush::PlanRow(int offset, int rows) {
    const Pixel* texels = texture_->pixels().data() + offset;
    plan_.clear();
    planBlends_.clear();
    const auto set = [this](std::size_t start, std::size_t end, Pixel pixel) {
        plan_.push_back({start, end, RunPlan::Kind::Set, pixel});
    };
    const auto blend = [&](std::size_t start, std::size_t end, Pixel texel) {
        const Lanes color = Tinted(*evenColor_, texel);
        const SpanBlend* whole =
            blender_.BlendFor(color, blend_, end - start, static_cast<std::size_t>(rows));
        if (!whole) {
            plan_.push_back({start, end, RunPlan::Kind::MixEachPixel, {}, color});
            return;
        }
        plan_.push_back({start, end, RunPlan::Kind::BlendAsWhole, {}, color, planBlends_.size()});
        planBlends_.push_back(*whole);
    };
    tint_->WithOpaque(
        [&](auto opaque) { return EachTexelRun(texels, quadRuns_, opaque, set, blend); });
}

inline void Brush::PaintPlanned(std::span<Pixel> pixels) const {
    for (const RunPlan& step : plan_) {
        const std::span<Pixel> run = pixels.subspan(step.start, step.end - step.start);
        switch (step.kind) {
            case RunPlan::Kind::Set: SetAll(run, step.pixel); break;
            case RunPlan::Kind::BlendAsWhole: planBlends_[step.blend].Paint(run); break;
            case RunPlan::Kind::MixEachPixel:
                for (Pixel& pixel : run) pixel = Mix(pixel, step.color, blend_);
                break;
        }
    }
}

}  // namespace vorl
