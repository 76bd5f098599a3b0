/*
 * Fits colliders and a scroll bar to the cells that a layout hands out. The two collider classes
 * turn a cell's size into a half size, on a chosen collider or else the object's own. The scroll
 * bar measures its track during layout and stores the result, which UpdatePosition reuses both
 * then and whenever the content moves.
 */
#include "framework/layout/cell_handlers.h"

#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "framework/core/custom_debug.h"
#include "framework/layout/gui_layouter.h"
#include "framework/layout/size_helper.h"
#include "framework/toolkit/base_sprite.h"
#include "framework/toolkit/ui_item.h"

namespace vorl {
namespace {

/// A track no longer than this has no direction.
constexpr float kShortestTrack = 1e-5f;

BoxCollider* ChosenOrOwn(BoxCollider* chosen, const SceneObject& object) {
    return chosen ? chosen : object.Find<BoxCollider>();
}

}  // namespace

void GUICellColliderSetter::RepositionForCell(const LayoutCellInfo& info) {
    BoxCollider* collider = ChosenOrOwn(settedCollider, object());
    if (!collider) return;
    // A set rePositionPlace replaces the cell as the source of the size. With a multiplier of 1, a
    // 100 by 40 slot gives a half size of 50 by 20.
    const Rect& slot = rePositionPlace ? rePositionPlace->receivedRect() : info.cellRect;
    collider->setHalfSize(slot.size() * sizeMultiplier / 2.0f);
    // Without a place the offset stays as it was.
    if (!rePositionPlace) return;
    const Vec2 distance = rePositionPlace->object().position() - object().position();
    collider->setOffset(distance * ScreenDimensions::Extent() / Device::current().screenSize);
}

void ColliderResizer::RepositionForCell(const LayoutCellInfo& info) {
    if (BoxCollider* collider = ChosenOrOwn(settedCollider, object())) {
        collider->setHalfSize(info.cellRect.size() * Vec2(xCoof, yCoof) / 2.0f);
    } else {
        CustomDebug::LogError("Collider not set !");
    }
}

void SimpleScrollBar::RepositionForCell(const LayoutCellInfo& /*info*/) {
    if (!beginTransform || !endTransform || !barSprite) return;
    const Vec2 track = endTransform->position() - beginTransform->position();
    const float length = glm::length(track);
    const float barSize = barSprite->GetBounds().size.x * barSprite->object().worldPose().scale.x;
    // The bar's centre can travel only the track less one bar size, so that its ends stay within
    // the track.
    scrollLength_ = length - barSize;
    // Avoids dividing by a length near zero; with a zero direction the bar simply rests at the
    // beginning.
    directionVector_ = length > kShortestTrack ? track / length : Vec2(0);
    barHalfSize_ = barSize / 2;
    UpdatePosition();
}

void SimpleScrollBar::OnEnable() {
    // Checked only on enabling: a scroll view assigned later is not listened to until the next
    // enabling.
    if (!scrollView) return;
    ListenWhileEnabled(scrollView->OnContentPositionChanged, [this] { UpdatePosition(); });
}

float SimpleScrollBar::Progress() const {
    // Also keeps the division below from meeting a zero length.
    if (!scrollView || scrollView->contentLength <= 0) return 0;
    const Vec2 content = scrollView->contentPosition();
    using Direction = vexaUIScrollView::ScrollDirection;
    float offset = 0;
    if (scrollView->scrollDirection == Direction::Vertical) offset = -content.y;
    if (scrollView->scrollDirection == Direction::Horizontal) offset = -content.x;
    // With a length of 200 and a vertical content.y of -50, the offset is 50 and progress 0.25.
    // Inversed, the same position gives -50 and clamps to 0, so that setting suits content that
    // moves the positive way.
    return Clamp01((isInversed ? -offset : offset) / scrollView->contentLength);
}

void SimpleScrollBar::UpdatePosition() {
    if (!beginTransform || !barSprite) return;
    // For a track of 10 and a bar of 2 the centre runs from 1 to 9: half a bar plus progress times
    // 8. These lengths come from the last RepositionForCell, so a changed track counts only after
    // the next layout.
    const float travelled = barHalfSize_ + Progress() * scrollLength_;
    barSprite->object().setPosition(beginTransform->position() + travelled * directionVector_);
}

}  // namespace vorl
