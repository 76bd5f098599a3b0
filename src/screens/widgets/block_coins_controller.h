#pragma once

#include <functional>

#include "framework/widgets/widgets.h"

namespace vorl {

/// Shows the coin balance on its second child, and keeps its width fitted to the number.
class BlockCoinsController : public Component {
public:
    bool alignComponentsAroundLabel = true;

    void UpdateCoins();
    void TextFieldDidResized(TextFieldNew& label);

protected:
    void OnEnable() override;
    void OnFirstFrame() override { UpdateCoins(); }
};

/// Marks the hub's level display, which the hub itself fills in.
class BlockLevelController : public Component {};

/// A block named "BlockCoins" whose point `anchor` lies at `position` from the same point of the
/// parent. With a handler it has a plus button, named "BtnMoreCoins".
BlockCoinsController& AddCoinsBlock(SceneObject& parent, Vec2 position, Vec2 anchor,
                                    std::function<void()> onMoreCoins = {});

}  // namespace vorl
