#include "engine/resources/glyph_painter.h"

#include <algorithm>

namespace vorl {
namespace {

/// The game's own thread keeps a core, and a frame's painting may take more.
constexpr int kMostHelpers = 3;

}  // namespace

GlyphPainter::GlyphPainter(Draw draw) : draw_(std::move(draw)) {}

GlyphPainter::~GlyphPainter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    helpers_.clear();
}

void GlyphPainter::DrawAhead(const Glyph& glyph, int pixelsPerEm) {
    {
        const std::scoped_lock lock(mutex_);
        if (!entries_.try_emplace({&glyph, pixelsPerEm}).second) return;
        queue_.emplace_back(&glyph, pixelsPerEm);
        if (helpers_.empty()) {
            const int cores = static_cast<int>(std::thread::hardware_concurrency());
            const int helpers = std::clamp(cores - 1, 1, kMostHelpers);
            for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Serve(); });
        }
    }
    queued_.notify_one();
}

std::optional<GrownMasks> GlyphPainter::Take(const Glyph& glyph, int pixelsPerEm) {
    const Key key{&glyph, pixelsPerEm};
    std::unique_lock lock(mutex_);
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    Entry& entry = found->second;
    if (entry.state == State::Queued) {
        // No thread has begun it: it is drawn here, and a thread that comes to it passes it by.
        entries_.erase(found);
        lock.unlock();
        return draw_(glyph, pixelsPerEm);
    }
    drawn_.wait(lock, [&] { return entry.state != State::Drawing; });
    std::optional<GrownMasks> masks;
    if (entry.state == State::Done) masks = std::move(entry.masks);
    entries_.erase(found);
    return masks;
}

void GlyphPainter::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const Key key = queue_.front();
        queue_.pop_front();
        const auto found = entries_.find(key);
        if (found == entries_.end() || found->second.state != State::Queued) continue;
        Entry& entry = found->second;
        entry.state = State::Drawing;
        lock.unlock();
        std::optional<GrownMasks> masks;
        try {
            masks = draw_(*key.first, key.second);
        } catch (...) {
            // The caller's thread draws it again, and reports what goes wrong there.
        }
        lock.lock();
        entry.state = masks ? State::Done : State::Failed;
        if (masks) entry.masks = std::move(*masks);
        drawn_.notify_all();
    }
}

}  // namespace vorl
