#pragma once

#include <vector>

#include "framework/animation/animator2d.h"
#include "framework/widgets/widgets.h"

namespace vorl {

/// How the hub's parts slide on and off the screen. Of the two play pages only the one that shows
/// moves.
struct HubSlides {
    /// Elements that rest at x = 0, by the side they come from.
    struct Sides {
        std::vector<Handle<SceneObject>> left;
        std::vector<Handle<SceneObject>> right;
    };

    Handle<SceneObject> blockTopTransform, blockOffersTransform, blockBottomTransform;
    Sides story, arcade;
    /// Covers the story page.
    Handle<Image> storyFadeColor;
    Handle<SceneObject> blockTopArcadeTransform, gatesTransform;

    /// Puts everything off screen.
    void Park(bool arcadePage) const;
    Routine ShowContent(bool arcadePage) const;
    Routine HideContent(bool arcadePage, bool keepGates) const;

private:
    struct Stop;

    void MoveTo(const Stop& stop, bool arcadePage, float seconds, Easing easing) const;
};

}  // namespace vorl
