#include "screens/widgets/tab_button.h"

#include "engine/resources/resources.h"
#include "framework/text/text_size_group.h"

namespace vorl {
namespace {

constexpr float kIconY = 4.5f;
constexpr float kCaptionY = -6.5f;
/// That of the narrowest canvas, which the bar may not fill.
constexpr float kBarWidth = 160;
/// Between a tab's edges and its caption's widest.
constexpr float kCaptionMargin = 6;

/// Gives the caption the tab's width, which follows the bar's.
class CaptionRoom : public Component {
public:
    Handle<TextFieldNew> caption;

    void Fit() const {
        const float width = object().rect().width();
        // Before the bar is laid out, the caption keeps the room of the narrowest canvas's.
        if (!caption || width <= kCaptionMargin) return;
        caption->maxWidth = width - kCaptionMargin;
        caption->UpdateSize();
    }

protected:
    // The bar may have been resized while the tab was hidden, which it does not hear of.
    void OnEnable() override { Fit(); }
    void OnRectResized() override { Fit(); }
};

}  // namespace

PushButton& AddTabButton(SceneObject& bar, std::string name, const TabOptions& options) {
    auto& tab = AddButton(bar, std::move(name), {.flat = true, .onClick = options.onClick});
    const float share = 1.0f / static_cast<float>(options.count);
    const float left = share * static_cast<float>(options.index);
    tab.object().rect().setAnchors({left, 0}, {left + share, 1}).setSizeDelta({-1, 0});

    auto& plate = AddLayer(*tab.content, "Plate").Add<Image>(Resources::GetSprite("ui/tab"));
    Image* icon =
        options.icon.empty() ? nullptr : &AddImage(*tab.content, "Icon", options.icon, {0, kIconY});
    auto& caption = AddLabel(*tab.content, "Caption",
                             {.key = options.key,
                              .position = {0, icon ? kCaptionY : -0.5f},
                              .size = TextFontSize::SuperSmall,
                              .maxWidth = kBarWidth * share - 1 - kCaptionMargin});
    // A row of tabs reads at one size.
    auto* captions = bar.Find<TextSizeGroup>();
    (captions ? *captions : bar.Add<TextSizeGroup>()).Join(caption);
    auto& room = tab.object().Add<CaptionRoom>();
    room.caption = caption;
    room.Fit();
    const auto updateLook = [&tab, &plate, &caption, icon] {
        const bool selected = !tab.interactable() || tab.pressed();
        plate.color = selected ? theme::kEmber : theme::kDarkStone;
        caption.setColor(selected ? theme::kText : theme::kStone);
        if (icon) icon->color = selected ? theme::kGold : theme::kStone;
    };
    tab.Listen(tab.lookChanged, updateLook);
    updateLook();
    return tab;
}

}  // namespace vorl
