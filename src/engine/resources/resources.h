#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/resources/sprite.h"

namespace vorl {

class AudioClip;
struct Font;

/// The baked assets, by name. Each is read on first use and stays until the game ends. A missing
/// or damaged sprite or clip is reported as a fault; the caller gets something harmless.
class Resources {
public:
    /// The first frame of that name. Never null.
    static const Sprite* GetSprite(std::string_view name);
    /// Never empty.
    static Frames GetFrames(std::string_view name);
    static bool HasSprite(std::string_view name);
    /// Plain white, on the atlas, so that flat colour batches with everything else.
    static const Sprite* white();

    static const Font& font();
    /// Gives the font's glyphs the points of their outlines, which until then are empty, so that
    /// a game that draws none keeps none in memory. On the game's thread, before any is drawn.
    static void FillOutlines();

    /// Null when missing.
    static const AudioClip* GetClip(std::string_view name);

    /// A baked file below the assets folder, such as "atlas.bin", without the checksum that the
    /// bake ends it with; nothing when it is not there. Throws std::runtime_error when it is
    /// damaged.
    static std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view path);
};

}  // namespace vorl
