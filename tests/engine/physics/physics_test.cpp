#include "engine/physics/physics.h"

#include "engine/physics/shape.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWallLayer = 9;
constexpr Vec2 kRight{1, 0};

class PhysicsTest : public EngineTest {
protected:
    ~PhysicsTest() override { World::current().Clear(); }

    SceneObject& Place(const std::string& name, Vec2 position, float halfSize,
                       bool sensor = false) {
        return Instantiate({name, [&](SceneObject& root) {
                                root.setLocalPosition(position);
                                root.layer = sensor ? 0 : kWallLayer;
                                root.Add<BoxCollider>(halfSize).sensor = sensor;
                                root.Add<Probe>(&journal);
                            }});
    }
    Journal Contacts() {
        RunFrames(2);
        std::erase_if(journal, [](const std::string& line) { return line.find(' ') == line.npos; });
        return std::exchange(journal, {});
    }

    Journal journal;
};

TEST_F(PhysicsTest, RaysHitTheNearestLiveColliderOfTheMaskEvenFromInside) {
    SceneObject& near = Place("near", {0.12f, 0}, 0.06f);
    SceneObject& far = Place("far", {0.36f, 0}, 0.06f);
    EXPECT_NEAR(Physics::Raycast({0, 0}, kRight, 1)->distance, 0.06f, 1e-6);
    EXPECT_EQ(Physics::Raycast({0.12f, 0}, kRight, 0.01f)->distance, 0);
    EXPECT_FALSE(Physics::Raycast({0, 0}, kRight, 0.05f));
    EXPECT_FALSE(Physics::Raycast({0, 0}, kRight, 1, ~LayerBit(kWallLayer)));

    near.setActive(false);
    EXPECT_EQ(&Physics::Raycast({0, 0}, kRight, 1)->object(), &far);
    far.setLocalPosition({0.36f, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0}, kRight, 1));
    EXPECT_TRUE(Physics::Raycast({0, 5}, kRight, 1));
}

TEST_F(PhysicsTest, TileSeamsDoNotLeakAtAnyHeight) {
    for (const int row : {0, 2500}) {
        const float y = static_cast<float>(row) * 0.12f;
        Place("lower", {1, y}, 0.0601f);
        Place("upper", {1, y + 0.12f}, 0.0601f);
        EXPECT_TRUE(Physics::Raycast({0, y + 0.06f}, kRight, 2)) << row;
    }
}

TEST_F(PhysicsTest, BothSidesHearOfEnterAndExitButNotOfTheNextLane) {
    SceneObject& hero = Place("hero", {0, 0}, 0.05f, true);
    Place("dot", {0.5f, 0}, 0.03f);
    Place("wall", {0.5f, 0.12f}, 0.0601f);
    EXPECT_THAT(Contacts(), IsEmpty());
    hero.setLocalPosition({0.5f, 0});
    EXPECT_THAT(Contacts(), ElementsAre("hero:enter dot", "dot:enter hero"));
    hero.setParent(&SceneObject::Create("platform"));
    EXPECT_THAT(Contacts(), IsEmpty());
    hero.setLocalPosition({0.6f, 0});
    EXPECT_THAT(Contacts(), ElementsAre("hero:exit dot", "dot:exit hero"));
}

TEST_F(PhysicsTest, DisablingForgetsAPairWithoutAnExitAndEnablingEntersAgain) {
    Place("hero", {0, 0}, 0.05f, true);
    auto& spike = Place("spike", {0, 0}, 0.03f).Get<Collider>();
    Contacts();
    spike.setEnabled(false);
    EXPECT_THAT(Contacts(), IsEmpty());
    spike.setEnabled(true);
    EXPECT_THAT(Contacts(), ElementsAre("hero:enter spike", "spike:enter hero"));
}

TEST_F(PhysicsTest, NoContactReachesASideThatAnEarlierOneRemoved) {
    SceneObject& hero = Place("hero", {0, 0}, 0.05f, true);
    hero.Get<Probe>().onEnter = [&](Collider&) { hero.setActive(false); };
    Place("second", {0.04f, 0}, 0.03f);
    Place("first", {0.01f, 0}, 0.03f);
    EXPECT_THAT(Contacts(), ElementsAre("hero:enter first"));
}

TEST_F(PhysicsTest, AContactMaskKeepsLayersApart) {
    Place("bat", {0, 0}, 0.04f, true).Get<Collider>().contactMask = ~LayerBit(kWallLayer);
    Place("zone", {0, 0}, 0.03f);
    EXPECT_THAT(Contacts(), IsEmpty());
}

TEST(OutlineShape, OverlapsWhatItsEdgesTouchOrSurround) {
    const Outline bowl{{{{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}}}};
    const Shape solid = Shape::Of(bowl, {});
    const Shape rim = Shape::Of({bowl.paths, false}, {});
    const Shape inside{{1.5f, 5}, Vec2(1)};
    EXPECT_TRUE(inside.Overlaps(solid));
    EXPECT_FALSE(inside.Overlaps(rim));
    EXPECT_FALSE(solid.Overlaps({{4.5f, 6}, Vec2(1), 0, true}));
    EXPECT_TRUE(rim.Overlaps({{4.5f, 6}, Vec2(2), 0, true}));
    EXPECT_TRUE(Shape::Of(bowl, {{1, 1}, 0, Vec2(0.1f)}).Overlaps(solid));
}

}  // namespace
}  // namespace vorl
