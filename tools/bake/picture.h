#pragma once

#include <map>
#include <vector>

#include "bake/source.h"
#include "engine/resources/texture.h"

namespace vorl {

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// Pixels, top row first.
struct Picture {
    static Picture Filled(int width, int height, Pixel pixel = {});

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    Pixel at(int x, int y) const { return pixels[y * width + x]; }

    /// Copies all but the clear pixels of `other`, which must fit, with its top left at (x, y).
    void Stamp(const Picture& other, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Reads pictures that are drawn side by side in letters, one row of them all on each line.
class GridReader {
public:
    void setColor(char letter, Pixel color) { palette_[letter] = color; }

    void AddRow(const SourceLine& line);
    /// The pictures of the rows added since the last call.
    std::vector<Picture> Take();

private:
    std::map<char, Pixel> palette_{{'.', {}},
                                   {'#', kWhitePixel},
                                   {'+', {0xa8, 0xa8, 0xa8, 255}},
                                   {'-', {0x58, 0x58, 0x58, 255}},
                                   {'o', {0, 0, 0, 255}}};
    std::vector<Picture> pictures_;
};

}  // namespace vorl
