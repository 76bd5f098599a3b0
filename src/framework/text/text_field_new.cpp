#include "framework/text/text_field_new.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/utf8.h"
#include "engine/resources/localisation.h"
#include "engine/ui/image.h"
#include "framework/text/text_size_group.h"

namespace vorl {
namespace {

constexpr float kSmallFontSize = 8;
/// By `TextFontSize`, up to `Big`.
constexpr std::array kPresetFactors{1.0f, 1.5f, 2.0f};
static_assert(kPresetFactors.size() == static_cast<std::size_t>(TextFontSize::Big) + 1);
/// `SuperSmall`, which the table leaves out, keeps the factor that a label begins with.
constexpr float kSuperSmallFactor = 0.75f;
// A label's alignment is passed on to its text by number.
static_assert(static_cast<int>(TextAligment::Left) == static_cast<int>(Text::Alignment::Left) &&
              static_cast<int>(TextAligment::Center) == static_cast<int>(Text::Alignment::Center) &&
              static_cast<int>(TextAligment::Right) == static_cast<int>(Text::Alignment::Right));
constexpr float kUsualLineSpacing = 0.64f;
constexpr float kLineSpacingStep = 0.08f;
/// The room above and below a line, in font pixels.
constexpr float kLeading = 4;
/// A shrinking label steps down by at least this share at a time, and this many times at most,
/// until what it draws fits.
constexpr float kLeastShrinkingStep = 1.0f / 64;
constexpr int kMostShrinkingSteps = 64;

}  // namespace

void DrawLabelsAhead(std::string_view language) {
    std::vector<float> ems{kSmallFontSize * kSuperSmallFactor};
    for (const float factor : kPresetFactors) ems.push_back(kSmallFontSize * factor);
    Text::DrawAhead(Localisation::AllTexts(language), std::move(ems));
}

void TextFieldNew::setTextKey(std::string key) {
    if (key == textKey_) return;
    textKey_ = std::move(key);
    UpdateText();
}

void TextFieldNew::SetParams(TextArgs args) {
    args_ = std::move(args);
    UpdateText();
}

void TextFieldNew::setText(const std::string& text) {
    if (text == this->text()) return;
    textKey_.clear();
    ShowText(ToUpper(text));
}

void TextFieldNew::ShowText(std::string text) {
    if (text == this->text()) return;
    textComponent->setText(std::move(text));
    // Where its lines break depends on its words, and its rectangle may keep its size with others.
    if (maxLines > 1 && textComponent->object().activeInHierarchy()) {
        textComponent->LayOutNow();
        UpdateSize();
    }
}

void TextFieldNew::setColor(Color color) {
    color_ = color;
    textComponent->color = color;
}

void TextFieldNew::setLineSpacing(float steps) {
    lineSpacing = steps;
    textComponent->setLineSpacing(kUsualLineSpacing + lineSpacing * kLineSpacingStep);
}

void TextFieldNew::setBgColor(Color color) {
    bgColor_ = color;
    if (auto* image = object().Find<Image>()) image->color = color;
}

void TextFieldNew::UpdateText() {
    if (textKey_.empty()) return;
    if (!Localisation::HasKey(textKey_)) {
        Console::Report("Wrong key: " + textKey_);
        return;
    }
    const std::string text = LocalisedText(textKey_, args_);
    if (!text.empty()) ShowText(ToUpper(text));
}

void TextFieldNew::UpdateSize() {
    BreakLines();
    const float scale = FittingScale();
    if (!sizeGroup_) return Resize(scale);
    sizeGroup_->Fit(*this, object().activeInHierarchy() ? scale : TextSizeGroup::kHidden);
}

float TextFieldNew::naturalWidth() const {
    textComponent->LayOutNow();
    return textComponent->WidthAt(1) + sParam_;
}

void TextFieldNew::BreakLines() {
    if (maxLines < 2 || maxWidth <= 0) return;
    // As a paragraph breaks, a pixel within its room.
    const float width = maxWidth - 1;
    const bool fits = std::cmp_less_equal(textComponent->LinesAt(width), maxLines);
    textComponent->setWrapWidth(fits ? width : 0);
    textComponent->LayOutNow();
}

float TextFieldNew::FittingScale() const {
    const float width = textComponent->WidthAt(1) + sParam_;
    float scale = maxWidth > 0 && width > maxWidth ? maxWidth / width : 1;
    // Its glyphs are drawn at whole screen pixels to the texel, so a shrunk label can take more
    // room than its scale gives: it takes the next smaller size on screen until what it draws fits.
    // The last pixel column of a glyph is blank, so the line's ink may take that much more.
    for (int step = 0; scale < 1 && step < kMostShrinkingSteps; ++step) {
        const float drawn = textComponent->WidthAt(scale) * scale;
        if (drawn <= maxWidth + sParam_ * scale) break;
        scale *= std::min(maxWidth / drawn, 1 - kLeastShrinkingStep);
    }
    return scale;
}

void TextFieldNew::Resize(float scale) {
    const Vec2 size(textComponent->WidthAt(scale) + sParam_,
                    textComponent->object().rect().sizeDelta().y);
    ScaleText(scale);
    object().rect().setSizeDelta(size * scale);
    if (textFieldDidResized) textFieldDidResized(*this);
}

void TextFieldNew::UpdateScale(float scale) {
    const Vec2 size =
        Vec2(textComponent->WidthAt(scale), textComponent->object().rect().sizeDelta().y) +
        Vec2(1, -kLeading) * sParam_;
    ScaleText(scale);
    object().rect().setSizeDelta(size * scale);
}

/// Every glyph ends in a blank pixel column; half a pixel to the right centres the ink.
void TextFieldNew::ScaleText(float scale) {
    textComponent->object().setLocalScale(Vec2(scale));
    textComponent->object().rect().setAnchoredPosition({scale * sParam_ / 2, 0});
}

void TextFieldNew::OnWake() {
    if (textOpacityFromBg) bgImage_ = object().Find<Image>();
    if (aligment <= TextAligment::Right) {
        textComponent->setAlignment(static_cast<Text::Alignment>(aligment));
    }
    if (const auto preset = static_cast<std::size_t>(fontSize); preset < kPresetFactors.size()) {
        sParam_ = kPresetFactors[preset];
    }
    setBgColor(bgColor_);
    setColor(color_);
    textComponent->setFontSize(std::trunc(sParam_ * kSmallFontSize));
    setLineSpacing(lineSpacing);
}

void TextFieldNew::OnEnable() {
    UpdateText();
    ListenWhileEnabled(Localisation::changed, [this] { UpdateText(); });
    if (sizeGroup_) {
        textComponent->LayOutNow();
        UpdateSize();
    }
}

void TextFieldNew::OnDisable() {
    if (sizeGroup_) sizeGroup_->Fit(*this, TextSizeGroup::kHidden);
}

void TextFieldNew::OnFrame() {
    if (updateColorEveryFrame && color_ != prevColor_) textComponent->color = prevColor_ = color_;
    if (bgImage_ && bgImage_->color != prevColor_) {
        prevColor_ = bgImage_->color;
        textComponent->color = color_.WithAlpha(prevColor_.a);
    }
}

void TextFieldListener::OnRectResized() {
    const SceneObject* parent = object().parent();
    if (auto* label = parent ? parent->Find<TextFieldNew>() : nullptr) label->UpdateSize();
}

}  // namespace vorl
