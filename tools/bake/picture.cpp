/*
 * Fills and combines pictures, and reads them from rows of letters. GridReader gathers a group of
 * pictures row by row: the first row fixes how many there are and how wide, later rows must match
 * it, and Take hands the group over.
 */
#include "bake/picture.h"

#include <utility>

#include <fmt/format.h>

namespace vorl {

Picture Picture::Filled(int width, int height, Pixel pixel) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
}

// Pixels replace what is below without blending, even half-clear ones; only an alpha of 0 leaves
// the target as it was.
void Picture::Stamp(const Picture& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        for (int column = 0; column < other.width; ++column) {
            const Pixel pixel = other.at(column, row);
            if (pixel.a != 0) at(x + column, y + row) = pixel;
        }
    }
}

void GridReader::AddRow(const SourceLine& line) {
    if (pictures_.empty()) {
        // A first row of "##. .#.#" starts two pictures, 3 and 4 wide, still with a height of 0.
        for (const auto& word : line.words) pictures_.push_back({static_cast<int>(word.size())});
    }
    if (line.words.size() != pictures_.size()) {
        line.Fail(fmt::format("this row has {} frames, the one above {}", line.words.size(),
                              pictures_.size()));
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        Picture& picture = pictures_[i];
        const std::string& row = line.words[i];
        if (std::ssize(row) != picture.width) {
            line.Fail(fmt::format("frame {} is {} wide here and {} above", i + 1, row.size(),
                                  picture.width));
        }
        for (const char letter : row) {
            const auto color = palette_.find(letter);
            if (color == palette_.end()) line.Fail(fmt::format("'{}' has no colour", letter));
            // Appending letter by letter, row after row, gives the order that Picture::at counts
            // on.
            picture.pixels.push_back(color->second);
        }
        ++picture.height;
    }
}

std::vector<Picture> GridReader::Take() {
    // Leaves the list empty, so the next row sets new sizes. The colours stay.
    return std::exchange(pictures_, {});
}

}  // namespace vorl
