/*
 * Dashes the hero over every length from 1 to 12 in each of the four directions, once near the
 * origin and once far above it, and checks that it rests on the exact cell. Each test draws its
 * obstacles on a Lane, counting cells along and across the dash. Build turns the drawing into a
 * running stage and notes where the hero stands, and ExpectRestingOn measures the end of the dash
 * from there. Build must therefore come before Dash, and again after any later change to the
 * drawing.
 */
#include <array>
#include <string>
#include <tuple>

#include "level/objects_fixture.h"
#include "level/pickups/dot_controller.h"
#include "level/tiles/timer_wall_controller.h"

namespace vorl {
namespace {

// The string of neighbours in the first test has 13 characters, one for each cell from 0 to 12, so
// a longer dash needs a longer string.
constexpr int kLongestDash = 12;

/// A map drawn along the dash and across it, so that one drawing serves all four directions.
class Lane {
public:
    explicit Lane(SDirection direction) : along_(ToVector(direction)), across_(Rotate(along_, 90)) {
        rows_.fill(std::string(kSide, '_'));
        Put('S', 0);
    }

    LevelCell At(int along, int across = 0) const {
        return LevelCell::Of(
            (along_ * static_cast<float>(along) + across_ * static_cast<float>(across)) *
            kTileSize);
    }
    Lane& Put(char tile, int along, int across = 0) {
        const LevelCell cell = At(along, across);
        // Text rows run downwards while cell.y grows upwards, hence the minus. Cell (0, 13) lands
        // in row 2, column 15, and at() throws for a cell more than 15 away from the start.
        rows_.at(kCentre - cell.y).at(kCentre + cell.x) = tile;
        return *this;
    }
    /// The tramplin that turns this dash across.
    char Tramplin() const {
        // Points between the side the hero comes from, -along_, and the side it leaves by,
        // across_. With along_ (0, 1) and across_ (-1, 0) this is (-1, -1), which picks '7'.
        const Vec2 diagonal = across_ - along_;
        return diagonal.y > 0 ? (diagonal.x > 0 ? 'L' : 'J') : (diagonal.x > 0 ? 'F' : '7');
    }
    std::string text() const { return fmt::format("{}", fmt::join(rows_, "\n")); }

private:
    // The farthest tile is put at length + 2, which is 14 for the longest dash, so the margin of 3
    // keeps it inside the 31 rows and columns.
    static constexpr int kCentre = kLongestDash + 3;
    static constexpr int kSide = 2 * kCentre + 1;

    // Must stay declared before across_, which is computed from it during construction.
    Vec2 along_;
    Vec2 across_;
    std::array<std::string, kSide> rows_;
};

/// Each direction, at the origin and high up.
class DashSweep : public ObjectsTest,
                  public testing::WithParamInterface<std::tuple<SDirection, bool>> {
protected:
    static SDirection direction() { return std::get<0>(GetParam()); }

    template <class Check>
    void ForEveryLength(Check check) {
        for (int length = 1; length <= kLongestDash; ++length) {
            SCOPED_TRACE(fmt::format("length {}", length));
            Lane lane(direction());
            check(lane, length);
        }
    }

    void Build(const Lane& lane) {
        PlayStage(lane.text());
        if (std::get<1>(GetParam())) LiftLevel();
        // A hero standing on the ground refuses to dash down, so it is first turned over as if it
        // stood on a ceiling.
        if (direction() == Down) hero().UpdateScaleRotation(1, 180);
        gc().SavePrevPosition(hero());
        // Taken after the lift, so that the cells of the drawing hold as offsets at both heights.
        start_ = hero().object().position();
    }

    void ExpectRestingOn(LevelCell cell) {
        EXPECT_TRUE(heroAlive());
        // Near height 300 neighbouring floats are about 0.00003 apart, so positions cannot match
        // exactly, but the tolerance is still far smaller than a cell.
        EXPECT_LT(glm::distance(hero().object().position() - start_, cell.position()), 1e-3f)
            << "at " << LevelCell::Of(hero().object().position() - start_) << " instead of "
            << cell;
    }

private:
    Vec2 start_{0};
};

TEST_P(DashSweep, TakesEveryPickupOnItsLaneAndNothingFromTheLanesBeside) {
    ForEveryLength([this](Lane& lane, int length) {
        const std::string_view beside = "}.XL*tEcZ~if$";
        // One side gets the string forwards and the other backwards, so different tiles face each
        // other. For length 2 the sides are "}.X" and "X.}". Cell 0 of the lane itself is left
        // alone because it holds the start.
        for (int i = 0; i <= length; ++i) {
            if (i > 0) lane.Put('.', i);
            lane.Put(beside[i], i, 1).Put(beside[length - i], i, -1);
        }
        Build(lane.Put('#', length + 1));
        // Counted in the built level, less the dots on the lane, which are the only ones the dash
        // may take.
        const auto dotsBeside = std::ssize(Placed(DotTemplate())) - length;
        Dash(direction());
        RunFor(1);

        ExpectRestingOn(lane.At(length));
        EXPECT_EQ(dm().stageDotsCollected(), length);
        EXPECT_EQ(dm().currentScore(), length * gc().scoreMultiplier());
        EXPECT_EQ(dm().stageStarsCollected(), 0);
        EXPECT_GE(std::ssize(Placed(DotTemplate())), dotsBeside);
        EXPECT_FALSE(gc().IsPowerupActive(Powerup::Freeze));
        for (const SceneObject* wall : Placed(TimerWallTemplate())) {
            EXPECT_FALSE(wall->Get<TimerWallController>().Activated());
        }
    });
}

TEST_P(DashSweep, TurnsAtATramplinThatBacksOntoAWall) {
    ForEveryLength([this](Lane& lane, int length) {
        // A hero that missed the tramplin would stop in front of the wall behind it, while one
        // that turned flies on to the wall three cells across and rests at 2.
        Build(lane.Put(lane.Tramplin(), length).Put('#', length + 1).Put('#', length, 3));
        Dash(direction());
        ExpectRestingOn(lane.At(length, 2));
    });
}

TEST_P(DashSweep, GoesThroughAPortalThatBacksOntoAWall) {
    ForEveryLength([this](Lane& lane, int length) {
        lane.Put('1', length).Put('#', length + 1);
        // The second portal lies beside the start. The hero leaves it in its old direction, takes
        // the dot at 1 and rests at 2, before the wall at 3.
        Build(lane.Put('1', 0, 1).Put('.', 1, 1).Put('#', 3, 1));
        Dash(direction());
        ExpectRestingOn(lane.At(2, 1));
        EXPECT_EQ(dm().stageDotsCollected(), 1);
    });
}

TEST_P(DashSweep, ShutsAnOpenTimerWallAndStopsAtASolidOne) {
    ForEveryLength([this](Lane& lane, int length) {
        lane.Put('t', length).Put('#', length + 2);
        Build(lane);
        Dash(direction());
        ExpectRestingOn(lane.At(length + 1));
        EXPECT_TRUE(The<TimerWallController>(TimerWallTemplate()).Activated());

        // With a wall right behind it, a timer wall that failed to stop the hero would leave it at
        // length instead of length - 1. For length 1 the hero stays where it started.
        Build(lane.Put('#', length + 1));
        The<TimerWallController>(TimerWallTemplate()).ActivateWall();
        Dash(direction());
        ExpectRestingOn(lane.At(length - 1));
    });
}

TEST_P(DashSweep, BouncesOffSpikesBackToItsStartWithAShield) {
    ForEveryLength([this](Lane& lane, int length) {
        // The wall at -2 leaves cell -1 free, so a bounce that flew on to the next wall would end
        // there and not at 0.
        Build(lane.Put('X', length).Put('#', -2));
        const float angle = hero().object().angle();
        Give(Powerup::Shield);
        Dash(direction());
        ExpectRestingOn(lane.At(0));
        EXPECT_EQ(hero().object().angle(), angle);
        EXPECT_FALSE(hero().shielded());
    });
}

// Four directions at two heights make eight runs of each test, and each run goes through twelve
// lengths.
INSTANTIATE_TEST_SUITE_P(Hero, DashSweep,
                         testing::Combine(testing::Values(SDirection::Up, SDirection::Left,
                                                          SDirection::Right, SDirection::Down),
                                          testing::Bool()));

}  // namespace
}  // namespace vorl
