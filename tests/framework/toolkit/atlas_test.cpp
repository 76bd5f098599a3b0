/*
 * Renders squares, particles, sprites and shapes, and reads back pixels, draw calls and object
 * lifetimes. The first half follows an atlas from its link file through loading, sharing between
 * renders and release, where freeing waits for a frame to pass. The second half joins objects into
 * batches and requires the same picture from fewer draw calls. Both halves change settings on a
 * shared instance, and components pick up their fields when their object is instantiated.
 */
#include "engine/render/particle_system.h"
#include "framework/toolkit/atlas/batching.h"
#include "framework/toolkit/atlas/texture_collection.h"
#include "framework/toolkit/atlas/texture_render.h"
#include "framework/toolkit/meshes/quads.h"
#include "framework/toolkit/meshes/tor_mesh.h"
#include "framework/toolkit/ui_mask.h"
#include "support/toolkit_fixture.h"

namespace vorl {
namespace {

// Writes two collections, "packed" and "streamed", which differ in how their link names the atlas
// and otherwise hold the same two textures. A link file is named "tm", then the collection, then a
// platform postfix if there is one.
class AtlasTest : public ToolkitTest {
protected:
    AtlasTest() {
        PutAtlas("tmAtlases/atlas.png");
        PutLink("tmResources/tmpacked.json", R"("assetPath": "art/atlas")");
        PutLink("tmResources/tmstreamed.json",
                R"("assetPath": "atlas.png", "useStreamingAssets": true)");
        // A square of 18 units around the origin, cut into two triangles along the diagonal from
        // corner 0 to corner 2. Coordinates left out of the uv list are zero.
        PutFile("square.json",
                R"({"type": "Mesh", "isReadable": false, "subMeshes": [[0, 1, 2, 0, 2, 3]],
            "vertices": [{"x": -9, "y": -9}, {"x": 9, "y": -9}, {"x": 9, "y": 9}, {"x": -9, "y": 9}],
            "uv": [{}, {"x": 1}, {"x": 1, "y": 1}, {"y": 1}]})");
        // A copy, so that marking it readable does not touch the mesh that LoadMesh handed out.
        // The test of unreadable meshes needs that one as it is in the file.
        square = std::make_shared<Mesh>(*tmBatchRender::LoadMesh("square"));
        square->isReadable = true;
    }

    void PutLink(const std::string& path, const std::string& members) {
        // "quarters" takes the left third of the atlas and "frame" the right third, from 0.6667 to
        // 1, so a wrong rectangle shows up as a wrong colour.
        PutFile(path, R"({"collection": {"textureDefenitions": [
            {"textureGuid": "quarters", "uv": {"width": 0.3333, "height": 1}},
            {"textureGuid": "frame", "uv": {"x": 0.6667, "width": 0.3333, "height": 1}}], )" +
                          members + "}}");
    }

    template <class T = tmTextureRender>
    T& AddRender(const std::string& collection, std::shared_ptr<Mesh> baked = nullptr) {
        // The fields are set inside the build function, so the render already has its mesh,
        // material and texture when it wakes. Setting them after Instantiate would test a change
        // and not a start.
        const auto build = [&](SceneObject& root) {
            root.Add<MeshFilter>().sharedMesh = baked;
            root.Add<MeshRenderer>();
            T& render = root.Add<T>();
            render.mesh = square;
            render.material = material;
            render.mainTexCollectionGUID = collection;
            render.mainTextureID = "quarters";
        };
        return Instantiate({"Render", build}).template Get<T>();
    }

    // AddRender gives the same mesh and material to all its renders, so tests can tell by
    // comparing pointers whether the derived ones are shared too.
    std::shared_ptr<Mesh> square;
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

TEST_F(AtlasTest, AnAtlasIsFreedAfterItsLastReleaseAndComesBack) {
    // Both ways of loading run against both kinds of link. The objects of earlier rounds are
    // inactive or destroyed by the end of their round, so they do not draw into the next one.
    for (const bool immediate : {true, false}) {
        for (const char* name : {"packed", "streamed"}) {
            SCOPED_TRACE(testing::Message() << name << immediate);
            tmSettings::Instance()->isImmediateTextureLoadEnabled = immediate;
            auto& first = AddRender(name);
            auto& second = AddRender(name);
            // Three frames leave time for a load that is not immediate.
            RunFrames(3);
            EXPECT_EQ(DrawnAt({5, 5}), kGreen);
            EXPECT_EQ(first.sharedMaterial(), second.sharedMaterial());
            EXPECT_EQ(first.renderSharedMesh(), second.renderSharedMesh());
            // A handle turns false once its texture is destroyed, so it can be asked after the
            // release, where a plain pointer would dangle.
            const Handle<Texture> atlas = first.mainTexCollection()->atlas().get();
            // Adding a user that is already counted leaves the count at 2.
            EXPECT_EQ((first.mainTexCollection() + first)->retainCount(), 2);

            first.object().setActive(false);
            RunFrames();
            // The last user goes and another comes back before a frame has run. The count touches
            // zero in between, so an atlas freed at the moment of release would be lost here.
            second.object().setActive(false);
            first.object().setActive(true);
            RunFrames();
            EXPECT_TRUE(atlas) << "a retain in the same frame keeps it";
            first.object().setActive(false);
            RunFrames();
            EXPECT_FALSE(atlas);

            // The texture is changed while the object is inactive, and the new one must show once
            // the atlas has been loaded again.
            second.SetMainTextureID("frame");
            second.object().setActive(true);
            RunFrames(3);
            EXPECT_EQ(DrawnAt({0, 0}), kGrey);
            const Handle<Texture> again = second.mainTexCollection()->atlas().get();
            // Destroying the object has to release the atlas just as switching it off does.
            second.object().Destroy();
            RunFrames(2);
            EXPECT_FALSE(again);
        }
    }
}

TEST_F(AtlasTest, AReleaseCallsOffALoadAndTheSettingsCanKeepAnAtlas) {
    tmSettings::Instance()->isImmediateTextureLoadEnabled = false;
    auto& render = AddRender("packed");
    EXPECT_EQ(tmTextureCollectionPlatform::collectionWaitingForLoadCount(), 1);
    // The render is disabled before any frame has run, so the load is still waiting. It must leave
    // the queue, or an atlas would arrive that nobody has retained.
    render.setEnabled(false);
    RunFrames(4);
    EXPECT_FALSE(render.mainTexCollection()->atlas());
    EXPECT_EQ(tmTextureCollectionPlatform::collectionWaitingForLoadCount(), 0);
    EXPECT_EQ(DrawnAt({0, 0}), kNothing);

    // With unloading switched off, the atlas outlives its last user.
    tmSettings::Instance()->isAtlasesUnloadEnabled = false;
    render.setEnabled(true);
    RunFrames(4);
    render.setEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(render.mainTexCollection()->atlas());
}

TEST_F(AtlasTest, ClearingFreesAPreloadedAtlasButNotOneInUse) {
    tmManager& manager = *tmManager::Instance();
    tmSettings::Instance()->isAtlasesPreloadEnabled = true;
    // The name without a collection is passed over without an error.
    manager.PreloadAtlases(std::vector<std::string>{"streamed", "unknown"});
    const Handle<Texture> preloaded =
        manager.GetMainTexPlatformCollection("streamed")->atlas().get();
    AddRender("packed");
    RunFrames(2);
    // No render has retained the preloaded atlas, yet frames passing do not free it, as nothing
    // was ever released. Clear then drops it and spares the atlas that a render still uses.
    EXPECT_TRUE(preloaded);
    manager.Clear();
    EXPECT_EQ(DrawnAt({5, 5}), kGreen);
    EXPECT_FALSE(preloaded);
}

TEST_F(AtlasTest, ALightmapGetsItsAtlasAndTheSecondCoordinates) {
    // Gives the material an empty lightmap slot before the render is built; the atlas of the
    // lightmap collection ends up in it.
    material->SetTexture("_Lightmap", nullptr);
    square->uv2 = square->uv;
    auto& render = AddRender("packed");
    render.setLightmapCollection(tmManager::Instance()->GetLightmapPlatformCollection("streamed"));
    render.SetLightmapTextureID("frame");
    RunFrames();
    ASSERT_TRUE(render.lightmapCollection()->atlas());
    EXPECT_EQ(render.sharedMaterial()->GetTexture("_Lightmap"),
              render.lightmapCollection()->atlas().get());
    // Corner 0 has the second coordinates (0, 0), which land on the lower left corner of "frame":
    // 0.6667 + 0 * 0.3333 = 0.6667.
    EXPECT_EQ(render.renderSharedMesh()->uv2[0], Vec2(0.6667f, 0));
}

TEST_F(AtlasTest, AMissingPlatformFallsBackAndAPathCannotLeaveTheAssets) {
    // The current platform has the postfix @4, while the list holds @2 alone. "coarse" has a link
    // for @2 and is found by falling back; "escape" has one for @4, but its path climbs out of the
    // assets and is refused with a log entry.
    PutFile("tmSettings.json",
            R"({"currentPlatform": {"postfix": "@4"}, "texturePlatforms": [{"postfix": "@2"}]})");
    PutLink("tmResources/tmcoarse@2.json", R"("assetPath": "art/atlas")");
    PutLink("tmResources/tmescape@4.json",
            R"("assetPath": "../../x.png", "useStreamingAssets": true)");
    EXPECT_TRUE(tmManager::Instance()->GetMainTexPlatformCollection("coarse"));
    EXPECT_FALSE(tmManager::Instance()->GetMainTexPlatformCollection("escape"));
    EXPECT_TRUE(Logged("does not lie in the assets folder"));
}

TEST_F(AtlasTest, ParticlesShowTheirPictureAndShareAMaterialByQueue) {
    auto& plain = AddRender<tmParticleSystemRender>("packed");
    auto& same = AddRender<tmParticleSystemRender>("packed");
    auto& queued = AddRender<tmParticleSystemRender>("packed");
    queued.useRenderQueue = true;
    // The square is taken away so that the picture can come from the particles and not from a mesh
    // of the render.
    plain.mesh = same.mesh = queued.mesh = nullptr;
    auto& particles = plain.object().Add<ParticleSystem>();
    // One motionless particle, large enough to cover the sampled point, makes the pixel
    // predictable.
    particles.burst = 1;
    particles.speed = {0, 0};
    particles.scale = {100, 100};
    particles.Play();
    EXPECT_EQ(DrawnAt({-5, -5}), kBlue);
    EXPECT_EQ(plain.sharedMaterial(), same.sharedMaterial());
    EXPECT_EQ(queued.sharedMaterial()->renderQueue, 0);
}

TEST_F(AtlasTest, AnUnreadableMeshIsDroppedWithItsLastUserAndReadAgain) {
    // This is the mesh as loaded, still marked unreadable, and both renders share it.
    const auto baked = tmBatchRender::LoadMesh("square");
    auto& first = AddRender<tmBatchRender>("packed", baked);
    auto& second = AddRender<tmBatchRender>("packed", baked);
    first.object().setActive(false);
    // The second render still needs the vertices. When it goes too, the mesh object lives on, held
    // here and by the filters, but its data is dropped; waking the first render has to read it
    // from the file again.
    EXPECT_EQ(baked->vertexCount(), 4);
    second.object().setActive(false);
    EXPECT_EQ(baked->vertexCount(), 0);
    first.object().setActive(true);
    EXPECT_EQ(DrawnAt({0, 0}), kPlain);
}

class BatchingTest : public ToolkitTest {
protected:
    // The link is added before the sprite or text, so it has to notice a mesh that arrives later.
    // Tests find links by the order in which they were placed.
    SceneObject& PlaceLinked(Vec2 position, float depth = 0) {
        SceneObject& object = Place(position, depth);
        links.push_back(&object.Add<tmBatchObject>());
        return object;
    }

    /// The number of draw calls and the pixels of the next frame.
    std::pair<int, std::vector<Pixel>> Frame(bool batching) {
        // The setting is swapped and compared in one step. Links are rebuilt only on a real
        // change, so that a frame with the same setting shows how they follow edits by themselves.
        if (std::exchange(tmSettings::Instance()->batching, batching) != batching) {
            for (tmBatchObject* link : links) link->Rebuild();
        }
        RunFrames();
        const auto picture = Screenshot(engine->drawList());
        return {engine->drawList().drawCalls(),
                {picture->pixels().begin(), picture->pixels().end()}};
    }

    std::vector<tmBatchObject*> links;
};

TEST_F(BatchingTest, BatchingLowersTheDrawCallsAndLeavesThePicture) {
    std::vector<vexaSprite*> plates;
    std::vector<vexaTextMesh*> labels;
    // Plates and labels alternate in drawing order, so without batching no two neighbours share a
    // material: 12 parts make 12 calls. Batched, the plates take one call and the labels the
    // other.
    for (const float y : {0, 40, 80, 120, 160, 200}) {
        plates.push_back(&AddSprite(PlaceLinked({0, y}), "quarters"));
        labels.push_back(&AddText(PlaceLinked({0, y}), {.text = "ab"}));
    }
    Place({0, 200}).Add<vexaUIMask>().RepositionForCell({.cellRect = {0, 0, 6, 6}});
    const auto expectCalls = [this](int batched, int plain) {
        const auto with = Frame(true);
        const auto without = Frame(false);
        EXPECT_EQ(std::pair(with.first, without.first), std::pair(batched, plain));
        EXPECT_TRUE(with.second == without.second);
        // Batching is left on, so the edits that follow hit live batches and not freshly built
        // ones.
        Frame(true);
    };
    expectCalls(2, 12);

    // One edit of each kind: a pose with a mirrored axis, a colour, a hidden part and a longer
    // text. With plate 2 hidden, labels 1 and 2 become neighbours and go out together, so 11 parts
    // make 10 calls without batching.
    plates[0]->object().setLocalPose({{-60, 3}, 90, {2, -1}});
    plates[1]->setColor(Color::FromHex(kCyan));
    plates[2]->object().setActive(false);
    labels[3]->setText("longer");
    expectCalls(2, 10);

    // A badge over a label must not sink under it with the plates of its material.
    AddSprite(PlaceLinked({8, 45}), "frame");
    // The badge shares its material with the plates but has to be drawn after the labels, so it
    // costs a third call.
    expectCalls(3, 11);
}

TEST_F(BatchingTest, ALinkFollowsItsMeshAndAFullInstanceStartsAnother) {
    auto& sprite = PlaceLinked({0, 0}).Add<vexaSprite>();
    // The mesh alone is not enough to join a batch; the link waits until the sprite has a material
    // as well.
    sprite.setMeshVertices(std::vector<Vec3>(65'530));
    EXPECT_FALSE(links[0]->batched());
    sprite.setCurrentMaterial(Kit()->materials[0]);
    EXPECT_EQ(links[0]->batchingType(), tmBatchingType::Skinning);

    // With four corners to a sprite, 65,530 + 4 = 65,534 vertices still fit in one instance. The
    // next sprite would make 65,538, more than 16-bit indices can reach, so it opens a second
    // instance.
    AddSprite(PlaceLinked({0, 0}), "white");
    AddSprite(PlaceLinked({50, 0}), "white");
    EXPECT_EQ(links[1]->batchInstance(), links[0]->batchInstance());
    const Handle<tmBatchedInstance> second = links[2]->batchInstance();
    EXPECT_EQ(second->partCount(), 1);

    // When its only part leaves, the instance is destroyed and the object draws itself again.
    links[2]->setBatchingType(tmBatchingType::None);
    EXPECT_EQ(DrawnAt({50, 0}), kPlain);
    EXPECT_FALSE(second);
}

TEST_F(BatchingTest, AStaticObjectJoinsWhenAskedAndStaysUntilItsTypeChanges) {
    // This sprite stands far from the sampled points and lends its mesh to plain objects that have
    // no sprite of their own.
    const vexaSprite& model = AddSprite(Place({0, 900}), "quarters");
    for (const float x : {0, 50}) {
        SceneObject& object = Place({x, 0});
        object.Add<MeshFilter>().sharedMesh = model.object().Get<MeshFilter>().sharedMesh;
        object.Add<MeshRenderer>().setSharedMaterial(Kit()->materials[0]);
        links.push_back(&object.Add<tmBatchObject>(tmBatchingType::Static));
        AddText(Place({x, 50}), {.text = "a"});
    }
    // Static links do not join by themselves, even with batching on. The labels between the
    // squares keep them apart, which makes 4 calls; once the squares are joined, the labels follow
    // one another and 2 calls remain.
    const auto plain = Frame(true);
    for (tmBatchObject* link : links) link->Batch();
    const auto batched = Frame(true);
    EXPECT_EQ(std::pair(batched.first, plain.first), std::pair(2, 4));
    EXPECT_TRUE(batched.second == plain.second);

    links[0]->object().setActive(false);
    // Hiding a static object takes it out of the picture but not out of its batch. Only the change
    // of type removes it.
    EXPECT_TRUE(links[0]->batched());
    EXPECT_EQ(DrawnAt({5, 5}), kNothing);
    links[1]->setBatchingType(tmBatchingType::None);
    EXPECT_FALSE(links[1]->batched());
    EXPECT_EQ(DrawnAt({55, 5}), kGreen);
}

TEST_F(BatchingTest, ABatchedShapeFollowsItsTintAndItsSize) {
    auto& ring = Place({0, 0}).Add<TorMesh>();
    auto& quad = Place({0, 100}).Add<GradientQuad>();
    ring.object().Add<tmBatchObject>(tmBatchingType::Dynamic);
    quad.object().Add<tmBatchObject>(tmBatchingType::Dynamic);
    EXPECT_EQ(DrawnAt({20, -20}), kPlain);
    // The batch now draws both shapes, so the edits below must reach its copy of their meshes.
    // DrawnAt had to run first, as the joining is checked after a frame.
    ASSERT_TRUE(ring.meshRenderer().drawnBy && quad.meshRenderer().drawnBy);

    ring.setColor(Color::FromHex(kRed));
    quad.setSize({20, 20});
    EXPECT_EQ(DrawnAt({20, -20}), kRed);
    EXPECT_EQ(DrawnAt({5, 105}), kPlain);
    ring.setScale(Vec2(3));
    // Three times the scale carries the point (20, -20) of the ring to (60, -60).
    EXPECT_EQ(DrawnAt({60, -60}), kRed);
}

}  // namespace
}  // namespace vorl
