#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/resources/glyph_outline.h"

namespace vorl {

struct Glyph;

/// Draws glyphs from their outlines ahead of their first use, on threads of its own, started with
/// the first glyph asked for and kept until it is destroyed. What it draws is the same wherever it
/// is drawn; only the caller's thread puts it where a picture can use it, so nothing that the game
/// shows depends on the threads' timing.
class GlyphPainter {
public:
    using Draw = std::function<GrownMasks(const Glyph&, int pixelsPerEm)>;

    /// `draw` must be safe to call on several threads at once.
    explicit GlyphPainter(Draw draw);
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    /// Queues the glyph at that size, unless it is queued already. `glyph` must outlive this.
    void DrawAhead(const Glyph& glyph, int pixelsPerEm);
    /// The glyph as it was drawn ahead, which this then forgets: drawn here where no thread had
    /// begun it, or waited for where one has. Nothing where it was not queued.
    std::optional<GrownMasks> Take(const Glyph& glyph, int pixelsPerEm);

private:
    using Key = std::pair<const Glyph*, int>;
    enum class State { Queued, Drawing, Done, Failed };
    struct Entry {
        State state = State::Queued;
        GrownMasks masks;
    };

    void Serve();

    Draw draw_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable drawn_;
    std::deque<Key> queue_;
    std::map<Key, Entry> entries_;
    bool stopping_ = false;
    std::vector<std::jthread> helpers_;
};

}  // namespace vorl
