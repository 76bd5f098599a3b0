/*
 * Fills a mask's card and keeps its one button in step with the data hub. setMaskIndex chooses the
 * mask and writes its name, picture and feature lines, while StandingOf turns the mask's state
 * into a caption and a button state. UpdateButtonState stores that state, and BtnPressed later
 * acts on the stored value without asking the hub again. The card has to be enabled before it is
 * filled, because the feature lines copy the resize handler that OnEnable puts on the header.
 */
#include "meta/shop/block_mask_controller.h"

#include <cmath>

#include "framework/text/text_size_group.h"
#include "meta/shop/shop_tab.h"
#include "screens/widgets/flourishes.h"
#include "screens/widgets/ui_mask_controller.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace vorl {
namespace {

/// From the card's lower left corner.
constexpr Vec2 kFirstLine{49, 69};
/// That of the capitals alone, so that three features fit above the button.
constexpr float kLineHeight = 5;
constexpr float kLinePitch = 1.5f;
constexpr float kBadgeGap = 7;
constexpr Vec2 kPictureSize{36, 36};

/// What a mask's state makes of its card.
struct Standing {
    const char* textKey;
    TextArgs args;
    BlockMaskButtonState buttonState = BlockMaskButtonState::Disabled;
};

// The order of the tests decides. The active mask comes first, or it would offer to be selected
// again; owned masks come before unlocked ones, or they would be for sale a second time; and a
// gift mask gets no price even when it counts as unlocked. The returns that name no button state
// leave it Disabled.
Standing StandingOf(DataManager& dm, int mask) {
    if (mask == dm.activeMaskIndex()) return {"str.btn.selected"};
    if (dm.IsMaskPurchased(mask) || dm.IsMaskSubscription(mask))
        return {"str.btn.select", {}, BlockMaskButtonState::Select};
    if (dm.IsMaskGift(mask)) return {"str.btn.gainFromRoulette"};
    if (dm.IsMaskUnlocked(mask)) {
        return {"str.btn.buy.money",
                {"@" + std::to_string(dm.MaskUnlockCost(mask))},
                BlockMaskButtonState::Buy};
    }
    return {"str.btn.unlocksAt", {dm.MaskUnlockLevel(mask)}};
}

void BuildBlockMask(SceneObject& root) {
    auto& block = root.Add<BlockMaskController>();
    const ShopCard card = BuildCard(root);
    block.lblHeader = card.title;
    // The handle is to the parent of what AddBadge returns, so hiding or moving it takes the whole
    // badge along.
    block.badgeTransform =
        AddBadge(root, "Badge", card.title->object().rect().anchoredPosition()).object().parent();
    card.icon->object().rect().setSizeDelta(kPictureSize);
    block.iconMask = card.icon->object().Add<UIMaskController>();
    block.button = AddCardButton(root, Bind(block, &BlockMaskController::BtnPressed));
    block.effectUnlockTemplate = FlashTemplate(theme::kGold, 1.5f);

    block.lblDescriptionTemplate = {.size = TextFontSize::SuperSmall,
                                    .maxWidth = kCardContentWidth,
                                    .anchor = anchor::kBottomLeft};
    block.lblSubDescriptionTemplate = block.lblDescriptionTemplate;
    block.lblSubDescriptionTemplate.color = theme::kDimText;
}

}  // namespace

void BlockMaskController::OnEnable() {
    lblHeader->textFieldDidResized = [this](TextFieldNew& label) { TextFieldDidResized(label); };
    UpdateButtonState();
    ListenWhileEnabled(DataManager::OnMaskChanged, [this] { UpdateButtonState(); });
}

void BlockMaskController::setMaskIndex(int index) {
    maskIndex_ = index;
    UpdateContent();
    UpdateButtonState();
}

void BlockMaskController::UpdateContent() {
    iconMask->setMaskIndex(maskIndex_);
    lblHeader->setTextKey("str.char.name." + std::to_string(maskIndex_));
    ShowFeatures(dm().MaskFeatures(maskIndex_));
}

// Can be called again at will: the old lines are destroyed first, and the exchange leaves labels_
// empty, so that AddLine counts its places from the top again.
void BlockMaskController::ShowFeatures(const std::vector<MaskFeature>& features) {
    for (const TextFieldNew* label : std::exchange(labels_, {})) label->object().Destroy();
    for (const auto& [type, value] : features) {
        if (type > MaskFeatureType::NoMonkeys) continue;
        AddLine(lblDescriptionTemplate,
                "str.char.description." + std::to_string(static_cast<int>(type)))
            .SetParams({value});
        // None has a description but nothing to say about where it works, so it takes a single
        // line.
        if (type == MaskFeatureType::None) continue;
        AddLine(lblSubDescriptionTemplate, type == MaskFeatureType::MoreCoins
                                               ? "str.availableEveryWhere"
                                               : "str.arcadeModeOnly");
    }
}

/// Each line has its place by its index, and takes its width once it knows it, which is before it
/// is first drawn; so the card is laid out once, however many lines it has.
TextFieldNew& BlockMaskController::AddLine(const LabelOptions& look, const std::string& key) {
    TextFieldNew& line = AddLabel(object(), "Feature", look);
    const std::size_t index = labels_.size();
    // A description and the line below it are apart by one more point than two descriptions.
    const float above = static_cast<float>(index) * kLinePitch * kLineHeight +
                        std::floor(static_cast<float>(index) / 2);
    line.object().rect().setAnchoredPosition(kFirstLine - Vec2(0, above));
    // Set before the text, so that the handler is in place when the text gives the line its width.
    line.textFieldDidResized = lblHeader->textFieldDidResized;
    line.setTextKey(key);
    if (features) features->Join(line);
    labels_.emplace_back(line);
    return line;
}

// Serves the header and the feature lines alike. The header is centred on its position, so half
// its width leads to its right end: a name 40 wide at x 0 puts the badge at 20 + 7 = 27.
void BlockMaskController::TextFieldDidResized(TextFieldNew& textField) {
    if (&textField == lblHeader) {
        const float nameX = textField.object().rect().anchoredPosition().x;
        badgeTransform->rect().setX(nameX + textField.width() / 2 + kBadgeGap);
        return;
    }
    textField.object().rect().setSizeDelta({textField.width(), kLineHeight});
}

void BlockMaskController::UpdateButtonState() {
    const Standing standing = StandingOf(dm(), maskIndex_);
    buttonState_ = standing.buttonState;
    const bool usable = buttonState_ != BlockMaskButtonState::Disabled;
    button->setUsable(usable);
    button->setColor(buttonState_ == BlockMaskButtonState::Select ? theme::kGreen : theme::kGold);
    button->caption->SetParams(standing.args);
    button->caption->setTextKey(standing.textKey);

    // The worn mask has a disabled button too, so it needs this test of its own to keep its
    // colours; a mask that is neither worn nor usable turns black.
    const bool worn = maskIndex_ == dm().activeMaskIndex();
    iconMask->AnimateMask(worn);
    iconMask->object().Get<Image>().color = usable || worn ? maskActiveColor : kBlack;
}

void BlockMaskController::BtnPressed() {
    switch (buttonState_) {
        case BlockMaskButtonState::Buy: Buy(); break;
        case BlockMaskButtonState::Select: dm().setActiveMaskIndex(maskIndex_); break;
        case BlockMaskButtonState::Disabled: break;
    }
}

// The charge comes first, and when it is refused nothing below runs, so the mask stays unbought. A
// bought mask is put on at once.
void BlockMaskController::Buy() {
    if (!ChargeOrShowCoins(dm().MaskUnlockCost(maskIndex_))) return;
    dm().PurchaseMask(maskIndex_);
    dm().setActiveMaskIndex(maskIndex_);
    PlayEffectAt(effectUnlockTemplate, iconMask->object());
    screens().PlayBuySound();
    // A mask without a record only goes unlogged; the purchase stands.
    if (const MaskInfo* mask = dm().MaskInfo(maskIndex_)) {
        AnalyticsManager::Instance()->LogUIEvent(AnalyticsNetwork::Game,
                                                 AnalyticsKeys::unlock_mask + mask->analitycKey());
    }
    SetBadgeActive(false);
}

Template BlockMaskTemplate() {
    return {"BlockMask", BuildBlockMask};
}

}  // namespace vorl
