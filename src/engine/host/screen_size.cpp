/*
 * Turns text into a checked portrait size, and centres a picture of fixed aspect in whatever space
 * there is.
 */
#include "engine/host/screen_size.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace vorl {
namespace {

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;

/// 0 when it is not a number.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The number must reach the end of the text: "480px" gives 0, as do an empty side and one too
    // large for an int, and 0 then fails the check on the shortest side.
    return std::from_chars(text.data(), end, side).ptr == end ? side : 0;
}

}  // namespace

Vec2 ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = ParseSide(text.substr(0, cross));
    const int height = cross == std::string_view::npos ? 0 : ParseSide(text.substr(cross + 1));
    if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw std::invalid_argument(
            fmt::format("'{}' is not a size such as 480x854, with sides from {} to {}", text,
                        kShortestSide, kLongestSide));
    }
    // Multiplying across keeps to whole numbers: 480x854 passes with 10080 against 7686, and 1920
    // against 2562.
    if (width * 21 < height * 9 || width * 4 > height * 3) {
        throw std::invalid_argument(fmt::format("the size {} is not between 9:21 and 3:4", text));
    }
    return {width, height};
}

Rect Letterbox(Vec2 available, float aspect) {
    const Vec2 fitted = glm::min(available, Vec2(available.y * aspect, available.x / aspect));
    // A picture keeps at least one pixel a side, even in an empty window.
    const Vec2 size = glm::max(glm::round(fitted), 1.0f);
    const Vec2 corner = glm::floor((available - size) / 2.0f);
    return Rect::FromCorners(corner, corner + size);
}

}  // namespace vorl
