/*
 * Keeps a group of labels at the smallest scale that any visible member needs. Each label reports
 * its own fitting scale through Fit, which holds a running minimum and the number of labels at it,
 * so the members are scanned again only when the last label at the minimum leaves it. ResizeAll
 * then hands a changed minimum to the visible members.
 */
#include "framework/text/text_size_group.h"

#include <algorithm>
#include <utility>

#include "framework/text/text_field_new.h"

namespace vorl {

void TextSizeGroup::Join(TextFieldNew& label) {
    label.sizeGroup_ = *this;
    members_.emplace_back(label);
    label.textComponent->LayOutNow();
    label.UpdateSize();
}

void TextSizeGroup::Fit(TextFieldNew& label, float fitScale) {
    const float before = std::exchange(label.groupScale_, fitScale);
    if (fitScale < scale_) {
        scale_ = fitScale;
        atScale_ = 1;
        return ResizeAll();
    }
    if (before == scale_ && fitScale != scale_ && --atScale_ == 0) {
        // The last at the smallest has grown or gone: the next smallest is the size.
        std::erase_if(members_, [](const Handle<TextFieldNew>& member) { return !member; });
        // With fits of 1.2, 1.0 and 1.0 the scan ends at scale_ 1.0 and atScale_ 2.
        scale_ = kHidden;
        for (const Handle<TextFieldNew>& member : members_) {
            if (member->groupScale_ < scale_) {
                scale_ = member->groupScale_;
                atScale_ = 0;
            }
            atScale_ += member->groupScale_ == scale_ ? 1 : 0;
        }
        return ResizeAll();
    }
    if (fitScale == scale_ && before != scale_) ++atScale_;
    if (fitScale != kHidden && !resizing_) label.Resize(scale_);
}

void TextSizeGroup::ResizeAll() {
    // An owner's callback may show another member, or change what one fits.
    if (std::exchange(resizing_, true)) {
        resizeAgain_ = true;
        return;
    }
    do {
        resizeAgain_ = false;
        // By index, since a callback may Join a label and so reallocate members_.
        for (std::size_t i = 0; i < members_.size(); ++i) {
            TextFieldNew* member = members_[i];
            if (member && member->groupScale_ != kHidden) member->Resize(scale_);
        }
    } while (resizeAgain_);
    resizing_ = false;
}

}  // namespace vorl
