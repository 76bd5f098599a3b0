#pragma once

#include "engine/scene/scene_object.h"

namespace vorl {

/// A layout aid: holds a rectangle at a position and a size. Nothing includes it.
class TestArchor : public Component {
public:
    Handle<SceneObject> rec;
    float posX = 0;
    float posY = 0;
    float with = 0;
    float height = 0;

private:
    void OnFrame() override {
        if (rec) rec->rect().setAnchoredPosition({posX, posY}).setSizeDelta({with, height});
    }
};

}  // namespace vorl
