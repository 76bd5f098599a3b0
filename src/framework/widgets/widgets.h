#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "framework/text/text_field_new.h"
#include "framework/widgets/theme.h"

// The pieces that screen templates are built from. Each adds a child to `parent`. Positions are
// canvas units from the anchor, which is the parent's centre unless said otherwise; the canvas is
// at least 160 wide and, under a banner, 225 high.

namespace vorl {

class ScrollView;

/// An invisible rectangle, to group things or move them together.
SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 position = {0, 0},
                    Vec2 size = {0, 0}, Vec2 anchor = anchor::kCenter);
/// An invisible rectangle that covers its parent.
SceneObject& AddLayer(SceneObject& parent, std::string name);

/// A sprite at its own size, with its own pivot on `position`. One with several frames shows the
/// first.
Image& AddImage(SceneObject& parent, std::string name, std::string_view sprite,
                Vec2 position = {0, 0}, Color color = kWhite);
/// A sprite whose frames play in a loop.
Image& AddAnimation(SceneObject& parent, std::string name, std::string_view sprite,
                    Vec2 position = {0, 0}, Color color = kWhite, float framesPerSecond = 10);
/// A sprite, usually one with a border such as "ui/frame", drawn to a size.
Image& AddPanel(SceneObject& parent, std::string name, std::string_view sprite, Vec2 position,
                Vec2 size, Color color);
/// Flat colour over the whole screen, whatever the canvas has given up for a banner. It catches
/// touches.
Image& AddVeil(SceneObject& parent, std::string name, Color color);

/// A track with a fill, which is what it returns: set its `fillAmount`.
Image& AddBar(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Color color);

/// A clipped view, stretched over `parent`, with an empty content at its left or top edge. Give the
/// content its length along the axis with `setSizeDelta`.
ScrollView& AddScrollView(SceneObject& parent, std::string name, bool horizontal = false);

struct LabelOptions {
    /// A localisation key, or else a literal `text`.
    std::string key;
    std::string text;
    /// The label's left edge, centre or right edge, by its alignment.
    Vec2 position{0};
    TextFontSize size = TextFontSize::Small;
    Color color = theme::kText;
    TextAligment align = TextAligment::Center;
    /// A wider text shrinks to this.
    float maxWidth = 0;
    /// Breaks lines at `maxWidth` before it shrinks anything.
    bool wrap = false;
    /// Breaks lines at `maxWidth` where it takes no more than this many, else shrinks on one.
    int lines = 1;
    Vec2 anchor = anchor::kCenter;
};

TextFieldNew& AddLabel(SceneObject& parent, std::string name, const LabelOptions& options);

/// A small red disc whose first child is its label, which it returns.
TextFieldNew& AddBadge(SceneObject& parent, std::string name, Vec2 position,
                       const std::string& text = "!");

}  // namespace vorl
