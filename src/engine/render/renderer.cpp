#include "engine/render/renderer.h"

#include <algorithm>
#include <bit>
#include <set>

#include "engine/core/per_game.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

/// Layer, order, nearness and age as whole numbers, which compare quicker than a tuple of them.
struct DrawingOrder {
    std::uint64_t layerAndOrder = 0;
    std::uint32_t nearness = 0;
    std::uint64_t serial = 0;

    auto operator<=>(const DrawingOrder&) const = default;
};

struct QueueEntry {
    DrawingOrder order;
    Renderer* renderer = nullptr;
};

/// From a signed number to one that sorts alike as unsigned.
std::uint32_t Unsigned(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x8000'0000U;
}

std::uint32_t Unsigned(float value) {
    // Minus zero would otherwise sort before zero.
    const auto bits = std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value);
    return (bits & 0x8000'0000U) != 0 ? ~bits : bits | 0x8000'0000U;
}

struct LiveRenderers {
    /// In no order: only the few that are in view get sorted, each frame.
    std::vector<Renderer*> all;
    std::uint64_t nextSerial = 0;
    /// Kept for its memory.
    std::vector<QueueEntry> queue;
};

}  // namespace

void Renderer::Sort(const Rect* area) {
    auto& live = PerGame<LiveRenderers>();
    live.queue.clear();
    for (Renderer* r : live.all) {
        if (area && !r->MayShowIn(*area)) continue;
        const std::uint64_t layer = Unsigned(r->sortingLayer);
        live.queue.push_back(
            {{layer << 32 | Unsigned(r->sortingOrder), Unsigned(-r->object().depth()), r->serial_},
             r});
    }
    std::ranges::sort(live.queue, {}, &QueueEntry::order);
}

std::vector<Renderer*> Renderer::InDrawingOrder() {
    Sort(nullptr);
    std::vector<Renderer*> all;
    for (const QueueEntry& entry : PerGame<LiveRenderers>().queue) all.push_back(entry.renderer);
    return all;
}

void Renderer::DrawAll(DrawList& list, const Rect& area) {
    Sort(&area);
    const auto& queue = PerGame<LiveRenderers>().queue;
    for (const QueueEntry& entry : queue) entry.renderer->AddMasks();

    std::set<const Renderer*> drawnStandIns;
    for (const QueueEntry& entry : queue) {
        const Renderer* standIn = entry.renderer->drawnBy;
        if (standIn && !drawnStandIns.insert(standIn).second) continue;
        Guarded([&] { (standIn ? standIn : entry.renderer)->Draw(list); });
    }
}

void Renderer::OnEnable() {
    auto& live = PerGame<LiveRenderers>();
    slot_ = live.all.size();
    serial_ = live.nextSerial++;
    live.all.push_back(this);
}

void Renderer::OnDisable() {
    auto& all = PerGame<LiveRenderers>().all;
    all.back()->slot_ = slot_;
    all.at(slot_) = all.back();
    all.pop_back();
}

}  // namespace vorl
