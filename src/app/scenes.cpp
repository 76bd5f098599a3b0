#include "app/scenes.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace vorl {

std::vector<Template> GameScenes() {
    return {{"Splash", [](SceneObject& root) { root.AddChild("Camera").Add<Camera>(); }}};
}

}  // namespace vorl
