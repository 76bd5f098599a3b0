#pragma once

#include <limits>
#include <vector>

#include "engine/scene/component.h"

namespace vorl {

class TextFieldNew;

/// Labels that stand together, as a card's pair of captions, a row of cards' titles or a row of
/// tabs, read at one size: the largest at which each of those on show fits its own `maxWidth`.
/// It sits on an object that they all lie under.
class TextSizeGroup : public Component {
public:
    static constexpr float kHidden = std::numeric_limits<float>::infinity();

    /// The label takes the group's size from now on, until it is destroyed.
    void Join(TextFieldNew& label);
    /// Takes the scale that `label` fits at, or `kHidden`, and gives the labels on show the one
    /// that they share: all of them where that has changed, else `label` alone. Each label's owner
    /// hears that it resized. The time taken does not grow with the group but where the size that
    /// they share does.
    void Fit(TextFieldNew& label, float fitScale);

private:
    void ResizeAll();

    std::vector<Handle<TextFieldNew>> members_;
    /// The smallest of the members' fitting scales, and how many members fit at it.
    float scale_ = kHidden;
    int atScale_ = 0;
    bool resizing_ = false;
    bool resizeAgain_ = false;
};

}  // namespace vorl
