#include "engine/render/renderer.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/core/per_game.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

struct QueueEntry {
    std::tuple<int, int, float, std::uint64_t> order;
    Renderer* renderer = nullptr;
};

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
        live.queue.push_back(
            {{r->sortingLayer, r->sortingOrder, -r->object().depth(), r->serial_}, r});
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
