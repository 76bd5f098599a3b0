// The roulette's wheel, and the prize that it stops on.

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "meta/roulette/prize_icon.h"
#include "meta/roulette/prizes.h"
#include "meta/roulette/roulette_controller.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/stars_effect_controller.h"
#include "screens/widgets/video_button.h"

namespace vorl {
namespace {

using Type = RouletteContentType;

constexpr float kHighestPipPitch = 1.04f;
constexpr float kCoinLabelWidth = 36;

/// The smallest win is in plain text and any larger one in gold, over a coin.
void AddCoinsContent(SceneObject& holder, RouletteSectorInfo sector, int amount) {
    const bool large = sector.value > 1;
    AddLabel(holder, "Amount",
             {.text = fmt::format("@{}", amount),
              .position = {0, 5},
              .color = large ? theme::kGold : theme::kText,
              .maxWidth = kCoinLabelWidth});
    if (large) AddImage(holder, "Coins", "ui/icon_double_coins", {0, -10}, theme::kGold);
}

}  // namespace

// Keeps the list in sectors_, so that ProcessPrize grants what the wheel showed at the same index.
// There must be a holder for each entry. Contents are only added here, so a second call would put
// new ones over the old.
void RouletteController::FillInWheelContent() {
    sectors_ = WheelContent(dm());
    for (std::size_t k = 0; k < sectors_.size(); ++k) {
        SceneObject& holder = *wheelSectorsContents[k];
        if (sectors_[k].type == Type::Coins) {
            AddCoinsContent(holder, sectors_[k], PrizeAmount(dm(), sectors_[k]));
        } else {
            AddBox(holder, "Item").Add<Image>(ItemSprite(sectors_[k])).FitRectToSprite();
        }
    }
}

void RouletteController::SpinWheel() {
    dm().IncrementMissionProgress(MissionType::PlayRoulette, 1);
    PlaySound("roulette_start");
    screens().setTouchesEnabled(false);
    // The chances are read before the play count goes up, so this spin is not yet in the count
    // when its cooldown is drawn.
    motion_.Spin(WheelMotion::DrawCooldown(dm().rouletteWinChances()));
    dm().setRoulettePlaysCount(dm().roulettePlaysCount() + 1);
}

void RouletteController::OnStep() {
    const WheelMotion::Events events = motion_.Step(Time::delta());
    arrowTransform->setLocalAngle(motion_.arrowAngle());
    if (events.tick) PlaySound("roulette_pip", Random::cosmetic().Range(1.0f, kHighestPipPitch));
    // Step reports the stop once, as it also ends the turning, so one spin grants one prize.
    if (events.stopped) AnimateSector();
}

void RouletteController::AnimateSector() {
    PlaySound("roulette_stop");
    const int sector = WheelMotion::SectorAt(motion_.wheelAngle());
    wheelSectors[sector]->setEnabled(true);
    // Sets reward_ and revealDue_, and grants the prize, before the passage to the prize screen
    // begins.
    ProcessPrize(sector);
    starsEffect->object().setActive(true);
    starsEffect->ActivateEmitter();
    GoTo(ContentType::Prize);
}

void RouletteController::ProcessPrize(int prizeIndex) {
    const RouletteSectorInfo sector = sectors_[prizeIndex];
    revealDue_ = sector.type == Type::Prize;
    // For a box, the result of the draw is granted and shown, not the sector itself.
    reward_ = revealDue_ ? DrawFromBox(dm(), sector.value) : sector;
    GrantPrize(dm(), reward_);
    // With instantStarts at 3, this spin leaves 2 owed. With 0, the maximum keeps the number from
    // becoming -1.
    dm().setSpinsOwed(std::max(instantStarts - 1, 0));
    ShowPrize(reward_);
}

void RouletteController::ShowPrize(RouletteSectorInfo prize) {
    imagePrizeIcon->Show(prize, revealDue_);
    if (prize.type == Type::Prize) return lblDescription->setText("");

    const int amount = PrizeAmount(dm(), prize);
    // A type that is neither coins nor a shield takes the energy text. Coins have a single key,
    // while the others take the form that suits the number.
    const char* counted = prize.type == Type::Shield ? "str.spins.shields" : "str.spins.energy";
    lblDescription->SetParams({amount});
    lblDescription->setTextKey(prize.type == Type::Coins
                                   ? "str.spins.coins"
                                   : dm().GetKeyWithPrefixForNumber(counted, amount));
}

Routine RouletteController::RevealPrize() {
    co_await imagePrizeIcon->BurstBox();
    lblDescription->object().setActive(true);
    co_await imagePrizeIcon->PopOut();
    revealDue_ = false;

    if (!btnOpenDouble->object().activeSelf()) co_return;
    // Nothing waits for the moves themselves, so each pause equals the length of its move. The
    // button runs past its place in 0.06 seconds and settles back in 0.03.
    Animate(*btnOpenDouble).MoveToX(kOvershoot, 0.06f);
    co_await Seconds(0.06f);
    Animate(*btnOpenDouble).MoveToX(0, 0.03f, Easing::easeIn);
    co_await Seconds(0.03f);
}

void RouletteController::OfferDoubling() {
    const bool isMask = reward_.type == Type::Prize;
    btnOpenDouble->object().setActive(VideoButton::videoReady() && dm().tutorialComplete() &&
                                      instantStarts == 0 && !isMask);
    btnOpenDouble->captionKey = "str.btn.doubleReward";
    btnOpenDouble->EnableChestBtnWithVideo();
    btnOpenDouble->button().setColor(theme::kTeal);
    // While the box is still closed the button is parked at the side, and RevealPrize slides it in
    // after the box has burst.
    if (revealDue_) btnOpenDouble->object().rect().setX(-kParkedX);
}

void RouletteController::DoublePrize() {
    // The single value stays in reward_. A reward of value 2 is granted a second time, and the
    // prize is then shown with value 4.
    GrantPrize(dm(), reward_);
    ShowPrize({reward_.type, 2 * reward_.value});
    imagePrizeIcon->Flash();
    starsEffect->ActivateEmitter();
}

Routine RouletteController::HideBtnDoubleReward() {
    btnOpenDouble->DisableChestBtnWithCaptionKey();
    Animate(*btnOpenDouble).MoveToX(kOvershoot, 0.1f, Easing::easeOut);
    co_await Seconds(0.1f);
    Animate(*btnOpenDouble).MoveToX(-kParkedX, 0.1f);
    co_await Seconds(0.1f);
    // Switched off only after both moves, 0.2 seconds in all, so that the button is seen leaving.
    btnOpenDouble->object().setActive(false);
}

}  // namespace vorl
