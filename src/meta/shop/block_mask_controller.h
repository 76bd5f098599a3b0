#pragma once

#include <cstdint>
#include <vector>

#include "data/records/mask_info.h"
#include "screens/screen.h"

namespace vorl {

class TextSizeGroup;
class UIMaskController;

/// What a press of a mask card's button does.
enum class BlockMaskButtonState : std::uint8_t { Disabled, Select, Buy };

/// One card of the masks tab: a mask's name, picture and features over one button.
class BlockMaskController : public Screen {
public:
    Handle<TextFieldNew> lblHeader;
    /// Beside the name of a newly unlocked mask.
    Handle<SceneObject> badgeTransform;
    /// A feature, and the line under it that says where it works.
    LabelOptions lblDescriptionTemplate, lblSubDescriptionTemplate;
    Handle<PushButton> button;
    Handle<UIMaskController> iconMask;
    /// A mask that cannot be had yet is a black shape instead.
    Color maskActiveColor = theme::kText;
    Template effectUnlockTemplate;
    /// Optional: the features of the row's cards, which read at one size.
    Handle<TextSizeGroup> features;

    int maskIndex() const { return maskIndex_; }
    /// Fills the card.
    void setMaskIndex(int index);
    /// The card's lines, for these features in place of the mask's own.
    void ShowFeatures(const std::vector<MaskFeature>& features);

    void UpdateButtonState();
    void SetBadgeActive(bool active) { badgeTransform->setActive(active); }
    void TextFieldDidResized(TextFieldNew& textField);
    void BtnPressed();

protected:
    void OnEnable() override;

private:
    void UpdateContent();
    TextFieldNew& AddLine(const LabelOptions& look, const std::string& key);
    void Buy();

    int maskIndex_ = 0;
    std::vector<Handle<TextFieldNew>> labels_;
    BlockMaskButtonState buttonState_ = BlockMaskButtonState::Disabled;
};

Template BlockMaskTemplate();

}  // namespace vorl
