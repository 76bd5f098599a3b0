/*
 * Draws characters from a font collection as polygons measured in ems. The constructor opens three
 * faces of one file; Draw picks one of them, loads the glyph in font units and has FreeType walk
 * its outline. FreeType calls MoveTo, LineTo, ConicTo and CubicTo for the segments, and these feed
 * a Flattener that turns curves into points and records where contours end. The last contour has
 * no successor to end it, so Draw does that after the walk.
 */
#include "bake/outline_font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "bake/pixel_fonts.h"

namespace vorl {
namespace {

/// The faces of the collection, by script; their ideographs follow traditional Chinese, whose
/// punctuation stands in the middle of its cell, and the Japanese face draws the forms that stand
/// at the bottom left of theirs.
constexpr FT_Long kIdeographFace = 3;
constexpr FT_Long kHangulFace = 1;
constexpr FT_Long kJapaneseFace = 0;
/// A curve becomes straight edges no longer than this, in ems.
constexpr double kLongestEdge = 1.0 / 48;

// The state of one walk over a glyph. The pen is the last point added, which is where the next
// segment starts; the outline belongs to the caller and must outlive the walk.
struct Flattener {
    double unitsPerEm;
    double raise;
    GlyphOutline* outline;
    Vec2 pen{0};

    Vec2 ToEms(const FT_Vector& point) const {
        return {static_cast<float>(static_cast<double>(point.x) / unitsPerEm),
                static_cast<float>(static_cast<double>(point.y) / unitsPerEm + raise)};
    }
    void Add(Vec2 point) {
        outline->points.push_back(point);
        pen = point;
    }
    /// Along a curve through `controls`, from the pen, in even steps.
    template <std::size_t N>
    void Curve(const std::array<Vec2, N>& controls) {
        // Measures the path through the control points, which is never shorter than the curve
        // itself, so the number of steps errs on the high side. A path of 0.1 em gives 0.1 * 48 =
        // 4.8, rounded up to 5 steps. At least one step is taken, so a curve of no length still
        // adds its end point and t never divides by zero.
        float length = glm::distance(pen, controls[0]);
        for (std::size_t i = 1; i < N; ++i) length += glm::distance(controls[i - 1], controls[i]);
        const int steps =
            std::max(1, static_cast<int>(std::ceil(length / static_cast<float>(kLongestEdge))));
        // A copy, because Add moves the pen while the formula needs the curve's first point
        // throughout.
        const Vec2 start = pen;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float u = 1 - t;
            // Two controls make a quadratic Bézier curve and three a cubic one, the last being the
            // end point. At the final step u is 0, so the curve lands on that point.
            if constexpr (N == 2) {
                Add(u * u * start + 2 * u * t * controls[0] + t * t * controls[1]);
            } else {
                Add(u * u * u * start + 3 * u * u * t * controls[0] + 3 * u * t * t * controls[1] +
                    t * t * t * controls[2]);
            }
        }
    }
};

// FreeType hands back the untyped pointer that Draw gave to FT_Outline_Decompose, which must
// therefore be a Flattener.
Flattener& Of(void* user) {
    return *static_cast<Flattener*>(user);
}

// A move begins a contour, so it also ends the one before, if there is one. An end is the index
// just past the contour's last point: contours of 5 and 4 points give 5 and 9. The callbacks
// return 0 because any other value would stop the walk.
int MoveTo(const FT_Vector* to, void* user) {
    Flattener& flattener = Of(user);
    GlyphOutline& outline = *flattener.outline;
    if (!outline.points.empty()) outline.contourEnds.push_back(outline.points.size());
    flattener.Add(flattener.ToEms(*to));
    return 0;
}

int LineTo(const FT_Vector* to, void* user) {
    Of(user).Add(Of(user).ToEms(*to));
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Flattener& flattener = Of(user);
    flattener.Curve(std::array{flattener.ToEms(*control), flattener.ToEms(*to)});
    return 0;
}

int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    Flattener& flattener = Of(user);
    flattener.Curve(
        std::array{flattener.ToEms(*first), flattener.ToEms(*second), flattener.ToEms(*to)});
    return 0;
}

}  // namespace

// The library owns the three faces, which are plain pointers here and must not be closed on their
// own.
struct OutlineFont::Faces {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face ideographs = nullptr;
    FT_Face hangul = nullptr;
    FT_Face japanese = nullptr;
};

OutlineFont::OutlineFont() : faces_(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Closing the library closes its faces too.
    faces_->library.reset(library);
    for (const auto& [index, face] :
         {std::pair{kIdeographFace, &faces_->ideographs}, std::pair{kHangulFace, &faces_->hangul},
          std::pair{kJapaneseFace, &faces_->japanese}}) {
        // Bitmap-only faces are refused at once, since Draw has use only for outlines.
        if (FT_New_Face(library, VORL_OUTLINE_FONT, index, face) != 0 || !FT_IS_SCALABLE(*face)) {
            throw std::runtime_error(fmt::format("cannot read {}", VORL_OUTLINE_FONT));
        }
    }
}

// Defaulted here because destroying the unique_ptr needs the full definition of Faces.
OutlineFont::~OutlineFont() = default;

// The Japanese face, when asked for, takes precedence over the test for Hangul. A load overwrites
// the face's single glyph slot, so although this is const, two calls on one object must not
// overlap.
std::optional<GlyphOutline> OutlineFont::Draw(char32_t code, bool japanese) const {
    FT_Face face = japanese         ? faces_->japanese
                   : IsHangul(code) ? faces_->hangul
                                    : faces_->ideographs;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 means that the face has no such character. Unscaled loading keeps the points in font
    // units, so no size has to be set on the face.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return std::nullopt;
    }
    const double unitsPerEm = face->units_per_EM;
    // Centred on the capitals as the pixel fonts are: the em box's middle goes to theirs.
    const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // With an ascender of 880, a descender of -120 and 1000 units to the em, the middle is 0.38
    // and the glyph is raised by 0.4375 - 0.38 = 0.0575 em. A face without the OS/2 table counts
    // as having its middle at half an em.
    const double emMiddle =
        metrics ? (metrics->sTypoAscender + metrics->sTypoDescender) / 2.0 / unitsPerEm : 0.5;
    GlyphOutline outline;
    Flattener flattener{unitsPerEm, kCapitalsMiddle - emMiddle, &outline};
    const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    // A glyph without contours, such as a space, passes with no points and no ends; that is an
    // empty outline, not a missing one.
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &flattener) != 0) return std::nullopt;
    if (!outline.points.empty()) outline.contourEnds.push_back(outline.points.size());
    return outline;
}

}  // namespace vorl
