/*
 * Makes the text that is drawn out of the source text and caches it. `formattedText` localises the
 * text and expands its markup, shortens and groups the numbers, and then has `Fit` wrap, cut or
 * scale the result to the maximum length and height. The order matters: digits are grouped after
 * shortening, and fitting needs the final characters because it measures them.
 */
#include <limits>

#include "engine/core/utf8.h"
#include "framework/core/string_ext.h"
#include "framework/toolkit/text_mesh_data.h"

namespace vorl {
namespace {

/// Stands between groups of digits until the text is fitted, so that no line breaks in a number.
constexpr char32_t kGroupSeparator = 17;
constexpr int kGroupLength = 3;
constexpr std::u32string_view kDigits = U"0123456789";
constexpr std::u32string_view kEllipsis = U"...";
constexpr std::size_t kNone = std::u32string::npos;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Number by number, so that the commands between them stay where they belong.
void ShortenNumbers(vexaColoredText& formatted) {
    const std::u32string& text = formatted.text();
    for (std::size_t start = text.find_first_of(kDigits); start != kNone;) {
        const std::u32string digits =
            text.substr(start, text.find_first_not_of(kDigits, start) - start);
        const std::u32string shortened =
            DecodeUtf8(StringExtension::GetShortNumberForm(EncodeUtf8(digits)));
        formatted.Replace(start, digits.size(), shortened);
        // Goes on behind the replacement, so that digits in the short form are not shortened
        // again.
        start = text.find_first_of(kDigits, start + shortened.size());
    }
}

// Walks from the end, so an insertion does not move the positions still to be visited. "1234567"
// gets separators at 4 and then at 1, giving 1 234 567. Any other character starts the count
// afresh.
void GroupDigits(vexaColoredText& formatted) {
    int run = 0;
    for (std::size_t behind = formatted.text().size(); behind > 0; --behind) {
        run = kDigits.find(formatted.text()[behind - 1]) == kNone ? 0 : run + 1;
        if (run <= kGroupLength) continue;
        formatted.Insert(behind, {&kGroupSeparator, 1});
        run = 1;
    }
}

/// The factor that brings a length to its limit.
float FactorToReach(float limit, float length) {
    // Without a limit, or for a length of zero, the result is infinite and drops out of the
    // `std::min` of the callers. Heights come in negative, hence the absolute value.
    return limit > 0 && length != 0 ? limit / std::abs(length) : kUnlimited;
}

}  // namespace

const vexaColoredText& vexaTextMeshData::formattedText() {
    // A change to a field shows only once this cache has been reset.
    if (formattedTextCache) return *formattedTextCache;

    vexaColoredText formatted(
        vexaColoredText::ExpandMarkup(LocalisationManager::LocalizedStringOrSource(text), color));
    if (useShortNumbers) ShortenNumbers(formatted);
    if (!disableNumberGrouping) GroupDigits(formatted);
    Fit(formatted);
    for (std::size_t i = 0; i < formatted.text().size(); ++i) {
        if (formatted.text()[i] == kGroupSeparator) formatted.Replace(i, 1, U" ");
    }
    return formattedTextCache.emplace(std::move(formatted));
}

void vexaTextMeshData::Fit(vexaColoredText& formatted) {
    // Left from an earlier fit, the old scale would distort the measuring below.
    lineBreakScale = Vec3(1);
    const Vec2 whole = Measure(formatted.text());
    if (maxTextLength > 0 && whole.x > maxTextLength) {
        switch (breakMode) {
            case LineBreakMode::ScaleDown: lineBreakScale = Vec3(maxTextLength / whole.x); break;
            case LineBreakMode::LineBreak: WrapWords(formatted); break;
            case LineBreakMode::ThreeDots: CutShort(formatted); break;
            case LineBreakMode::DoNothing: break;
        }
    }
    // Measured at full size: a scale that the width has asked for must not count twice.
    const float widthFactor = std::exchange(lineBreakScale, Vec3(1)).x;
    // The width factor is at most 1, so this step can shrink the text but not enlarge it. A height
    // of 80 with a limit of 50 gives 0.625.
    lineBreakScale =
        Vec3(std::min(widthFactor, FactorToReach(maxTextHeight, Measure(formatted.text()).y)));

    if (!shouldScaleInCellSize) return;
    // Replaces the scale found above, and may enlarge. It goes by the size before any wrapping:
    // 200 by 40 in a cell of 400 by 60 gives min(2, 1.5) = 1.5.
    const float factor =
        std::min(FactorToReach(maxTextLength, whole.x), FactorToReach(maxTextHeight, whole.y));
    lineBreakScale = Vec3(factor == kUnlimited ? 1 : factor);
}

/// When not even the dots fit, they are all that is left.
void vexaTextMeshData::CutShort(vexaColoredText& formatted) const {
    // The dots go in first, so that each measurement includes them; then the characters before
    // them go, last one first: "Hello..." becomes "Hell...".
    std::size_t kept = formatted.text().size();
    formatted.Insert(kept, kEllipsis);
    while (kept > 0 && Measure(formatted.text()).x > maxTextLength) formatted.Remove(--kept, 1);
}

// Fills each line with as many words as fit. Each replacement swaps one character for one, so
// positions stay valid, and `all` shows the changes at once. If five characters fit, "aa bb cc"
// breaks at the second space.
void vexaTextMeshData::WrapWords(vexaColoredText& formatted) const {
    const std::u32string& all = formatted.text();
    std::size_t lineStart = 0;
    for (std::size_t wordStart = 0; wordStart < all.size();) {
        const std::size_t wordEnd = std::min(all.find_first_of(U" \n", wordStart), all.size());
        const bool tooWide = Measure(all.substr(lineStart, wordEnd - lineStart)).x > maxTextLength;
        if (tooWide && wordStart > lineStart) {
            formatted.Replace(wordStart - 1, 1, U"\n");
            lineStart = wordStart;
            // Measures the same word again, now as the first of its line, so this branch cannot be
            // taken twice for it.
            continue;
        }
        if (wordEnd == all.size()) return;
        // A word that is too wide by itself stays whole, and the line ends behind it.
        if (tooWide) formatted.Replace(wordEnd, 1, U"\n");
        wordStart = wordEnd + 1;
        // Covers both the breaks of the source text and the one just written.
        if (all[wordEnd] == '\n') lineStart = wordStart;
    }
}

}  // namespace vorl
