#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/ui/text.h"
#include "framework/text/format_text.h"

namespace vorl {

class Image;
class TextFieldNew;
class TextSizeGroup;

/// 8, 12, 16 and 6 canvas units.
enum class TextFontSize : std::uint8_t { Small, Medium, Big, SuperSmall };
enum class TextAligment : std::uint8_t { Left, Center, Right };

using TextFieldResizedCallback = std::function<void(TextFieldNew&)>;

/// The label of every screen: the text of a key in the current language, or a literal text, in
/// upper case. Its rectangle fits its text. `AddLabel` builds one.
class TextFieldNew : public Component {
public:
    /// The text element, on a child that also carries a `TextFieldListener`.
    Handle<Text> textComponent;
    TextFontSize fontSize = TextFontSize::Small;
    TextAligment aligment = TextAligment::Center;
    /// A wider text is scaled down to this. 0 is no limit.
    float maxWidth = 0;
    /// A wider text breaks at `maxWidth` instead, where that takes no more than this many lines.
    int maxLines = 1;
    /// Steps of 0.08 above the usual spacing.
    float lineSpacing = 0;
    bool updateColorEveryFrame = false;
    /// The text's alpha follows that of the image on the label's own object.
    bool textOpacityFromBg = false;
    TextFieldResizedCallback textFieldDidResized;

    const std::string& textKey() const { return textKey_; }
    void setTextKey(std::string key);
    void SetParams(TextArgs args);

    /// What is shown. Writing anything else drops the key.
    const std::string& text() const { return textComponent->text(); }
    void setText(const std::string& text);
    void setNumber(std::int64_t number) { setText(std::to_string(number)); }

    Color color() const { return color_; }
    void setColor(Color color);
    /// Of the image on the label's own object, when there is one.
    Color bgColor() const { return bgColor_; }
    void setBgColor(Color color);

    /// Gives `lineSpacing` and applies it at once.
    void setLineSpacing(float steps);

    float textScale() const { return textComponent->object().localScale().x; }
    void setTextScale(float scale) { UpdateScale(scale); }
    float width() const { return object().rect().width(); }
    /// The width that it takes unshrunk.
    float naturalWidth() const;

    /// Shows the key's text again.
    void UpdateText();
    /// Fits the rectangle to the text, at its group's size when it has joined one, and calls
    /// `textFieldDidResized`.
    void UpdateSize();
    /// Gives the text a scale of the owner's choice, as when several labels share one.
    void UpdateScale(float scale);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TextSizeGroup;

    void OnFrame() override;

    /// Shows an upper-case text, breaking its lines anew.
    void ShowText(std::string text);
    /// Breaks the text where `maxLines` allows it, or keeps it on one line.
    void BreakLines();
    /// The largest scale, up to 1, at which what it draws fits `maxWidth`.
    float FittingScale() const;
    /// Fits the rectangle to the text at that scale and calls `textFieldDidResized`.
    void Resize(float scale);
    void ScaleText(float scale);

    std::string textKey_ = "text";
    TextArgs args_;
    Color color_;
    Color bgColor_ = kClear;
    Color prevColor_;
    Handle<Image> bgImage_;
    /// The size preset's factor, which is also the width of one pixel of the font.
    float sParam_ = 0.75f;
    Handle<TextSizeGroup> sizeGroup_;
    /// What its own text and `maxWidth` allow, as its group last heard it; infinite while hidden.
    float groupScale_ = std::numeric_limits<float>::infinity();
};

/// Has the glyphs of a language's texts, or of the current one's, that are drawn from their
/// outlines drawn ahead at the ems of the size presets, so that a screen need not draw them on its
/// first frame.
void DrawLabelsAhead(std::string_view language = {});

/// Tells the label on the parent object that the text has a new size.
class TextFieldListener : public Component {
protected:
    void OnRectResized() override;
};

}  // namespace vorl
