#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/resources/files.h"
#include "support/engine_fixture.h"

namespace vorl {

/// A game whose assets folder starts empty, for a test to fill.
class AssetTest : public EngineTest {
protected:
    AssetTest() { Device::current().assetsDir = assets; }

    /// Both take a path below the assets folder, and return the file's full path.
    std::string PutFile(const std::string& path, std::string_view content) {
        const std::filesystem::path file = assets / path;
        std::filesystem::create_directories(file.parent_path());
        WriteBytes(file, Bytes(content.begin(), content.end()));
        return file;
    }
    /// One row of pixels.
    std::string PutPicture(const std::string& path, const std::vector<Pixel>& row) {
        const Bytes png = Texture(static_cast<int>(row.size()), 1, row).EncodePng();
        return PutFile(path, std::string(png.begin(), png.end()));
    }

    /// A square of one unit around the origin, with a material of its own, and a camera to see it.
    static MeshRenderer& AddQuad(const Texture* texture = nullptr) {
        if (!Camera::main()) SceneObject::Create("Camera").Add<Camera>();
        SceneObject& object = SceneObject::Create("Quad");
        object.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(Mesh{
            .vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
            .uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
            .subMeshes = {{0, 1, 2, 0, 2, 3}}});
        auto& renderer = object.Add<MeshRenderer>();
        renderer.setSharedMaterial(std::make_shared<Material>());
        renderer.sharedMaterial()->setMainTexture(texture);
        return renderer;
    }

    /// Runs a frame, and returns its colour at a point of the world as 0xrrggbb.
    int DrawnAt(Vec2 point) {
        RunFrames();
        const auto picture = Screenshot(engine->drawList());
        const glm::ivec2 at = Camera::main()->WorldToScreen(point);
        const Pixel pixel = picture->pixel(at.x, picture->height() - 1 - at.y);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    const std::filesystem::path assets = UseDataDir() / "assets";
};

}  // namespace vorl
