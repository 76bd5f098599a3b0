/*
 * Builds one mission row and fills it from a mission's data. BuildMissionNode creates the widgets
 * and binds the claim button; UpdateContentWithMissionInfo then stores a copy of the mission and
 * derives the icon, texts, bar and button state from it, and can be called again as progress
 * changes. A press pays the reward in that copy but completes the mission by `missionIndex`, so
 * whoever owns the row must keep the two in step.
 */
#include "meta/missions/mission_node_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/keyed_table.h"
#include "engine/resources/localisation.h"
#include "engine/resources/resources.h"
#include "meta/missions/missions_controller.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

/// Tall enough for three lines of a description above the icon and the bar.
constexpr Vec2 kRowSize{132, 46};
constexpr float kDescriptionY = 7;
constexpr float kBarY = -12;
constexpr Vec2 kBarSize{54, 10};
constexpr Vec2 kClaimSize{40, 34};

/// By `MissionType`.
constexpr std::array<Keyed<MissionType, const char*>, 8> kIcons{{
    {MissionType::CompleteStage, "ui/icon_mission_complete_stage"},
    {MissionType::PlayArcade, "ui/icon_mission_play_arcade"},
    {MissionType::CollectDots, "ui/icon_mission_collect_dots"},
    {MissionType::CollectStars, "ui/icon_mission_collect_stars"},
    {MissionType::CompleteStageNoRevive, "ui/icon_mission_no_revive"},
    {MissionType::CollectAllDots, "ui/icon_mission_all_dots"},
    {MissionType::GainPoints, "ui/icon_mission_gain_points"},
    {MissionType::PlayRoulette, "ui/icon_mission_play_roulette"},
}};
// Icons are found by using the type's number as an index, not by a search, so a row out of order
// would show the wrong picture.
static_assert(InKeyOrder(kIcons, 1 + static_cast<int>(MissionType::PlayRoulette)));

/// The remote tables may name a type that this version has neither icon nor text for.
bool IsKnownType(int type) {
    // Checked before a type is used as an index into `kIcons`.
    return type >= 0 && type < std::ssize(kIcons);
}

/// An empty third form marks a language that, like Russian, goes by the last digits.
const char* PluralSuffix(const std::string& key, int number) {
    const std::string third = key + ".3";
    if (Localisation::HasKey(third) && Localisation::GetText(third).empty()) {
        // The teens are an exception: 13 ends in 3 but takes ".1", while 3 and 23 take ".2". Other
        // endings, as in 5 and 21, take ".1".
        const bool teen = number % 100 / 10 == 1;
        return !teen && number % 10 >= 2 && number % 10 <= 4 ? ".2" : ".1";
    }
    // Elsewhere 1 and 2 have forms of their own, and other numbers, 0 included, share ".3".
    if (number == 1) return ".1";
    return number == 2 ? ".2" : ".3";
}

void BuildMissionNode(SceneObject& root) {
    root.rect().setSizeDelta(kRowSize);
    auto& row = root.Add<MissionNodeController>();
    AddPanel(root, "Card", "ui/frame", {0, 0}, kRowSize, theme::kDarkStone);
    row.lblDescription = AddLabel(root, "Description",
                                  {.position = {-61, kDescriptionY},
                                   .size = TextFontSize::SuperSmall,
                                   .align = TextAligment::Left,
                                   .maxWidth = 81,
                                   .wrap = true});
    // The first icon only holds the place until the row is filled with a mission.
    row.imgIcon = AddImage(root, "Icon", kIcons[0].value, {-53, kBarY}, theme::kGold);
    row.imgProgress = AddBar(root, "Bar", {-14, kBarY}, kBarSize, kWhite);
    row.lblProgress = AddLabel(
        root, "Progress",
        {.position = {-14, kBarY}, .size = TextFontSize::SuperSmall, .maxWidth = kBarSize.x - 2});

    row.btnClaimReward =
        AddButton(root, "BtnClaim",
                  {.position = {42, 0},
                   .size = kClaimSize,
                   .color = theme::kGreen,
                   .onClick = Bind(row, &MissionNodeController::BtnClaimRewardPressed)});
    SceneObject& face = *row.btnClaimReward->content;
    const float room = kClaimSize.x - 4;
    row.lblBtnClaimHeader = AddLabel(
        face, "Header", {.position = {0, 7}, .size = TextFontSize::SuperSmall, .maxWidth = room});
    row.lblBtnClaimValue = AddLabel(face, "Reward", {.position = {0, -5}, .maxWidth = room});
}

}  // namespace

std::string MissionDescriptionKey(const MissionInfo& mission) {
    // An unknown type leaves here with a general text, before its number can become part of a key.
    if (!IsKnownType(mission.type)) return "str.mission.description.other";
    const std::string key = "str.mission.description." + std::to_string(mission.type);
    const auto type = static_cast<MissionType>(mission.type);
    // These two missions count occasions, so their wording depends on the target; the others use
    // the bare key.
    const bool countsTimes = type == MissionType::PlayArcade || type == MissionType::PlayRoulette;
    return countsTimes ? key + PluralSuffix(key, mission.valueTarget) : key;
}

void MissionNodeController::UpdateContentWithMissionInfo(const MissionInfo& mission) {
    missionInfo_ = mission;
    const bool done = mission.done();
    // A mission for an exact amount in one run is met or not met, so it shows 0/1 or 1/1: with a
    // target of 30 and a current value of 12 the row reads 0/1. Other missions stop at the target,
    // so 35 of 30 reads 30/30.
    const int goal = mission.subType == MissionInfo::kExactInOneRun ? 1 : mission.valueTarget;
    int shown = std::min(mission.valueCurrent, goal);
    if (mission.subType == MissionInfo::kExactInOneRun) shown = done ? 1 : 0;

    imgIcon->sprite = Resources::GetSprite(IsKnownType(mission.type) ? kIcons[mission.type].value
                                                                     : "ui/icon_missions");
    imgIcon->FitRectToSprite();
    // The description still gets the real target, even where the bar counts to 1.
    lblDescription->SetParams({mission.valueTarget});
    lblDescription->setTextKey(MissionDescriptionKey(mission));

    lblProgress->setText(fmt::format("{}/{}", shown, goal));
    // A target of 0 or less shows a full bar and avoids dividing by zero.
    imgProgress->fillAmount = goal > 0 ? static_cast<float>(shown) / static_cast<float>(goal) : 1;
    imgProgress->color = Color::FromHex(done ? 0x3f8a24 : 0xb8401c);

    btnClaimReward->setUsable(done);
    lblBtnClaimHeader->setTextKey(done ? "str.mission.claim" : "str.mission.reward");
    lblBtnClaimHeader->setColor(done ? theme::kInk : theme::kText);
    lblBtnClaimValue->setText(fmt::format("{}@", mission.reward));
    lblBtnClaimValue->setColor(done ? theme::kInk : theme::kGold);
}

void MissionNodeController::BtnClaimRewardPressed() {
    AnalyticsManager::Instance()->LogGameEvent(AnalyticsKeys::claim_mission_reward);
    // Only a claim made at this stage moves the tutorial on and removes the highlight; at other
    // stages the claim just pays.
    if (dm().tutorialStage() == TutorialStage::ClaimReward) {
        dm().setTutorialStage(TutorialStage::CloseMissions);
        mController->HighlightBtn(object(), false);
    }
    // Switched off before the payment, so that a further press does not claim the same reward
    // again.
    btnClaimReward->setInteractable(false);
    // The amount comes from the copy that last filled the row, so it equals the one printed on the
    // button.
    dm().ChangeCoinsCountBy(missionInfo_.reward, true);
    screens().PlayBuySound();
    dm().CompleteMissionWithIndex(missionIndex);
}

Template MissionNodeTemplate() {
    return {"MissionNode", BuildMissionNode};
}

}  // namespace vorl
