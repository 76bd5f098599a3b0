/*
 * Builds the small scene pieces that screens are put together from. Nearly everything rests on
 * `AddBox`, which places a child of a given size, or `AddLayer`, which stretches one over its
 * parent; the other functions add images, text or scrolling on top. The returned reference is the
 * part a caller goes on to adjust, which for bars and badges lies on a child of the named object.
 */
#include "framework/widgets/widgets.h"

#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame_animator.h"
#include "engine/ui/scroll_view.h"

namespace vorl {
namespace {

/// Larger than any screen, from anywhere on it.
constexpr Vec2 kVeilSize{800, 1200};
constexpr Vec2 kBadgeSize{12, 12};
/// Wrapped lines need room for their accents.
constexpr float kParagraphLineSpacing = 2;

}  // namespace

SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.rect().setAnchor(anchor).setAnchoredPosition(position).setSizeDelta(size);
    return box;
}

SceneObject& AddLayer(SceneObject& parent, std::string name) {
    SceneObject& layer = parent.AddChild(std::move(name));
    layer.rect().Stretch();
    return layer;
}

Image& AddImage(SceneObject& parent, std::string name, std::string_view sprite, Vec2 position,
                Color color) {
    // The sprite is read at once for its size and pivot, so the name has to be one that can be
    // found.
    const Sprite* shown = Resources::GetSprite(sprite);
    SceneObject& box = AddBox(parent, std::move(name), position, shown->size);
    box.rect().setPivot(shown->pivot);
    return box.Add<Image>(shown, color);
}

Image& AddAnimation(SceneObject& parent, std::string name, std::string_view sprite, Vec2 position,
                    Color color, float framesPerSecond) {
    Image& image = AddImage(parent, std::move(name), sprite, position, color);
    // The animator shares the object of the image, so hiding or moving that object covers both.
    image.object().Add<FrameAnimator>(
        FrameAnimator::Clip{Resources::GetFrames(sprite), framesPerSecond});
    return image;
}

Image& AddPanel(SceneObject& parent, std::string name, std::string_view sprite, Vec2 position,
                Vec2 size, Color color) {
    return AddBox(parent, std::move(name), position, size)
        .Add<Image>(Resources::GetSprite(sprite), color);
}

Image& AddVeil(SceneObject& parent, std::string name, Color color) {
    // It is centred on its parent and reaches 400 units to either side and 600 up and down.
    auto& veil = AddBox(parent, std::move(name), {0, 0}, kVeilSize).Add<Image>(nullptr, color);
    veil.touchTarget = true;
    return veil;
}

Image& AddBar(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    const Image& track =
        AddPanel(parent, std::move(name), "ui/bar", position, size, theme::kDarkStone);
    // The fill reuses the track's sprite, so both have the same outline. To move or hide the whole
    // bar, use the parent of the returned image's object.
    return AddLayer(track.object(), "Fill").Add<Image>(track.sprite, color);
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, bool horizontal) {
    SceneObject& view = AddLayer(parent, std::move(name));
    view.Add<ClipRect>();
    // A clear image gives the view a surface for touches where the content has nothing to hit.
    view.Add<Image>(nullptr, kClear).touchTarget = true;

    SceneObject& content = view.AddChild("Content");
    if (horizontal) {
        // The anchors span the view's left edge, so the content takes its height from the view.
        // The left pivot keeps its start in place as its length grows.
        content.rect().setAnchors(anchor::kBottomLeft, anchor::kTopLeft).setPivot(anchor::kLeft);
    } else {
        content.rect().setAnchors(anchor::kTopLeft, anchor::kTopRight).setPivot(anchor::kTop);
    }

    auto& scroll = view.Add<ScrollView>();
    scroll.content = content;
    scroll.axis = horizontal ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical;
    return scroll;
}

TextFieldNew& AddLabel(SceneObject& parent, std::string name, const LabelOptions& options) {
    // `options` is held by reference, so this recipe is good for this call only and must not be
    // kept.
    const auto build = [&options](SceneObject& root) {
        root.rect().setAnchor(options.anchor).setAnchoredPosition(options.position);
        // Relies on left, centre and right being numbered 0, 1 and 2, which gives pivots of 0, 0.5
        // and 1.
        root.rect().setPivot({static_cast<float>(options.align) / 2, 0.5f});
        auto& label = root.Add<TextFieldNew>();

        SceneObject& child = AddBox(root, "Text");
        child.Add<TextFieldListener>();
        label.textComponent = child.Add<Text>();
        label.fontSize = options.size;
        label.aligment = options.align;
        label.maxWidth = options.maxWidth;
        label.maxLines = options.lines;
        label.lineSpacing = kParagraphLineSpacing;
        // Lines break one unit short of the limit, at 99 for a `maxWidth` of 100. Wrapping
        // therefore needs a `maxWidth` above 1, and the text component must already be set.
        if (options.wrap) label.textComponent->setWrapWidth(options.maxWidth - 1);
        label.setColor(options.color);
        label.setText(options.text);
        // Both setters run for every label, so an empty key has to leave the literal text
        // standing; badges pass text alone.
        label.setTextKey(options.key);
    };
    return Instantiate({std::move(name), build}, &parent).Get<TextFieldNew>();
}

TextFieldNew& AddBadge(SceneObject& parent, std::string name, Vec2 position,
                       const std::string& text) {
    const Image& disc =
        AddPanel(parent, std::move(name), "ui/badge", position, kBadgeSize, theme::kRed);
    // The disc is 12 wide, so a long count shrinks to 11.
    return AddLabel(disc.object(), "Count", {.text = text, .maxWidth = kBadgeSize.x - 1});
}

}  // namespace vorl
