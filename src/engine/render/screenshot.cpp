#include "engine/render/screenshot.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/render/span_blend.h"

namespace vorl {
namespace {

using Vec4 = glm::vec4;
using Triangle = std::array<Vertex, 3>;
/// Corners in the order of a quad's triangles `0 1 2` and `0 2 3`.
using Quad = std::array<Vertex, 4>;
constexpr int kLanes = 4;
/// The same with -1 for a byte that cannot be told.
using OpaqueTables = std::array<std::array<std::int16_t, 256>, 3>;

/// Keeps rounding from choosing between two texels when a pixel's centre lies on their border.
constexpr float kTexelNudge = 1.0f / 256;
/// Rounding within a pixel's blend moves its value by less than this share of a byte, so a value
/// that lies further from where the byte changes gives the same byte whatever lies under it.
constexpr float kRoundingMargin = 1.0f / 4096;
/// Pictures smaller than two of these are painted on one thread, larger ones in bands on several.
constexpr int kPixelsPerBand = 400'000;
constexpr int kMostBands = 4;
/// A batch's quads take turns with a few tints at most.
constexpr std::size_t kTintsKnown = 16;
/// Runs of a texel at least this long are found from where they end, not pixel by pixel.
constexpr float kLongTexel = 24;
/// A run of one translucent texel at least this long is blended as a whole, and one of a colour
/// that has been blended over `kLearnedRun` pixels by what was learned of it. The last few
/// colours are kept.
constexpr std::size_t kLongRun = 4;
/// A quad's row that shows what lies under it is planned once for this many rows alike or more.
constexpr int kPlannedRows = 4;
constexpr std::size_t kShortestLearnedRun = 2;
constexpr std::size_t kLearnedRun = 256;
constexpr std::size_t kLearnedKnown = 16;
/// The triangles find where a pixel's centre lies among the texels in a dozen steps in floats,
/// each rounded by at most this share of what it works on. A centre that lies further from a
/// texel's edge than the sum of what that may come to, many times over, takes the same texel
/// however it is worked out.
constexpr double kFloatRounding = 1.0 / (1 << 23);
constexpr double kRoundingSafety = 4;
constexpr float kLargestQuadCorner = 8192;
constexpr float kLargestQuadUv = 4;
constexpr int kLargestQuadTexture = 4096;
constexpr double kMostTexelsPerPixel = 2;
/// A column of a quad whose texel is found row by row.
constexpr int kUnsure = -1;

/// Every rule treats red, green and blue alike, so a picture painted with all of its colours in
/// another order comes out the same, in that order.
Lanes InOrder(Lanes channels, ChannelOrder order) {
    return order == ChannelOrder::Bgra ? Lanes{channels[2], channels[1], channels[0], channels[3]}
                                       : channels;
}

Pixel InOrder(Pixel pixel, ChannelOrder order) {
    return order == ChannelOrder::Bgra ? Pixel{pixel.b, pixel.g, pixel.r, pixel.a} : pixel;
}

/// Between 0 and `most`, with `std::clamp`'s rounding.
template <class T>
T Clamp(T value, float most) {
    const T least = value < 0 ? 0 : value;
    return most < least ? most : least;
}

bool AllOf(IntLanes test) {
    return test[0] && test[1] && test[2] && test[3];
}

/// Colours as the lanes red, green, blue and alpha.
Lanes Channels(Color color) {
    const Vec4 clamped = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    return Lanes{clamped.r, clamped.g, clamped.b, clamped.a};
}

/// What a tint makes of each byte of an opaque texel painted with it, fully opaque itself. Such a
/// pixel hides what lay under it, unless rounding lies too close to call: then the entry is -1.
OpaqueTables OpaqueTexels(Lanes tint) {
    OpaqueTables tables{};
    // The three channels at once, each by the steps of one.
    for (int texel = 0; texel < 256; ++texel) {
        const Lanes value = ByteValue(tint * (static_cast<float>(texel) * kByte));
        const IntLanes whole = Truncate(value);
        const Lanes fraction = value - __builtin_convertvector(whole, Lanes);
        const IntLanes close = fraction < kRoundingMargin || fraction > 1 - kRoundingMargin;
        const IntLanes entry = close ? -1 : whole;
        for (std::size_t channel = 0; channel < tables.size(); ++channel) {
            tables.at(channel)[texel] = static_cast<std::int16_t>(entry[channel]);
        }
    }
    return tables;
}

bool LeavesAlone(const OpaqueTables& tables) {
    for (const auto& table : tables) {
        for (int byte = 0; byte < 256; ++byte) {
            if (table.at(byte) != byte) return false;
        }
    }
    return true;
}

Pixel Look(const ChannelTables& tables, Pixel pixel) {
    return {tables[0][pixel.r], tables[1][pixel.g], tables[2][pixel.b], 255};
}

std::optional<Pixel> Look(const OpaqueTables& tables, Pixel texel) {
    const std::array bytes{tables[0][texel.r], tables[1][texel.g], tables[2][texel.b]};
    if ((bytes[0] | bytes[1] | bytes[2]) < 0) return std::nullopt;
    return Pixel{static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                 static_cast<std::uint8_t>(bytes[2]), 255};
}

bool SameBits(Pixel a, Pixel b) {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::memcpy(&first, &a, sizeof(first));
    std::memcpy(&second, &b, sizeof(second));
    return first == second;
}

/// Whole words, which compilers otherwise may write a byte at a time; four at once where the
/// processor can.
void Fill(std::span<Pixel> pixels, Pixel value) {
    std::uint32_t word = 0;
    std::memcpy(&word, &value, sizeof(word));
    std::size_t done = 0;
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(static_cast<int>(word));
    for (; done + kLanes <= pixels.size(); done += kLanes) {
        _mm_storeu_si128(static_cast<__m128i*>(static_cast<void*>(&pixels[done])), four);
    }
#endif
    for (Pixel& pixel : pixels.subspan(done)) {
        std::memcpy(static_cast<void*>(&pixel), &word, sizeof(word));
    }
}

/// Pixels up to `end`, counted from a span's first, from where the last run ended, that share
/// the texel at `index`.
struct TexelRun {
    int end;
    int index;
};

/// Room for the runs of a row, made once: adding one is a store, where a vector's would be a call.
/// A row has no more runs than pixels.
class Runs {
public:
    explicit Runs(std::size_t most) : runs_(most) {}

    void clear() { count_ = 0; }
    void push_back(TexelRun run) { runs_[count_++] = run; }
    std::size_t size() const { return count_; }
    TexelRun& operator[](std::size_t i) { return runs_[i]; }
    const TexelRun* begin() const { return runs_.data(); }
    const TexelRun* end() const { return runs_.data() + count_; }

private:
    std::vector<TexelRun> runs_;
    std::size_t count_ = 0;
};

/// Paints a span of pixels, given the runs of them that share a texel. `opaque` paints a fully
/// opaque texel where what lies under it does not count; any other is tinted by `colorOf`, and
/// blended by `mix` with what lies under the run. Neighbours mostly share a texel, and an opaque
/// one paints them all alike.
/// Returns whether every run hid what lay under it.
template <class Opaque, class ColorOf, class Mix>
bool PaintTexels(std::span<Pixel> pixels, const Pixel* texels, const Runs& runs, ChannelOrder order,
                 bool skipsClear, Opaque opaque, ColorOf colorOf, Mix mix) {
    std::size_t start = 0;
    bool hides = true;
    for (const TexelRun* run = runs.begin(); run != runs.end(); ++run) {
        // Neighbouring texels alike, as across a stretch of one colour, paint alike.
        const Pixel raw = texels[run->index];
        while (run + 1 != runs.end() && SameBits(texels[run[1].index], raw)) ++run;
        const auto end = static_cast<std::size_t>(run->end);
        const Pixel texel = InOrder(raw, order);
        const std::optional<Pixel> painted = texel.a == 255 ? opaque(texel) : std::nullopt;
        if (painted) {
            Fill(pixels.subspan(start, end - start), *painted);
        } else {
            hides = false;
            if (texel.a != 0 || !skipsClear)
                mix(pixels.subspan(start, end - start), colorOf(texel));
        }
        start = end;
    }
    return hides;
}

/// Where the edge from a lower to a higher vertex crosses that height.
Vertex Crossing(const Vertex& low, const Vertex& high, float y) {
    const float t = (y - low.position.y) / (high.position.y - low.position.y);
    return {low.position + (high.position - low.position) * t, low.uv + (high.uv - low.uv) * t,
            Lerp(low.color, high.color, t)};
}

/// `std::floor` and `std::ceil` for numbers well within an int, as the processor's baseline
/// cannot round them in one step.
double Floor(double value) {
    const auto whole = static_cast<double>(static_cast<int>(value));
    return whole > value ? whole - 1 : whole;
}

int Ceil(float value) {
    const int whole = static_cast<int>(value);
    return static_cast<float>(whole) < value ? whole + 1 : whole;
}

/// The first pixel whose centre lies at or beyond the coordinate.
int PixelFrom(float coordinate, float least, float most) {
    return Ceil(std::clamp(coordinate, least, most) - 0.5f);
}

/// Fills the triangles of a band's batches, one batch after another. Every pixel gets what the
/// general rule in `Mix` gives it: the quicker ways are taken only where they give the same bytes.
/// What it learns of a colour serves every later batch that blends it alike.
class Brush {
public:
    Brush(std::span<Pixel> picture, glm::ivec2 size, ChannelOrder order)
        : picture_(picture), size_(size), order_(order), runs_(static_cast<std::size_t>(size.x)) {
        tints_.reserve(kTintsKnown);
    }

    /// Paints the batch's triangles from here on, within the clip.
    void Take(const DrawList::Batch& batch, Rect clip) {
        texture_ = batch.texture;
        if (blend_ != batch.blend) flat_.reset();
        blend_ = batch.blend;
        clip_ = clip;
        // Nothing shows through a transparent texel, except where the picture is multiplied.
        skipsClear_ = batch.blend != BlendMode::Multiply;
    }

    void Fill(Triangle triangle) {
        std::ranges::sort(triangle, {}, [](const Vertex& vertex) { return vertex.position.y; });
        const auto& [low, middle, high] = triangle;
        const int begin = PixelFrom(low.position.y, clip_.y, clip_.max().y);
        const int end = PixelFrom(high.position.y, clip_.y, clip_.max().y);
        // Most triangles of a batch lie in another band, or outside the clip.
        if (begin >= end) return;
        // A colour that all three corners share is the same at every pixel.
        const Color& lowColor = low.color;
        const auto sameColor = [&](const Vertex& vertex) {
            return std::memcmp(&vertex.color, &lowColor, sizeof(Color)) == 0;
        };
        evenColor_.reset();
        tint_ = nullptr;
        if (sameColor(middle) && sameColor(high)) {
            evenColor_ = Ordered(low.color);
            if (texture_) tint_ = &Known(*evenColor_);
        }
        for (int row = begin; row < end; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            Vertex left = Crossing(low, high, y);
            Vertex right =
                y < middle.position.y ? Crossing(low, middle, y) : Crossing(middle, high, y);
            if (left.position.x > right.position.x) std::swap(left, right);
            FillRow(picture_.subspan((size_.y - 1UL - row) * size_.x, size_.x), left, right);
        }
    }

    /// Paints an upright quad whose corners lie on whole pixels as its two triangles would, but
    /// at once: a texel's column is found once for each column of pixels and its row once for
    /// each row, and a row that hides what lay under it is copied to the next that takes the same
    /// texels. Returns false, having painted nothing, for any other quad, and for one where
    /// rounding could choose another texel for a pixel than the triangles' steps would.
    bool FillQuad(const Quad& quad) {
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
        const float low = std::min(first.position.y, yEnd.position.y);
        const float high = std::max(first.position.y, yEnd.position.y);
        const int begin = PixelFrom(low, clip_.y, clip_.max().y);
        const int end = PixelFrom(high, clip_.y, clip_.max().y);
        // Neither triangle reaches a row of the band.
        if (begin >= end) return true;

        // The edge that the triangles share ends on whole pixels, so it splits each row between
        // them with no pixel lost or painted twice.
        const auto whole = [](Vec2 point) {
            return glm::all(glm::equal(glm::floor(point), point)) &&
                   glm::all(glm::lessThanEqual(glm::abs(point), Vec2(kLargestQuadCorner)));
        };
        const bool sameColor = std::ranges::all_of(quad, [&](const Vertex& vertex) {
            return std::memcmp(&vertex.color, &first.color, sizeof(Color)) == 0;
        });
        if (!sameColor ||
            !std::ranges::all_of(quad, [&](const Vertex& v) { return whole(v.position); })) {
            return false;
        }
        if (quad[1].uv - first.uv != quad[2].uv - quad[3].uv) return false;
        const float leftmost = std::min(first.position.x, xEnd.position.x);
        const float rightmost = std::max(first.position.x, xEnd.position.x);
        const int left = PixelFrom(leftmost, clip_.x, clip_.max().x);
        const int right = PixelFrom(rightmost, clip_.x, clip_.max().x);

        evenColor_ = Ordered(first.color);
        tint_ = nullptr;
        if (left >= right) return true;
        // The quad's part of its first row; each row after it lies a row of the picture before.
        const auto width = static_cast<std::size_t>(right - left);
        Pixel* const firstRow = picture_.data() + (size_.y - 1UL - begin) * size_.x + left;
        const auto stride = static_cast<std::ptrdiff_t>(size_.x);
        if (!texture_) {
            for (Pixel* at = firstRow; at != firstRow - (end - begin) * stride; at -= stride) {
                FillEvenly({at, width}, *evenColor_);
            }
            return true;
        }
        if (!FindQuadTexels(first, xEnd, yEnd, left, right, begin, end)) return false;

        tint_ = &Known(*evenColor_);
        // A column whose texel rounding may choose is a run of its own, found again in each row.
        runs_.clear();
        unsure_.clear();
        for (int start = 0, count = right - left; start < count;) {
            const int index = quadColumns_[start];
            int stop = start + 1;
            if (index == kUnsure) {
                unsure_.push_back({runs_.size(), left + start});
            } else {
                while (stop < count && quadColumns_[stop] == index) ++stop;
            }
            runs_.push_back({stop, index});
            start = stop;
        }
        bool hides = false;
        bool planned = false;
        Pixel* here = firstRow + stride;
        for (int row = begin; row < end; ++row) {
            here -= stride;
            const std::span<Pixel> pixels(here, width);
            const int offset = quadRows_[row - begin];
            bool same = row > begin && offset == quadRows_[row - begin - 1];
            for (const auto& [run, x] : unsure_) {
                const int index = TexelAlongRow(quad, across, row, x);
                same = same && index == runs_[run].index;
                runs_[run].index = index;
            }
            if (hides && same) {
                std::memcpy(static_cast<void*>(here), here + stride, pixels.size_bytes());
                continue;
            }
            // A row that shows what lies under it is planned for the many that may follow it
            // alike.
            if (!same) {
                hides = PaintEvenly(pixels, *evenColor_, offset);
                planned = false;
                continue;
            }
            if (!planned) {
                int alike = row + 1;
                while (alike < end && quadRows_[alike - begin] == offset) ++alike;
                if (alike - row < kPlannedRows) {
                    PaintEvenly(pixels, *evenColor_, offset);
                    continue;
                }
                PlanRow(offset, alike - row);
                planned = true;
            }
            PaintPlanned(pixels);
        }
        return true;
    }

    /// The part of the texel's index that changes along the row, for pixel `x` of the quad's
    /// row, by the steps that the triangle which holds the pixel takes.
    int TexelAlongRow(const Quad& quad, bool across, int row, int x) const {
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
            return PixelFrom(from, clip_.x, clip_.max().x) <= x &&
                   x < PixelFrom(to, clip_.x, clip_.max().x);
        };
        const Vertex& edge = holds(one) ? one : other;
        const auto [low, high] = std::minmax(shared, edge, [](const Vertex& a, const Vertex& b) {
            return a.position.x < b.position.x;
        });
        const float t =
            (static_cast<float>(x) + 0.5f - low.position.x) / (high.position.x - low.position.x);
        const Vec2 uv = low.uv + (high.uv - low.uv) * t;
        const Vec2 size(texture_->width(), texture_->height());
        if (quadUpright_) return Truncate(Clamp(uv.x * size.x + kTexelNudge, size.x - 1));
        return Truncate(Clamp((1 - uv.y) * size.y + kTexelNudge, size.y - 1)) * texture_->width();
    }

private:
    struct Blending {
        SpanBlend blend;
        BlendMode rule;
        std::size_t pixels = 0;
        bool learned = false;
    };

    /// How a run of a quad's row is painted, worked out once for the rows that take its texels.
    struct RunPlan {
        enum class Kind : std::uint8_t { Leave, Fill, Blend, Mix };
        std::size_t end;
        Kind kind = Kind::Leave;
        Pixel fill;
        Lanes color{};
        /// In `planBlends_`.
        std::size_t blend = 0;
    };

    /// Plans the runs of `runs_` for a row whose texels lie `offset` further on, as
    /// `PaintEvenly` paints them, for `rows` rows alike. Returns whether the row hides what lay
    /// under it.
    bool PlanRow(int offset, int rows) {
        const Tint& known = *tint_;
        const Pixel* texels = texture_->pixels().data() + offset;
        plan_.clear();
        planBlends_.clear();
        bool hides = true;
        std::size_t start = 0;
        for (const TexelRun* run = runs_.begin(); run != runs_.end(); ++run) {
            const Pixel raw = texels[run->index];
            while (run + 1 != runs_.end() && SameBits(texels[run[1].index], raw)) ++run;
            const auto end = static_cast<std::size_t>(run->end);
            const std::size_t length = end - start;
            start = end;
            RunPlan& step = plan_.emplace_back(RunPlan{end});
            const Pixel texel = InOrder(raw, order_);
            std::optional<Pixel> painted;
            if (texel.a == 255 && known.copies) painted = texel;
            if (texel.a == 255 && known.opaque && !known.copies) {
                painted = Look(*known.opaque, texel);
            }
            if (painted) {
                step.kind = RunPlan::Kind::Fill;
                step.fill = *painted;
                continue;
            }
            hides = false;
            if (texel.a == 0 && skipsClear_) continue;
            step.kind = RunPlan::Kind::Mix;
            step.color = *evenColor_ * Channels(texture_->Straight(texel));
            if (SpanBlend::kFourAtATime && length >= kShortestLearnedRun) {
                Blending& blending = BlendingOf(step.color);
                if (!blending.learned &&
                    (blending.pixels += length * static_cast<std::size_t>(rows)) >= kLearnedRun) {
                    blending.blend.Learn();
                    blending.learned = true;
                }
                if (length >= (blending.learned ? kShortestLearnedRun : kLongRun)) {
                    step.kind = RunPlan::Kind::Blend;
                    step.blend = planBlends_.size();
                    planBlends_.push_back(blending.blend);
                }
            }
        }
        return hides;
    }

    void PaintPlanned(std::span<Pixel> pixels) const {
        std::size_t start = 0;
        for (const RunPlan& step : plan_) {
            const std::span<Pixel> run = pixels.subspan(start, step.end - start);
            start = step.end;
            switch (step.kind) {
                case RunPlan::Kind::Fill: vorl::Fill(run, step.fill); break;
                case RunPlan::Kind::Blend: planBlends_[step.blend].Paint(run); break;
                case RunPlan::Kind::Mix:
                    for (Pixel& pixel : run) pixel = Mix(pixel, step.color);
                    break;
                case RunPlan::Kind::Leave: break;
            }
        }
    }

    /// What is known of a tint, which neighbouring quads often share.
    struct Tint {
        Lanes color;
        BlendMode rule;
        std::optional<OpaqueTables> opaque;
        /// Opaque texels come out as they are.
        bool copies = false;
    };

    struct Span {
        int begin;
        int end;
        const Vertex& left;
        float width;
        Lanes from;
        Lanes change;

        float At(int x) const { return (static_cast<float>(x) + 0.5f - left.position.x) / width; }
    };

    void FillRow(std::span<Pixel> row, const Vertex& left, const Vertex& right) {
        const int begin = PixelFrom(left.position.x, clip_.x, clip_.max().x);
        const int end = PixelFrom(right.position.x, clip_.x, clip_.max().x);
        if (begin >= end) return;
        const Lanes from = evenColor_ ? *evenColor_ : Ordered(left.color);
        const Span span{begin, end,
                        left,  right.position.x - left.position.x,
                        from,  evenColor_ ? Lanes{} : Ordered(right.color) - from};
        const bool even = evenColor_ || AllOf(span.change == 0);
        if (!texture_) {
            even ? FillEvenly(row, span) : FillBlended(row, span);
        } else {
            FindTexels(span, right, even);
            even ? PaintEvenly(row, span) : PaintBlended(row, span);
        }
    }

    Lanes Ordered(Color color) const { return InOrder(Channels(color), order_); }

    /// The general rule, from which every quicker way must not depart.
    Pixel Mix(Pixel under, Lanes color) const { return vorl::Mix(under, color, blend_); }

    void FillBlended(std::span<Pixel> row, const Span& span) const {
        for (int x = span.begin; x < span.end; ++x) {
            row[x] = Mix(row[x], span.from + span.change * span.At(x));
        }
    }

    void FillEvenly(std::span<Pixel> row, const Span& span) {
        FillEvenly(row.subspan(span.begin, span.end - span.begin), span.from);
    }

    void FillEvenly(std::span<Pixel> pixels, Lanes color) {
        if constexpr (SpanBlend::kFourAtATime) {
            MixRun(pixels, color);
        } else {
            if (!flat_ || !AllOf(flatColor_ == color)) {
                flat_ = SpanBlend(color, blend_).Tables();
                flatColor_ = color;
            }
            for (Pixel& pixel : pixels) pixel = Look(*flat_, pixel);
        }
    }

    /// Blends one colour over a run of pixels. A colour is learned once it has been blended over
    /// enough pixels, in however many runs.
    void MixRun(std::span<Pixel> run, Lanes color) {
        if (SpanBlend::kFourAtATime && run.size() >= kShortestLearnedRun) {
            Blending& blending = BlendingOf(color);
            if (!blending.learned && (blending.pixels += run.size()) >= kLearnedRun) {
                blending.blend.Learn();
                blending.learned = true;
            }
            if (run.size() >= (blending.learned ? kShortestLearnedRun : kLongRun)) {
                blending.blend.Paint(run);
                return;
            }
        }
        for (Pixel& pixel : run) pixel = Mix(pixel, color);
    }

    Blending& BlendingOf(Lanes color) {
        // The same bits blend alike.
        const auto same = [&](const Blending& blending) {
            const Lanes known = blending.blend.color();
            return blending.rule == blend_ && std::memcmp(&known, &color, sizeof(Lanes)) == 0;
        };
        if (recent_ < blendings_.size() && same(blendings_[recent_])) return blendings_[recent_];
        for (recent_ = 0; recent_ < blendings_.size(); ++recent_) {
            if (same(blendings_[recent_])) return blendings_[recent_];
        }
        if (blendings_.size() < kLearnedKnown) {
            recent_ = blendings_.size();
            return blendings_.emplace_back(Blending{SpanBlend(color, blend_), blend_});
        }
        recent_ = replaced_++ % kLearnedKnown;
        return blendings_[recent_] = Blending{SpanBlend(color, blend_), blend_};
    }

    void PaintBlended(std::span<Pixel> row, const Span& span) const {
        for (int x = span.begin; x < span.end; ++x) {
            const Lanes color = span.from + span.change * span.At(x);
            const Pixel texel = InOrder(texture_->pixels()[texels_[x - span.begin]], order_);
            row[x] = Mix(row[x], color * Channels(texture_->Straight(texel)));
        }
    }

    void PaintEvenly(std::span<Pixel> row, const Span& span) {
        PaintEvenly(row.subspan(span.begin, span.end - span.begin), span.from, 0);
    }

    /// The runs of `runs_`, their texels `offset` further on. Returns whether the pixels hide
    /// what lay under them.
    bool PaintEvenly(std::span<Pixel> pixels, Lanes tint, int offset) {
        const Tint& known = tint_ ? *tint_ : Known(tint);
        const auto colorOf = [this, tint](Pixel texel) {
            return tint * Channels(texture_->Straight(texel));
        };
        const auto mix = [this](std::span<Pixel> run, Lanes over) { MixRun(run, over); };
        const Pixel* texels = texture_->pixels().data() + offset;
        if (known.copies) {
            const auto copy = [](Pixel texel) { return std::optional(texel); };
            return PaintTexels(pixels, texels, runs_, order_, skipsClear_, copy, colorOf, mix);
        }
        if (known.opaque) {
            const auto look = [&tables = *known.opaque](Pixel texel) {
                return Look(tables, texel);
            };
            return PaintTexels(pixels, texels, runs_, order_, skipsClear_, look, colorOf, mix);
        }
        const auto none = [](Pixel /*texel*/) { return std::optional<Pixel>(); };
        return PaintTexels(pixels, texels, runs_, order_, skipsClear_, none, colorOf, mix);
    }

    const Tint& Known(Lanes tint) {
        for (const Tint& known : tints_) {
            if (known.rule == blend_ && AllOf(known.color == tint)) return known;
        }
        if (tints_.size() == kTintsKnown) tints_.clear();
        Tint& known = tints_.emplace_back(Tint{tint, blend_});
        if (blend_ == BlendMode::Alpha && tint[3] == 1) known.opaque = OpaqueTexels(tint);
        known.copies = known.opaque && LeavesAlone(*known.opaque);
        return known;
    }

    /// The nearest texel to each pixel's centre, as an index into the texture's pixels: four
    /// pixels at a time, by the same steps as one at a time. With `runs`, as runs of pixels that
    /// share one, and those that stretch a texel far are found from where they end.
    void FindTexels(const Span& span, const Vertex& right, bool runs) {
        const Vec2 size(texture_->width(), texture_->height());
        const Vec2 low = span.left.uv;
        const Vec2 change = right.uv - low;
        const auto column = [&](auto t) { return (low.x + change.x * t) * size.x + kTexelNudge; };
        const auto row = [&](auto t) {
            return (1 - (low.y + change.y * t)) * size.y + kTexelNudge;
        };
        const Lanes from = Lanes{0, 1, 2, 3} + static_cast<float>(span.begin) + 0.5f;
        const auto t = [&](std::size_t i) {
            return (from + static_cast<float>(i) - span.left.position.x) / span.width;
        };
        const auto texel = [&](auto t) {
            return Truncate(Clamp(row(t), size.y - 1)) * texture_->width() +
                   Truncate(Clamp(column(t), size.x - 1));
        };
        const int count = span.end - span.begin;
        runs_.clear();

        // Every step keeps the order of its inputs, so what lies between the span's ends lies
        // between their texels. A quad that stretches one texel, such as a veil over the screen,
        // has the same at both ends. Mostly the ends lie on the texture, and upright quads keep
        // to a row of texels along a row of pixels.
        if (const int first = texel(span.At(span.begin));
            runs && first == texel(span.At(span.end - 1))) {
            runs_.push_back({count, first});
            return;
        }
        const auto onTexture = [&](float at) {
            const Vec2 texel(column(at), row(at));
            return glm::all(glm::greaterThanEqual(texel, Vec2(0))) &&
                   glm::all(glm::lessThanEqual(texel, size - 1.0f));
        };
        texels_.resize((count + kLanes - 1) / kLanes * kLanes);
        if (change.y == 0 && onTexture(span.At(span.begin)) && onTexture(span.At(span.end - 1))) {
            const int first = static_cast<int>(row(0.0f)) * texture_->width();
            if (runs && span.width >= kLongTexel * std::abs(change.x * size.x)) {
                FindLongRuns(span, first, [&](int x) { return column(span.At(x)); });
                return;
            }
            for (std::size_t i = 0; i < texels_.size(); i += kLanes) {
                const IntLanes texels = first + Truncate(column(t(i)));
                std::memcpy(&texels_[i], &texels, sizeof(texels));
            }
        } else {
            for (std::size_t i = 0; i < texels_.size(); i += kLanes) {
                const IntLanes texels = texel(t(i));
                std::memcpy(&texels_[i], &texels, sizeof(texels));
            }
        }
        if (runs) RunsOfTexels(count);
    }

    /// The runs of an upright span whose column of texels changes at most once in so many pixels:
    /// `column(x)` is where pixel x lies among the columns, and its whole part the column. From a
    /// guess at where each run ends, the column is read on either side, as it never goes back.
    template <class Column>
    void FindLongRuns(const Span& span, int first, Column column) {
        const float from = column(span.begin);
        const float perPixel =
            (column(span.end - 1) - from) / std::max(1, span.end - 1 - span.begin);
        const auto whole = [&](int x) { return Truncate(column(x)); };
        for (int x = span.begin, here = whole(x); x < span.end;) {
            const float edge = static_cast<float>(here + (perPixel > 0 ? 1 : 0));
            const float guess =
                std::ceil(static_cast<float>(span.begin) + (edge - from) / perPixel);
            auto next = static_cast<int>(
                std::clamp(guess, static_cast<float>(x + 1), static_cast<float>(span.end)));
            while (next - 1 > x && whole(next - 1) != here) --next;
            int after = here;
            while (next < span.end && (after = whole(next)) == here) ++next;
            runs_.push_back({next - span.begin, first + here});
            x = next;
            here = after;
        }
    }

    /// The texel of each column and each row of pixels of the quad, as parts of an index into the
    /// texture's pixels that add up: in `quadColumns_` from `left` and in `quadRows_` from `begin`.
    /// They are worked out from where each pixel's centre lies, exactly, and a column whose
    /// centres lie too near a texel's edge is `kUnsure`. False where a texel's column or row
    /// changes along both of the screen's axes.
    bool FindQuadTexels(const Vertex& first, const Vertex& xEnd, const Vertex& yEnd, int left,
                        int right, int begin, int end) {
        const glm::ivec2 size(texture_->width(), texture_->height());
        const Vec2 sizeF(size);
        const auto small = [](Vec2 uv) {
            return glm::all(glm::lessThanEqual(glm::abs(uv), Vec2(kLargestQuadUv)));
        };
        if (glm::any(glm::greaterThan(size, glm::ivec2(kLargestQuadTexture))) || !small(first.uv) ||
            !small(xEnd.uv) || !small(yEnd.uv)) {
            return false;
        }
        const glm::dvec2 origin(first.position);
        const glm::dvec2 perX = (glm::dvec2(xEnd.uv) - glm::dvec2(first.uv)) /
                                (static_cast<double>(xEnd.position.x) - origin.x);
        const glm::dvec2 perY = (glm::dvec2(yEnd.uv) - glm::dvec2(first.uv)) /
                                (static_cast<double>(yEnd.position.y) - origin.y);
        const glm::dvec2 dsize(size);
        if (glm::any(glm::greaterThan(glm::abs(perX) * dsize, glm::dvec2(kMostTexelsPerPixel))) ||
            glm::any(glm::greaterThan(glm::abs(perY) * dsize, glm::dvec2(kMostTexelsPerPixel)))) {
            return false;
        }
        // The texture's columns along the screen's x and its rows along y, or turned a quarter.
        const bool upright = perX.y == 0 && perY.x == 0;
        if (!upright && !(perX.x == 0 && perY.y == 0)) return false;
        quadUpright_ = upright;

        // What the triangles' steps may be off by, in texture coordinates: the rounding of the
        // coordinates themselves, and that of a pixel's place, where they change along it.
        const auto largest = [](auto a, auto b, auto c) {
            const auto most = glm::max(glm::max(glm::abs(a), glm::abs(b)), glm::abs(c));
            return static_cast<double>(std::max(most.x, most.y));
        };
        const double corners = largest(first.position, xEnd.position, yEnd.position);
        const double uvs = largest(first.uv, xEnd.uv, yEnd.uv);
        const double change = largest(perX, perY, glm::dvec2(0));
        const double uvError = kFloatRounding * (8 * uvs + 4 * corners * change);
        // Where each column's pixel centres lie among the texture's columns, or its rows: on a
        // line, whose largest coordinate bounds what rounding may come to in every column.
        const int texels = upright ? size.x : size.y;
        const auto coordinate = [&](int x) {
            const glm::dvec2 uv = glm::dvec2(first.uv) + perX * (x + 0.5 - origin.x);
            return upright ? uv.x * size.x + kTexelNudge : (1 - uv.y) * size.y + kTexelNudge;
        };
        const double start = coordinate(left);
        const double step = upright ? perX.x * size.x : -perX.y * size.y;
        const double farthest = std::max(std::abs(start), std::abs(coordinate(right - 1)));
        const double margin =
            kRoundingSafety * (texels * uvError + kFloatRounding * (2 * farthest + 1));
        const int scale = upright ? 1 : size.x;
        // The texel's column or row at each, held to the texture as the triangles hold it; none
        // where rounding could tip it into the next.
        quadColumns_.resize(right - left);
        for (int i = 0; i < right - left; ++i) {
            const double at = start + step * i;
            const double nearest = Floor(at + 0.5);
            quadColumns_[i] = nearest >= 1 && nearest < texels && std::abs(at - nearest) < margin
                                  ? kUnsure
                                  : std::clamp(static_cast<int>(Floor(at)), 0, texels - 1) * scale;
        }
        // Along a row of pixels the other coordinate does not change, and both triangles find it
        // alike on an upright edge: by these steps, which need no margin.
        const auto [low, high] = std::minmax(first, yEnd, [](const Vertex& a, const Vertex& b) {
            return a.position.y < b.position.y;
        });
        // Four rows at a time, each by the steps of one.
        const float height = high.position.y - low.position.y;
        const float from = upright ? low.uv.y : low.uv.x;
        const float by = upright ? high.uv.y - low.uv.y : high.uv.x - low.uv.x;
        quadRows_.resize((end - begin + kLanes - 1) / kLanes * kLanes);
        for (std::size_t i = 0; i < quadRows_.size(); i += kLanes) {
            const Lanes y = Lanes{0, 1, 2, 3} + static_cast<float>(begin + static_cast<int>(i));
            const Lanes t = (y + 0.5f - low.position.y) / height;
            const Lanes uv = from + by * t;
            const IntLanes rows =
                upright ? Truncate(Clamp((1 - uv) * sizeF.y + kTexelNudge, sizeF.y - 1)) * size.x
                        : Truncate(Clamp(uv * sizeF.x + kTexelNudge, sizeF.x - 1));
            std::memcpy(&quadRows_[i], &rows, sizeof(rows));
        }
        return true;
    }

    /// The runs of pixels whose texels in `texels_` are alike, from where the texel changes: four
    /// pixels' texels are held against their left neighbours' at once.
    void RunsOfTexels(int count) {
        const Pixel* pixels = texture_->pixels().data();
        // Room for the last four held against theirs, which are the last texel again.
        values_.resize(static_cast<std::size_t>(count) + kLanes);
        for (int i = 0; i < count; ++i)
            std::memcpy(&values_[i], &pixels[texels_[i]], sizeof(Pixel));
        std::fill(values_.begin() + count, values_.end(), values_[count - 1]);
        int start = 0;
        const auto add = [&](int end) {
            runs_.push_back({end, texels_[start]});
            start = end;
        };
#ifdef __SSE2__
        for (int i = 1; i < count; i += kLanes) {
            const __m128i here =
                _mm_loadu_si128(static_cast<const __m128i*>(static_cast<const void*>(&values_[i])));
            const __m128i before = _mm_loadu_si128(
                static_cast<const __m128i*>(static_cast<const void*>(&values_[i - 1])));
            const int alike = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(here, before)));
            for (unsigned changes = ~static_cast<unsigned>(alike) & 0xFU; changes != 0;
                 changes &= changes - 1) {
                add(i + std::countr_zero(changes));
            }
        }
#else
        for (int i = 1; i < count; ++i) {
            if (values_[i] != values_[i - 1]) add(i);
        }
#endif
        add(count);
    }

    std::span<Pixel> picture_;
    glm::ivec2 size_;
    const Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    Rect clip_;
    ChannelOrder order_;
    bool skipsClear_ = true;

    std::vector<int> texels_;
    /// The bits of each of those texels.
    std::vector<std::uint32_t> values_;
    Runs runs_;
    /// Of the quad being filled.
    std::vector<int> quadColumns_;
    std::vector<int> quadRows_;
    bool quadUpright_ = true;
    struct UnsureColumn {
        std::size_t run;
        int x;
    };
    std::vector<UnsureColumn> unsure_;
    std::vector<RunPlan> plan_;
    std::vector<SpanBlend> planBlends_;
    /// The last few colours blended over runs, learned once they have covered enough pixels.
    std::vector<Blending> blendings_;
    std::size_t recent_ = 0;
    std::size_t replaced_ = 0;
    std::optional<ChannelTables> flat_;
    Lanes flatColor_ = Lanes{} - 1;
    /// Those of the triangle being filled.
    std::optional<Lanes> evenColor_;
    const Tint* tint_ = nullptr;
    /// Never more than it was given room for, so that `tint_` stays where it is.
    std::vector<Tint> tints_;
};

bool IsFinite(const Vertex& vertex) {
    return std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y);
}

/// Paints the rows of the band, counted from the bottom. Pixels depend on nothing outside their
/// row, so bands painted apart make the same picture.
void PaintBand(const DrawList& list, std::span<Pixel> picture, ChannelOrder order, int first,
               int end) {
    const glm::ivec2 size = list.screenSize();
    const auto rows = picture.subspan(static_cast<std::size_t>(size.y - end) * size.x,
                                      static_cast<std::size_t>(end - first) * size.x);
    // Copying the first row is quicker than filling pixel by pixel.
    const auto firstRow = rows.first(size.x);
    Fill(firstRow, Opaque(InOrder(Channels(list.background()), order)));
    for (std::size_t row = size.x; row < rows.size(); row += size.x) {
        std::memcpy(&rows[row], firstRow.data(), firstRow.size_bytes());
    }

    const Rect band = Rect::FromCorners({0, first}, {size.x, end});
    const auto corner = [&](std::size_t i) { return list.vertices()[list.indices()[i]]; };
    Brush brush(picture, size, order);
    for (const DrawList::Batch& batch : list.batches()) {
        const Rect clip = batch.clip.value_or(band).Intersection(band);
        if (!batch.visible() || clip.width <= 0 || clip.height <= 0) continue;
        brush.Take(batch, clip);
        const std::size_t last = batch.firstIndex + batch.indexCount;
        const auto index = [&](std::size_t i) { return list.indices()[i]; };
        for (std::size_t i = batch.firstIndex; i < last; i += 3) {
            // Most triangles come in pairs that make a quad.
            if (i + 6 <= last && index(i + 3) == index(i) && index(i + 4) == index(i + 2)) {
                const Quad quad{corner(i), corner(i + 1), corner(i + 2), corner(i + 5)};
                if (std::ranges::all_of(quad, IsFinite) && brush.FillQuad(quad)) {
                    i += 3;
                    continue;
                }
            }
            const Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
            if (std::ranges::all_of(triangle, IsFinite)) brush.Fill(triangle);
        }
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

std::unique_ptr<Texture> Screenshot(const DrawList& list) {
    const glm::ivec2 size = list.screenSize();
    auto picture = std::make_unique<Texture>(size.x, size.y);
    PaintingThreads threads(BandsFor(size));
    Rasterise(list, picture->EditPixels(), threads);
    return picture;
}

}  // namespace vorl
