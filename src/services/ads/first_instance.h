#pragma once

#include "engine/core/per_game.h"
#include "engine/scene/scene_object.h"

namespace vorl {

/// For a wake hook. The first `T` becomes `PerGame<Handle<T>>()` and outlasts its scene; a later
/// one destroys its own object.
template <class T>
void KeepFirstInstance(T& component) {
    auto& instance = PerGame<Handle<T>>();
    if (instance) {
        component.setEnabled(false);
        component.object().Destroy();
        return;
    }
    instance = component;
    component.object().KeepAcrossScenes();
}

}  // namespace vorl
