#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "level/builder/section_builder.h"

namespace vorl {

/// Turns queued sections into pooled level objects under its own scene object, one section after
/// another and each over several frames. Positions are in the run's space.
class LevelLoader : public Component {
public:
    /// Where the first section's bottom left tile goes, in tiles.
    void InitWithSectionOffset(int offsetX, int offsetY);

    /// Queues a section on top of the last. A story stage is laid with its start at the origin.
    void AddTiles(SectionSettings settings);
    bool building() const { return !sectionsToAdd_.empty(); }

    /// Where the next section to be queued will start. Those already queued keep their places.
    Vec2 sectionOffset() const { return newTilesOffset_; }
    void setSectionOffset(Vec2 offset) { newTilesOffset_ = offset; }

    void AddCoinAtPosition(Vec2 tilePosition);

    /// A row of loose walls going right. They are solid at once, and appear from the middle
    /// outward.
    void AddExtraBricks(Vec2 fromPosition, int count, const SectionSettings& settings);
    /// One such wall on the current grid. Layer 0 and an empty tag keep the template's own.
    void AddExtraBrick(int tIndex, const SectionSettings& settings, int layer,
                       std::string_view tag);

private:
    struct QueuedSection {
        SectionSettings settings;
        /// The centre of its bottom left tile.
        Vec2 origin;
    };

    Routine AddTilesRoutine();
    Routine Build(QueuedSection section);
    /// The pause between two passes over the section at `origin`.
    Routine Rest(Vec2 origin) const;
    /// The wall pass, which joins the walls at the section's edges to the sections built before
    /// and queued after it, where they touch.
    void AddWalls(SectionBuilder& builder);

    SceneObject& AddHiddenBrick(Vec2 position, int wallsIndex);
    Routine ShowExtraBricks(std::vector<Handle<SceneObject>> bricks, float delay);

    /// The section being built stays at the front until it is finished.
    std::deque<QueuedSection> sectionsToAdd_;
    /// The section finished last, on which the next one may come to lie.
    std::optional<SectionBuilder> lastBuilt_;
    Vec2 newTilesOffset_{0};
    bool endlessMode_ = false;
    RoutineHandle addTilesRoutine_;
};

}  // namespace vorl
