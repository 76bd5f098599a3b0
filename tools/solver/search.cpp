#include "solver/search.h"

#include <algorithm>

#include <fmt/format.h>

#include "playtest/player/run_view.h"
#include "solver/game_fork.h"
#include "solver/search_log.h"

namespace vorl {
namespace {

/// Seconds of waiting in one place: a rotor's four turns, and a little more.
constexpr double kLongestWait = 9;
/// A way that passes through one situation more often is going round in circles.
constexpr int kMostVisits = 2;

enum class Verdict {
    Success,
    /// It may come off at another moment.
    Mistimed,
    /// Coming later would not help.
    Hopeless,
};

/// Each level of the search is a process, so going back a move is nothing but an exit.
class Searcher {
public:
    Searcher(Playtest& game, Guide& guide, const SearchRules& rules)
        : game_(game), guide_(guide), rules_(rules) {}

    SearchResult Run() {
        InFork([this] { return GoOn(); });
        return log_->result();
    }

private:
    using Option = Guide::Option;

    Verdict InFork(const std::function<Verdict()>& future) {
        log_->Spend();
        return static_cast<Verdict>(PlayInFork(game_, [&] { return static_cast<int>(future()); }));
    }

    bool exhausted() const { return log_->spentInVain() > rules_.patience; }
    std::size_t frame() const { return std::lround(CurrentRun().age() / game_.frameTime()); }

    /// From a landing to the goal.
    Verdict GoOn() {
        // Swipes keep to a common beat, so that different ways meet in the same moment.
        while (frame() % rules_.tick != 0 && !CurrentRun().ended()) game_.RunFrames();
        if (const auto verdict = Outcome()) return *verdict;

        const Guide::Advice advice = Look();
        const std::size_t moment = advice.situation * 31 + frame();
        if (log_->Marked(advice.situation)) return Verdict::Hopeless;
        if (log_->Marked(moment) || std::ranges::count(visited_, advice.situation) >= kMostVisits)
            return Verdict::Mistimed;
        log_->Mark(moment);
        visited_.push_back(advice.situation);

        const std::size_t choices = detours_ < rules_.detours ? advice.options.size() : 1;
        if (choices <= 1) return Follow(0);
        const Verdict best = InFork([this] { return Follow(0); });
        if (best == Verdict::Success) return best;
        ++detours_;
        for (std::size_t rank = 1; rank < choices && !exhausted(); ++rank) {
            if (InFork([&] { return Follow(rank); }) == Verdict::Success) return Verdict::Success;
        }
        return best;
    }

    /// Waits, and tries the guide's option of that rank at every tick.
    Verdict Follow(std::size_t rank) {
        const double giveUpAt = CurrentRun().age() + kLongestWait;
        std::vector<Option> hopeless;
        Window window;
        while (CurrentRun().age() < giveUpAt && !exhausted()) {
            const Guide::Advice advice = Look();
            const Option option = rank < advice.options.size() ? advice.options[rank] : Option{};
            if (option != window.option) window = {option};
            if (option.direction != Cell(0) && std::ranges::count(hopeless, option) == 0 &&
                HasSlack(window)) {
                const auto goOn = [&] { return Take(option) ? GoOn() : Verdict::Mistimed; };
                if (option.calm) return goOn();
                const Verdict verdict = InFork(goOn);
                if (verdict == Verdict::Success) return verdict;
                if (verdict == Verdict::Hopeless) hopeless.push_back(option);
            }
            game_.RunFrames(rules_.tick);
            if (const auto verdict = Outcome()) {
                return *verdict == Verdict::Mistimed && !hopeless.empty() ? Verdict::Hopeless
                                                                          : *verdict;
            }
        }
        Note([] { return "waiting does not help"; });
        if (rank == 0 && rules_.detours == 0) log_->Mark(visited_.back());
        return Verdict::Hopeless;
    }

    /// Whether one option comes off at the last tick and at this one, as far as that is known.
    struct Window {
        Option option;
        bool last = false;
        std::optional<bool> now;
    };

    /// Moves the window on by a tick.
    bool HasSlack(Window& window) {
        if (!rules_.slack) return true;
        const auto comesOffAfter = [&](int frames) {
            return window.option.calm || Verdict::Success == InFork([&] {
                                             game_.RunFrames(frames);
                                             return !HeroIsDead() && Take(window.option)
                                                        ? Verdict::Success
                                                        : Verdict::Mistimed;
                                         });
        };
        const bool now = window.now ? *window.now : comesOffAfter(0);
        const bool last = std::exchange(window.last, now);
        window.now = last && now ? std::optional(comesOffAfter(rules_.tick)) : std::nullopt;
        return window.now.value_or(false);
    }

    /// False when the dash kills the hero or ends in the wrong place.
    bool Take(const Option& option) {
        swipes_.push_back({CurrentRun().age(), option.direction});
        const Cell from = HeroCell();
        const Cell landing = Dash(game_, option.direction);
        if (!HeroIsDead() && landing == option.landing.value_or(landing)) return true;
        Note([&] {
            return fmt::format("{} from {}: {}", NameOf(option.direction), guide_.Describe(from),
                               HeroIsDead()
                                   ? Death()
                                   : fmt::format("lands at {}, not at {}", guide_.Describe(landing),
                                                 guide_.Describe(*option.landing)));
        });
        return false;
    }

    /// Nothing while the run goes on.
    std::optional<Verdict> Outcome() {
        if (HeroIsDead()) {
            Note([this] { return "waiting: " + Death(); });
            return HeroIsInLava() ? Verdict::Hopeless : Verdict::Mistimed;
        }
        if (guide_.Arrived()) {
            log_->Arrive(swipes_);
            return Verdict::Success;
        }
        return CurrentRun().ended() ? std::optional(Verdict::Mistimed) : std::nullopt;
    }

    Guide::Advice Look() {
        Guide::Advice advice = guide_.Look();
        if (advice.options.empty()) return advice;
        if (advice.progress > furthest_) {
            furthest_ = advice.progress;
            detours_ = 0;
        }
        log_->Reach(advice.progress, swipes_);
        return advice;
    }

    std::string Death() const {
        return fmt::format("killed by {} at {}", Killer(), guide_.Describe(HeroCell()));
    }

    void Note(const std::function<std::string()>& setback) {
        if (log_->IsFurthest(furthest_)) log_->AddSetback(setback());
    }

    Playtest& game_;
    Guide& guide_;
    SearchRules rules_;
    std::shared_ptr<SearchLog> log_ = MakeSharedWithForks<SearchLog>();

    // The way that this fork has come.
    std::vector<TimedSwipe> swipes_;
    std::vector<std::size_t> visited_;
    float furthest_ = std::numeric_limits<float>::lowest();
    int detours_ = 0;
};

}  // namespace

SearchResult Search(Playtest& game, Guide& guide, const SearchRules& rules) {
    return Searcher(game, guide, rules).Run();
}

}  // namespace vorl
