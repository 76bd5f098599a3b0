#pragma once

#include <string>

#include <fmt/format.h>

#include "framework/toolkit/sprite.h"
#include "framework/toolkit/text_mesh.h"
#include "support/asset_fixture.h"

namespace vorl {

/// A camera that shows a unit as a pixel, and the files of a sprite collection and of a font.
///
/// The collection "art/kit" has three sprites of 20 by 20: "quarters" (red and green over blue and
/// yellow), "white", and "frame" (grey, in a cyan border of 5). The font "art/blocks" has lines of
/// 20, and draws every character as a white block of 8 by 16 that advances by 10.
class ToolkitTest : public AssetTest {
protected:
    static constexpr int kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kYellow = 0xffff00;
    static constexpr int kCyan = 0x00ffff, kGrey = 0x808080, kPlain = 0xffffff, kNothing = 0;

    ToolkitTest() {
        SceneObject::Create("Camera").Add<Camera>().orthographicSize =
            Device::current().screenSize.y / 2;
        PutAtlas("art/atlas.png");
        PutCollection("art/kit", R"("materials": [{"texture": "art/atlas"}])");
        PutFile("art/blocks.json", R"({
            "type": "vexaFontData", "lineHeight": 20, "material": {"texture": "art/atlas"},
            "useDictionary": true, "charDictKeys": [0, 32],
            "charDictValues": [{"p0": {"y": 16}, "p1": {"x": 8}, "advance": 10,
                                "uv0": {"x": 0.4, "y": 0.9}, "uv1": {"x": 0.6, "y": 0.1}},
                               {"advance": 10}],
            "kerning": [{"c0": 65, "c1": 86, "amount": -3}]})");
    }

    void PutTexture(const std::string& path, const Texture& texture) {
        const Bytes png = texture.EncodePng();
        PutFile(path, std::string(png.begin(), png.end()));
    }

    void PutAtlas(const std::string& path) {
        Texture atlas(60, 20);
        for (int i = 0; i < 60 * 20; ++i) {
            const int x = i % 60;
            const int y = i / 60;
            const int quarter = y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kYellow);
            const int frame = x >= 45 && x < 55 && y >= 5 && y < 15 ? kGrey : kCyan;
            atlas.EditPixels()[i] = ToColor32(Color::FromHex(x < 20   ? quarter
                                                             : x < 40 ? kPlain
                                                                      : frame));
        }
        PutTexture(path, atlas);
    }

    /// The three sprites, with the given members for their materials and atlases.
    void PutCollection(const std::string& path, const std::string& members) {
        const auto sprite = [](const char* name, double left) {
            return fmt::format(R"({{"name": "{0}", "indices": [0, 3, 1, 2, 3, 0],
                "positions": [{{"x": -10, "y": -10}}, {{"x": 10, "y": -10}},
                              {{"x": -10, "y": 10}}, {{"x": 10, "y": 10}}],
                "uvs": [{{"x": {1}}}, {{"x": {2}}}, {{"x": {1}, "y": 1}}, {{"x": {2}, "y": 1}}]}})",
                               name, left / 3, (left + 1) / 3);
        };
        PutFile(
            path + ".json",
            fmt::format(R"({{"type": "vexaSpriteCollectionData", "spriteCollectionName": "kit",
                                "spriteDefinitions": [{}, {}, {}], {}}})",
                        sprite("quarters", 0), sprite("white", 1), sprite("frame", 2), members));
    }

    static vexaSpriteCollectionData* Kit() { return vexaSpriteCollectionData::Load("art/kit"); }

    static SceneObject& Place(Vec2 position, float depth = 0) {
        SceneObject& object = SceneObject::Create("Thing");
        object.setLocalPosition(position);
        object.localDepth = depth;
        return object;
    }

    template <class T = vexaSprite>
    static T& AddSprite(SceneObject& object, std::string_view name) {
        T& sprite = object.Add<T>();
        EXPECT_TRUE(sprite.SetSprite(Kit(), name));
        return sprite;
    }

    template <class T = vexaTextMesh>
    static T& AddText(SceneObject& object, vexaTextMeshData data) {
        if (!data.font) data.font = vexaFontData::Load("art/blocks");
        return object.Add<T>(std::move(data));
    }

    bool Logged(std::string_view part) const {
        return std::ranges::any_of(
            log, [part](const std::string& line) { return line.find(part) != line.npos; });
    }
};

}  // namespace vorl
