/*
 * Shows the wallet's coin count on a plate that grows and shrinks with the number. A change in the
 * wallet, or enabling the block, refreshes the label, and the label's resize callback sets the
 * width of the block.
 */
#include "screens/widgets/block_coins_controller.h"

#include "data/hub/wallet.h"
#include "engine/resources/resources.h"
#include "framework/widgets/push_button.h"

namespace vorl {
namespace {

constexpr float kWidthBesideLabel = 42;
constexpr float kHeight = 16;
constexpr float kLongestNumber = 34;
constexpr std::string_view kCountName = "Count";

}  // namespace

void BlockCoinsController::OnEnable() {
    ListenWhileEnabled(Wallet::OnCoinsChanged, [this] { UpdateCoins(); });
    // Changes made while the block was disabled were not heard, so the count is read afresh.
    UpdateCoins();
}

void BlockCoinsController::UpdateCoins() {
    SceneObject* count = object().FindChild(kCountName);
    auto* label = count ? count->Find<TextFieldNew>() : nullptr;
    if (!label) return;
    // Set before the number, so that a resize the number causes is reported here.
    label->textFieldDidResized = [this](TextFieldNew& resized) { TextFieldDidResized(resized); };
    label->setNumber(wallet().coinsCount());
    if (alignComponentsAroundLabel) TextFieldDidResized(*label);
}

// A label 20 wide gives 20 + 42 = 62, and one at its limit of 34 gives 76; the height stays.
void BlockCoinsController::TextFieldDidResized(TextFieldNew& label) {
    ScreenRect& rect = object().rect();
    rect.setSizeDelta({label.width() + kWidthBesideLabel, rect.sizeDelta().y});
}

BlockCoinsController& AddCoinsBlock(SceneObject& parent, Vec2 position, Vec2 anchor,
                                    std::function<void()> onMoreCoins) {
    SceneObject& block =
        AddBox(parent, "BlockCoins", position, {kWidthBesideLabel, kHeight}, anchor);
    // With the pivot on the anchor, a block anchored at the right edge grows to the left.
    block.rect().setPivot(anchor);
    block.Add<Image>(Resources::GetSprite("ui/plate"), theme::kDarkStone);
    AddImage(block, "Coin", "ui/icon_coin", {9, 0}, theme::kGold)
        .object()
        .rect()
        .setAnchor(anchor::kLeft);
    AddLabel(
        block, std::string(kCountName),
        {.position = {onMoreCoins ? 0 : 6, 0}, .color = theme::kGold, .maxWidth = kLongestNumber});
    if (onMoreCoins) {
        // The whole block takes the touch; the plus only shows that it does.
        auto& button =
            AddButton(block, "BtnMoreCoins", {.flat = true, .onClick = std::move(onMoreCoins)});
        button.object().rect().Stretch({0, -3}, {0, -3});
        AddImage(*button.content, "Plus", "ui/icon_plus", {-9, 0}, theme::kGreen)
            .object()
            .rect()
            .setAnchor(anchor::kRight);
    }
    // Added last, so that OnEnable finds the Count label.
    return block.Add<BlockCoinsController>();
}

}  // namespace vorl
