#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/per_game.h"
#include "engine/scene/scene_object.h"

namespace vorl {
namespace {

struct QueueEntry {
    std::tuple<int, int, float, std::uint64_t> order;
    const Renderer* renderer = nullptr;
};

struct LiveRenderers {
    /// In no order: only the few that are in view get sorted, each frame.
    std::vector<Renderer*> all;
    std::uint64_t nextSerial = 0;
    /// Kept for its memory.
    std::vector<QueueEntry> queue;
};

}  // namespace

void Renderer::DrawAll(DrawList& list, const Rect& area) {
    auto& live = PerGame<LiveRenderers>();
    live.queue.clear();
    for (const Renderer* r : live.all) {
        if (!r->MayShowIn(area)) continue;
        live.queue.push_back(
            {{r->sortingLayer, r->sortingOrder, -r->object().depth(), r->serial_}, r});
    }
    std::ranges::sort(live.queue, {}, &QueueEntry::order);
    for (const QueueEntry& entry : live.queue) Guarded([&] { entry.renderer->Draw(list); });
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
