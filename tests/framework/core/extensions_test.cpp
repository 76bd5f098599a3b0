/*
 * Covers the helpers around scene objects, materials, collections, the debug overlay and nested
 * templates. The object tests build small hierarchies and check search order, activity and
 * drawing, while the collection tests pin down results for empty, out-of-range and destroyed
 * elements. Frames are run where an effect is deferred, as with destruction and the overlay.
 */
#include "framework/core/collection_extensions.h"
#include "framework/core/custom_gui.h"
#include "framework/core/editor_markers.h"
#include "framework/core/scene_object_extension.h"
#include "framework/core/value_extensions.h"
#include "support/asset_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using ExtensionsTest = AssetTest;
using Ints = std::vector<int>;

struct Mark : Component {};

TEST_F(ExtensionsTest, SearchesGoDepthFirstAndSkipInactiveAncestors) {
    SceneObject& root = SceneObject::Create("A");
    SceneObject& branch = root.AddChild("B");
    SceneObject& twig = branch.AddChild("C");
    Mark* deep = &twig.Add<Mark>();
    Mark* shallow = &root.AddChild("D").Add<Mark>();
    // D is nearer to the root, but the search finishes the branch through B and C first.
    EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<Mark>(&root), deep);

    Mark* top = &root.Add<Mark>();
    std::vector<Mark*> all;
    SceneObjectExtension::FindComponentsInChildren(&root, all);
    EXPECT_THAT(all, ElementsAre(top, deep, shallow));

    // B now has a Mark but is inactive. The first search starts at C itself and finds its own
    // Mark; the second starts above C, passes over B and reaches A.
    branch.Add<Mark>();
    branch.setActive(false);
    EXPECT_EQ(SceneObjectExtension::FindComponentInParent<Mark>(&twig), deep);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Mark>(&twig), top);
    EXPECT_EQ(TransformExtension::FullTransformName(twig), "/A/B/C");
}

TEST_F(ExtensionsTest, RenderDrawsAHierarchyElsewhereForOneFrameWithTheReplacementShader) {
    MeshRenderer& quad = AddQuad();
    quad.sharedMaterial()->SetColor(Material::kColor, {1, 0, 0});
    Camera::main()->background = {0, 0, 1};
    SceneObject& root = SceneObject::Create("Root");
    root.setPosition({50, 0});
    quad.object().PlaceUnder(&root, {.position = {0, 0.5f}});

    SceneObjectExtension::replaceShader() = Shader{"Glow", BlendMode::Additive};
    const auto drawnAt = [&](Vec2 point) {
        // Render draws for a single frame, so it is called from inside the frame that DrawnAt
        // runs. The later plain DrawnAt sees only the background.
        quad.CallAfter(0, [&] { SceneObjectExtension::Render(&root, {0, 0}, 90, {1, 0.2f}); });
        return DrawnAt(point);
    };
    // Additive red over blue gives 0xff00ff. The points fit a unit quad centred at (0, 0.5) and
    // turned after scaling, covering x from -0.1 to 0.1 and y from 0 to 1. Without the turn, (0,
    // 0.9) would miss and (0.3, 0.5) would hit.
    EXPECT_EQ(drawnAt({0, 0.9f}), 0xff00ff);
    EXPECT_EQ(drawnAt({0.3f, 0.5f}), 0x0000ff);
    EXPECT_EQ(DrawnAt({0, 0.9f}), 0x0000ff);
    EXPECT_EQ(quad.sharedMaterial()->shader, Shader());
}

TEST_F(ExtensionsTest, ALightmapGoesOnlyIntoASlotThatTheMaterialHas) {
    const Texture light(1, 1);
    Material material;
    MaterialExtension::SetLightmapTexture(material, &light);
    EXPECT_FALSE(MaterialExtension::IsAOMaterial(material));

    // Setting even a null texture creates the slot, which is what the setter looks for.
    material.SetTexture("_AO", nullptr);
    MaterialExtension::SetLightmapTexture(material, &light);
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(material), &light);
    // With both slots present "_Lightmap" takes precedence, so its null is returned and not the
    // texture in "_AO".
    material.SetTexture("_Lightmap", nullptr);
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(material), nullptr);
}

TEST_F(ExtensionsTest, CollectionsKeepTheirOrderAndRefuseBadIndices) {
    EXPECT_EQ(ArrayExtention::Diff(Ints{3, 1, 2}, Ints{5, 2, 4}), (Ints{3, 1, 5, 4}));
    EXPECT_EQ(ArrayExtention::EnsureLength(Ints{1, 2, 3}, 2, true), (Ints{1, 2, 3}));
    // Without the flag, a wrong length gives a new zeroed array, not a shortened copy.
    EXPECT_EQ(ArrayExtention::EnsureLength(Ints{1, 2, 3}, 2, false), (Ints{0, 0}));
    EXPECT_EQ(ArrayExtention::RandomObject(Ints{}), 0);

    Ints list{1, 2};
    // -1 and 2 are out of range and ignored; 0 removes the 1, leaving only the 2 to dequeue.
    for (const int index : {-1, 2, 0}) ArrayHelper::DeleteArrayElement(list, index);
    EXPECT_EQ(ListQueueExtension::Dequeue(list), 2);
    EXPECT_THROW(ListQueueExtension::Peek(list), std::out_of_range);
}

TEST_F(ExtensionsTest, ADestroyedObjectIsInNoArrayAndMatchesAnything) {
    const std::vector<Handle<SceneObject>> gone{SceneObject::Create("Gone")};
    const std::vector<Handle<SceneObject>> kept{SceneObject::Create("Kept")};
    EXPECT_FALSE(ArrayExtention::ArrayEqual(gone, kept));
    gone[0]->Destroy();
    RunFrames();
    EXPECT_FALSE(ArrayExtention::ArrayContains(gone, gone[0]));
    // The comparison is one-sided: a destroyed object matches anything on the left but not on the
    // right.
    EXPECT_TRUE(ArrayExtention::ArrayEqual(gone, kept));
    EXPECT_FALSE(ArrayExtention::ArrayEqual(kept, gone));
}

TEST_F(ExtensionsTest, TheDebugOverlayStaysHiddenWhileDebuggingIsOff) {
    CustomGUI::switches().needShowDebugGUI = true;
    bool drawn = false;
    CustomGUI::Instance()->Listen(CustomGUI::OnDebugGUI, [&] { drawn = true; });
    RunFrames(2);
    // Compares with the constant, so the test holds whether debugging is compiled in or not.
    EXPECT_EQ(drawn, CustomDebug::Enable);
}

TEST_F(ExtensionsTest, EachResetGivesANestedTemplateAFreshIdentifier) {
    auto& nested = SceneObject::Create("Nested").Add<NestedTemplate>();
    nested.Reset();
    const std::string first = nested.templateGuid;
    nested.Reset();
    EXPECT_TRUE(Guid::Parse(first));
    EXPECT_NE(nested.templateGuid, first);
}

}  // namespace
}  // namespace vorl
