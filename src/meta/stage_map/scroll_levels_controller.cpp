/*
 * Lays out the stage buttons and their connecting lines on a scrolling strip and, after a win,
 * plays the passage from the won stage to the next. OnFirstFrame builds everything, and
 * SelectFirstTime holds back the won stage's stars and the new stage's opening. AnimateNewStage
 * later starts the routine that reveals them. The routine's end and the shortcuts all go through
 * FinishAnimation, which sets the final buttons and marker outright, so a broken-off animation
 * leaves them as a full one does.
 */
#include "meta/stage_map/scroll_levels_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "engine/ui/scroll_view.h"
#include "framework/animation/animator2d.h"
#include "meta/stage_map/button_arcade_level_controller.h"
#include "screens/hub/game_over_controller.h"

namespace vorl {
namespace {

constexpr Vec2 kFirstStage{21, 30};
constexpr Vec2 kSpacing{54, 52};
constexpr float kComingSoonGap = 61;
constexpr float kViewHeight = 104;
constexpr float kViewY = 5;

/// Stages pair up in columns and snake: top, bottom, bottom, top.
Vec2 StagePosition(int index) {
    // A stage is in the lower row when exactly one of column and index is odd. Indices 0 to 3 give
    // (21, 30), (21, -22), (75, -22) and (75, 30).
    const int column = index / 2;
    return kFirstStage + kSpacing * Vec2(column, -((column % 2) ^ (index % 2)));
}

Vec2 PositionOf(const Component& component) {
    return component.object().rect().anchoredPosition();
}

/// A line that reaches from its position to the side opposite its pivot.
Template LineTemplate(const char* sprite, Vec2 pivot) {
    // The builder runs when the template is instantiated, after this function has returned, so it
    // captures sprite and pivot by value.
    return {"Line", [=](SceneObject& root) {
                root.Add<Image>(Resources::GetSprite(sprite)).FitRectToSprite();
                root.rect().setAnchor(anchor::kLeft).setPivot(pivot);
            }};
}

}  // namespace

void ScrollLevelsController::OnFirstFrame() {
    animateLastStage_ = dm().animateNextStage();
    const int count = dm().stagesCount();
    const Vec2 lastStage = StagePosition(count - 1);
    const float viewWidth = contentTransform->parent()->rect().width();
    // Half a viewport of room beyond the coming-soon panel's centre lets the panel be scrolled to
    // the middle of the view.
    contentTransform->rect().setSizeDelta({lastStage.x + kComingSoonGap + viewWidth / 2, 0});
    nodeComingSoonTransform->rect().setAnchoredPosition(lastStage + Vec2(kComingSoonGap, 0));
    AddLine(lineLeftTemplate, lastStage + Vec2(kSpacing.x, 0), false);

    const std::vector<int> stars = dm().stagesStars();
    // The last unlocked stage can reach the stage count once the story is finished; the clamp then
    // keeps the final button as the newest.
    const int newest = std::min(dm().lastUnlockedStage(), count - 1);
    StageButton* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        StageButton& button = AddStage(i, stars);
        if (i == newest) SelectFirstTime(button, previous);
        previous = &button;
    }
}

ButtonArcadeLevelController& ScrollLevelsController::AddStage(int index,
                                                              const std::vector<int>& stars) {
    // The length of the star list decides what is open: a stage with no entry in it is locked and
    // gets 0 stars.
    const bool opened = index < std::ssize(stars);
    const Vec2 position = StagePosition(index);
    // An odd index is the second stage of its column. Stages 1 and 5 are in the lower row, so
    // their line runs up to their partner; 3 and 7 are in the upper row and theirs runs down. Even
    // stages join the column to their left, and stage 0 has nothing to join.
    if (index % 2 == 1) {
        AddLine(index % 4 == 1 ? lineUpTemplate : lineDownTemplate, position, opened);
    } else if (index > 0) {
        AddLine(lineLeftTemplate, position, opened);
    }

    SceneObject& object = Instantiate(btnLevelTemplate, contentTransform);
    object.setName(fmt::format("{}{}", btnLevelTemplate.name, index + 1));
    object.rect().setAnchoredPosition(position);
    auto& button = object.Get<StageButton>();
    // Has to be set before setDisabled, which looks up the all-dots prize by this index.
    button.stageIndex = index;
    button.listener = gameOverObject;
    button.setDisabled(!opened);
    button.setStarsCount(opened ? stars[index] : 0);
    button.setLblText(std::to_string(index + 1));
    return button;
}

void ScrollLevelsController::AddLine(const Template& line, Vec2 position, bool opened) {
    SceneObject& object = Instantiate(line, linesNodeTransform);
    object.rect().setAnchoredPosition(position);
    object.Get<Image>().color = opened ? StageButton::kOpenedColor : theme::kDisabled;
}

void ScrollLevelsController::SelectFirstTime(StageButton& newest, StageButton* previous) {
    selected_ = newest;
    // Needs a win to show, a stage before the newest one and a story that is not finished.
    // Otherwise the buttons appear in their final state at once.
    const bool justOpened =
        animateLastStage_ > 0 && previous && dm().lastUnlockedStage() < dm().stagesCount();
    if (justOpened) {
        buttonControllerToUnlock_ = newest;
        buttonControllerToAnimate_ = previous;
        // The count is read before the stars are cleared; the routine or FinishAnimation puts it
        // back.
        buttonToAnimateStarsCount_ = previous->starsCount();
        previous->setStarsCount(0);
        newest.setDisabled(true);
    } else {
        newest.setImageBackground(*imgSelectedTransform);
    }
    const StageButton& marked = justOpened ? *previous : newest;
    PutMarkerOn(marked);
    contentTransform->rect().setAnchoredPosition(
        ContentOffsetWithStagePosition(PositionOf(marked)));
}

void ScrollLevelsController::PutMarkerOn(const StageButton& button) const {
    imgSelectedTransform->object().rect().setAnchoredPosition(PositionOf(button));
}

Vec2 ScrollLevelsController::ContentOffsetWithStagePosition(Vec2 btnPosition) const {
    const float viewWidth = contentTransform->parent()->rect().width();
    const ScreenRect& content = contentTransform->rect();
    // With a viewport of 200 and content of 500, a button at x = 250 gives -150. One at 75 would
    // give 25 and is held at 0, and one at 480 would give -380 and is held at -300. Content
    // narrower than the viewport gives 0.
    return {std::min(0.0f, std::max(viewWidth - content.width(), viewWidth / 2 - btnPosition.x)),
            content.anchoredPosition().y};
}

void ScrollLevelsController::AnimateNewStage(NewStageCallback callback) {
    callbackAnimateNewStage_ = std::move(callback);
    // With nothing to animate the callback still comes, at once. While the routine is running, a
    // further call only replaces the callback that its end will use.
    if (animateLastStage_ == 0 || !live()) {
        FinishAnimation();
    } else if (!animation_.running()) {
        animation_ = StartRoutine(AnimateLastStage());
    }
}

Routine ScrollLevelsController::AnimateLastStage() {
    // One star returns every 0.06 seconds, so three take 0.18. The loop is skipped when no stage
    // was newly opened, since the handle is then null.
    for (int stars = 1; buttonControllerToAnimate_ && stars <= buttonToAnimateStarsCount_;
         ++stars) {
        co_await Seconds(0.06f);
        buttonControllerToAnimate_->setStarsCount(stars);
    }
    Animator2d& marker = Animate(*imgSelectedTransform);
    marker.ScaleTo(0.5f, 0.2f, Easing::easeIn);
    co_await Seconds(0.2f);

    // When the story is over, the content slides 61 further to centre the coming-soon panel, while
    // the marker still goes back to the last stage.
    const bool storyOver = dm().lastUnlockedStage() >= dm().stagesCount();
    const Vec2 target = PositionOf(*selected_) + Vec2(storyOver ? kComingSoonGap : 0, 0);
    Animate(*contentTransform)
        .MoveTo(ContentOffsetWithStagePosition(target), 0.3f, Easing::easeOut);
    co_await Seconds(0.3f);

    if (buttonControllerToUnlock_) {
        buttonControllerToUnlock_->ShowUnlockAnimation();
        PlaySound("unlock_stage");
        co_await Seconds(0.3f);
        // The effect has had 0.3 seconds by now; only here does the new stage begin to take taps.
        buttonControllerToUnlock_->setDisabled(false);
        co_await Seconds(0.1f);
    }
    // The marker jumps to the new stage while it is shrunk to half size, then grows back in place.
    PutMarkerOn(*selected_);
    selected_->setImageBackground(*imgSelectedTransform);
    marker.ScaleTo(1, 0.2f, Easing::easeIn);
    co_await Seconds(0.3f);
    FinishAnimation();
}

/// The page is being left, and must not be found half way through its animation.
void ScrollLevelsController::OnDisable() {
    // If the hub itself is no longer live, nobody is called back.
    const bool pageLeft = gameOverObject && gameOverObject->live();
    if (pageLeft && callbackAnimateNewStage_) FinishAnimation();
}

void ScrollLevelsController::FinishAnimation() {
    if (selected_) {
        selected_->setDisabled(false);
        selected_->setImageBackground(*imgSelectedTransform);
        PutMarkerOn(*selected_);
        imgSelectedTransform->object().setLocalScale({1, 1});
    }
    // Each handle is emptied as it is taken, so a repeated call has no stars to restore and no one
    // to call. The callback is also cleared before it runs, which lets it request another
    // animation without its request being wiped.
    if (StageButton* won = std::exchange(buttonControllerToAnimate_, nullptr)) {
        won->setStarsCount(buttonToAnimateStarsCount_);
    }
    const StageButton* opened = std::exchange(buttonControllerToUnlock_, nullptr);
    if (const auto callback = std::exchange(callbackAnimateNewStage_, nullptr)) {
        callback(opened ? &opened->object() : nullptr);
    }
}

ScrollLevelsController& AddStageMap(SceneObject& page, GameOverController& hub) {
    const ScrollView& view = AddScrollView(page, "StageMap", true);
    view.object()
        .rect()
        .setAnchors(anchor::kLeft, anchor::kRight)
        .setSizeDelta({0, kViewHeight})
        .setY(kViewY);

    // The fields below have to be filled before the map's first frame, when OnFirstFrame reads
    // them to build the stages.
    auto& map = view.object().Add<ScrollLevelsController>();
    map.gameOverObject = hub;
    map.contentTransform = view.content;
    map.btnLevelTemplate = StageButtonTemplate();
    map.lineLeftTemplate = LineTemplate("ui/map_line", anchor::kRight);
    map.lineUpTemplate = LineTemplate("ui/map_line_vertical", anchor::kBottom);
    map.lineDownTemplate = LineTemplate("ui/map_line_vertical", anchor::kTop);
    map.linesNodeTransform = AddLayer(*view.content, "Lines");

    constexpr Vec2 kButtonSize = ButtonArcadeLevelController::kSize;
    map.imgSelectedTransform =
        AddPanel(*view.content, "Marker", "ui/map_button", {0, 0}, kButtonSize, theme::kGold);
    SceneObject& marker = map.imgSelectedTransform->object();
    // The same anchor as the stage buttons, so that PutMarkerOn can copy a button's anchored
    // position unchanged.
    marker.rect().setAnchor(anchor::kLeft);
    AddPanel(marker, "Brackets", "ui/map_marker", {0, 0}, kButtonSize + 8.0f, theme::kText);

    SceneObject& comingSoon =
        AddPanel(*view.content, "ComingSoon", "ui/frame", {0, 0}, {64, 32}, theme::kDisabled)
            .object();
    comingSoon.rect().setAnchor(anchor::kLeft);
    AddLabel(comingSoon, "Label",
             {.key = "str.comingSoon",
              .size = TextFontSize::SuperSmall,
              .color = theme::kDimText,
              .maxWidth = 56,
              .wrap = true});
    map.nodeComingSoonTransform = comingSoon;
    return map;
}

}  // namespace vorl
