#pragma once

#include "level/level_object/game_super_object.h"
#include "support/level_fixture.h"

namespace vorl {

/// A running level, with shortcuts for looking at single objects in it.
class ObjectsTest : public LevelTest {
protected:
    using enum SDirection;

    /// The controller of the one object that was made from this template.
    template <class T = GameSuperObject>
    static T& The(const Template& recipe) {
        const auto placed = Placed(recipe);
        if (placed.size() != 1)
            throw std::logic_error(fmt::format("{} of {}", placed.size(), recipe.name));
        return placed.front()->Get<T>();
    }
    static LevelCell CellOf(const Component& component) {
        return LevelCell::Of(component.object().position());
    }

    void Give(Powerup powerup) const { gc().ActivatePowerup(powerup, true); }
    void Take(Powerup powerup) const { gc().ActivatePowerup(powerup, false); }

    bool DiesWithin(double seconds) {
        return RunUntil([this] { return !heroAlive(); }, seconds);
    }
    void Revive() {
        gc().SaveGame();
        ASSERT_TRUE(RunUntil([this] { return heroAlive(); }));
    }

    /// Moves the level to about height 300, late in a long climb, where floats are coarse.
    void LiftLevel() const {
        constexpr int kRows = 2500;
        for (SceneObject* child : layer->children()) {
            if (child == gc().lava) continue;
            const LevelCell cell = LevelCell::Of(child->position());
            child->setPosition(LevelCell{cell.x, cell.y + kRows}.position());
        }
    }
};

}  // namespace vorl
