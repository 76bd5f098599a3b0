/*
 * Keeps the player's story progress as one text in the save, an entry per open stage, and changes
 * it by parsing the whole text, editing the entries and writing them back. No parsed copy is held
 * between calls, so every query sees the latest save. The number of open stages is never stored:
 * it follows from the spaces between entries. The active stage and the pending map animation live
 * only in memory.
 */
#include "data/hub/story_progress.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/hub/lists.h"
#include "engine/core/console.h"

namespace vorl {
namespace {

constexpr int kMostStars = 3;

struct OpenStage {
    int stars = 0;
    bool prizeTaken = false;
};

using Story = std::vector<OpenStage>;

Story Parse(std::string_view text) {
    Story story;
    for (const std::string& entry : Entries(text)) {
        const std::vector<int> fields = Fields(entry);
        story.push_back({.stars = std::clamp(fields[0], 0, kMostStars),
                         .prizeTaken = fields.size() > 1 && fields[1] == 1});
    }
    return story;
}

// A stage is written as its stars, with ":1" added once its prize is taken, such as "3:1 2 0".
// Exactly one space must separate entries, as lastUnlockedStage counts the spaces.
std::string Format(const Story& story) {
    std::vector<std::string> entries;
    for (const OpenStage& stage : story) {
        entries.push_back(fmt::format("{}{}", stage.stars, stage.prizeTaken ? ":1" : ""));
    }
    return fmt::to_string(fmt::join(entries, " "));
}

bool IsOpen(const Story& story, int stageIndex) {
    return stageIndex >= 0 && stageIndex < std::ssize(story);
}

}  // namespace

std::string StoryProgress::storyStages() const {
    const std::string text = Saved::kStoryStages.Get();
    return text.empty() ? "0" : text;
}

// An index, not a count: "3:1 2 0" has two spaces, so stage 2 is the newest. An empty save reads
// as "0" and gives stage 0.
int StoryProgress::lastUnlockedStage() const {
    return static_cast<int>(std::ranges::count(storyStages(), ' '));
}

std::vector<int> StoryProgress::stagesStars() const {
    std::vector<int> stars;
    for (const OpenStage& stage : Parse(storyStages())) stars.push_back(stage.stars);
    return stars;
}

int StoryProgress::StageStars(int stageIndex) const {
    const Story story = Parse(storyStages());
    return IsOpen(story, stageIndex) ? story[stageIndex].stars : 0;
}

void StoryProgress::StageCompleted(int stageIndex, int stars) {
    Story story = Parse(storyStages());
    if (!IsOpen(story, stageIndex)) return;
    story[stageIndex].stars = std::max(story[stageIndex].stars, stars);
    // Compares with the save, which is still unchanged here. Winning stage 1 of "3 0" with 2 stars
    // writes "3 2 0".
    if (stageIndex == lastUnlockedStage()) {
        animateNextStage_ = stageIndex < HubOf(*this).stagesCount() - 1 ? 1 : 2;
        story.emplace_back();
    }
    setStoryStages(Format(story));
}

bool StoryProgress::StageSpinGained(int stageIndex) const {
    const Story story = Parse(storyStages());
    return IsOpen(story, stageIndex) && story[stageIndex].prizeTaken;
}

void StoryProgress::SetStageSpinGained(int stageIndex) {
    Story story = Parse(storyStages());
    if (!IsOpen(story, stageIndex)) return;
    story[stageIndex].prizeTaken = true;
    setStoryStages(Format(story));
}

// Only the upper end is bounded, so the arcade's negative index passes through.
void StoryProgress::setActiveStage(int stageIndex) {
    activeStage_ = std::min(stageIndex, HubOf(*this).stagesCount() - 1);
}

void StoryProgress::KeepStoryToMap() {
    const int stages = HubOf(*this).stagesCount();
    if (stages == 0) return;
    const std::string text = Saved::kStoryStages.Get();
    const auto kept = static_cast<std::size_t>(stages) + 1;
    std::size_t end = 0;
    // Leaves `end` at the space after the last kept entry. For a map of 2 stages, "3 3 1 0 0" ends
    // at 5 and keeps "3 3 1"; npos means there is nothing to cut.
    for (std::size_t entries = 0; entries < kept && end != std::string::npos; ++entries) {
        end = text.find(' ', end + (entries > 0 ? 1 : 0));
    }
    if (end == std::string::npos) return;
    Console::Alert(
        fmt::format("The saved story holds {} stages, more than the map's {} and the "
                    "one after them. Keeping the first {}.",
                    std::ranges::count(text, ' ') + 1, kept - 1, kept));
    setStoryStages(std::string_view(text).substr(0, end));
}

// A count of 2 writes "3:1 3:1 0", replacing whatever stars the earlier stages had.
void StoryProgress::OpenStages(int count) {
    if (lastUnlockedStage() >= count) return;
    Story story(count, {.stars = kMostStars, .prizeTaken = true});
    story.emplace_back();
    setStoryStages(Format(story));
}

}  // namespace vorl
