#include <deque>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "data/maps/map_library.h"
#include "data/records/mask_info.h"
#include "level/builder/level_loader.h"
#include "playtest/player/bot.h"
#include "playtest/player/run_view.h"
#include "playtest/script.h"

namespace vorl {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kSeeds = 2;
#else
constexpr int kSeeds = 20;
#endif
/// As many as the game ships with.
constexpr int kShippedMasks = 16;

/// A bot in a game of its own.
struct Climber {
    Climber(std::uint64_t seed, const std::string& setUp)
        : game({.scenes = GameScenes, .seed = seed}) {
        game.engine().drawing = false;
        RunCommands(game, "set vorl.ktst 13\n" + setUp);
        StartRun();
    }

    void StartRun() { RunCommands(game, "arcade"); }

    /// With as many revives as it takes, but not for ever.
    void ClimbUntil(const std::function<bool()>& done, double seconds) {
        const double deadline = Time::now() + seconds;
        const auto stop = [&] {
            if (Time::now() > deadline)
                throw PlaytestError(fmt::format("held up {} rows above the start", HeroCell().y));
            return done();
        };
        for (bot.Climb(stop); HeroIsDead(); bot.Climb(stop)) {
            deathRows.push_back(HeroCell().y);
            bot.Revive();
        }
    }

    Playtest game;
    Bot bot{game};
    std::vector<int> deathRows;
};

/// Lays chosen sections into a real climb, ahead of the run's own feed.
class Course {
public:
    explicit Course(const std::string& setUp = {}) : climber(1, setUp) { library_.LoadSections(); }

    /// Every record of the kind from `first` on, plain and mirrored.
    std::vector<SectionIndex> All(SectionType type, int first = 0) const {
        std::vector<SectionIndex> sections;
        for (int index = first; index < library_.SectionsCountOfType(type); ++index) {
            sections.emplace_back(type, index);
            sections.emplace_back(type, index).inverted = true;
        }
        return sections;
    }

    void Lay(const SectionIndex& section) const {
        const Tiles& tiles = library_.SectionInfo(section);
        CurrentRun().levelLoader().AddTiles(
            {.tiles = tiles,
             .inverted = section.inverted,
             .width = kSectionWidth,
             .height = static_cast<int>(tiles.size()) / kSectionWidth});
    }

    /// Each must be passed from its bottom to its top in one life, without help from a power-up.
    /// One in which the hero dies is laid again.
    void Pass(const std::vector<SectionIndex>& sections) {
        for (const SectionIndex& section : sections) waiting_.push_back({section});
        const auto done = [this] {
            Supply();
            Judge();
            return waiting_.empty() && laid_.empty();
        };
        climber.ClimbUntil(done, kSecondsEach * static_cast<double>(sections.size()));
    }

    Climber climber;

private:
    static constexpr int kAttempts = 6;
    static constexpr double kSecondsEach = 60;
    /// A little further than the run looks ahead.
    static constexpr int kRowsAhead = 24;
    static inline const SectionIndex kShaft{SectionType::Begin, 0};

    struct Trial {
        SectionIndex section;
        int attempts = 0;
        int bottom = 0;
        int top = 0;
    };

    static int Top() {
        return static_cast<int>(
            std::lround(CurrentRun().levelLoader().sectionOffset().y / kTileSize));
    }

    void Supply() {
        GameController& run = CurrentRun();
        run.tuning.disableMonkeys = run.tuning.disableSnakes = true;
        run.powerups.addPowerup = Powerup::Undefined;
        if (Top() - HeroCell().y > kRowsAhead) return;
        if (waiting_.empty()) {
            // Until the last are judged, the run must not lay its way out of a bonus zone.
            if (laid_.empty()) return;
            const SectionIndex last = laid_.back().section;
            Lay(last.sectionType() == SectionType::Begin ? SectionIndex(SectionType::Easy, 0)
                                                         : last);
            return;
        }

        Trial& trial = laid_.emplace_back(waiting_.front());
        waiting_.pop_front();
        // A zone's start is open to the shaft, into which a zone's exit leads.
        const bool begin = trial.section.sectionType() == SectionType::Begin;
        const bool exit = begin && trial.section.index == 1;
        if (begin && !exit) Lay(kShaft);
        trial.bottom = Top();
        Lay(trial.section);
        trial.top = Top();
        if (!exit) return;
        Lay(kShaft);
        Lay({SectionType::Begin, 2});
    }

    void Judge() {
        if (laid_.empty() || HeroCell().y < laid_.front().top) return;
        Trial trial = laid_.front();
        laid_.pop_front();
        const auto inside = [&](int row) { return row >= trial.bottom && row <= trial.top; };
        if (std::ranges::none_of(climber.deathRows, inside)) return;
        if (++trial.attempts < kAttempts) return waiting_.push_back(trial);
        ADD_FAILURE() << fmt::format("section {} of kind {}{} kills every time",
                                     trial.section.index, trial.section.type,
                                     trial.section.inverted ? ", mirrored," : "");
    }

    MapLibrary library_;
    std::deque<Trial> waiting_;
    std::deque<Trial> laid_;
};

TEST(ArcadeProofs, EverySectionOfTheShaftIsPassedPlainAndMirrored) {
    using enum SectionType;
    Course course;
    course.climber.bot.takesDoors = false;
    for (const SectionType type : {Easy, Spikes, Bats, Cannons, Fishes, Platforms, Tramplins, Hard,
                                   Portals, Snake, BonusEnter, Begin}) {
        SCOPED_TRACE(fmt::format("kind {}", static_cast<int>(type)));
        EXPECT_NO_THROW(course.Pass(course.All(type, type == Begin ? 1 : 0)));
    }
}

/// The run lays a zone's first and last sections itself; the side of the door mirrors the first.
TEST(ArcadeProofs, EveryDoorLeadsThroughBothBonusZonesAndTheirSections) {
    for (const auto& zone :
         {std::pair(SectionType::BonusRun, "4 0"), std::pair(SectionType::BonusPipes, "0 4")}) {
        Course course(fmt::format("remote ZoneBonusesSectionsCount {}", zone.second));
        std::vector<SectionIndex> middles = course.All(zone.first, 2);
        for (const SectionIndex& door : course.All(SectionType::BonusEnter)) {
            SCOPED_TRACE(fmt::format("zones {}, door {}, mirrored {}", zone.second, door.index,
                                     door.inverted));
            course.climber.StartRun();
            // It is reached before the run's own first door is due.
            course.Lay(door);
            const GameController& run = CurrentRun();
            course.climber.ClimbUntil([&] { return run.BonusZoneActive() > 0; }, 30);
            if (!middles.empty()) course.Pass(std::exchange(middles, {}));
            EXPECT_GT(run.BonusZoneActive(), 0);
            course.climber.ClimbUntil(
                [&] { return run.BonusZoneActive() == 0 && run.playerController->Stopped(); }, 60);
        }
    }
}

/// A run has two bonus zones of kinds drawn by chance, so a seed may take several runs. Each seed
/// wears another mask, whose features bend the climb.
TEST(ArcadeProofs, BotClimbsThreeZonesAndBothBonusZonesWithoutADeadEnd) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const int mask = seed % kShippedMasks;
        SCOPED_TRACE(fmt::format("seed {}, mask {}", seed, mask));
        Climber climber(
            seed,
            fmt::format("remote ZoneBonusCooldown 5\nset vorl.kmsv{0} 2\nset vorl.kami {0}", mask));
        ASSERT_EQ(CurrentRun().playerController->skin.activeMaskInfo().index, mask);
        std::set<int> places;
        const auto climbThreeZones = [&] {
            places.insert(CurrentRun().BonusZoneActive());
            return CurrentRun().zones.currentZone() >= 3 && !CurrentRun().zones.zoneChanged;
        };
        for (int runs = 0; runs < 12 && places.size() < 3; ++runs) {
            if (runs > 0) climber.StartRun();
            ASSERT_NO_THROW(climber.ClimbUntil(climbThreeZones, 600));
        }
        EXPECT_EQ(places, (std::set{0, 1, 2}));
    }
}

}  // namespace
}  // namespace vorl
