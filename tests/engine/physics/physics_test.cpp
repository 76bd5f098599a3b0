/*
 * Checks rays, contacts and shape overlaps. Rays are asked directly and must see a change to the
 * scene with no frame in between, while contacts are reported only as frames run. Objects are
 * placed with a probe that writes what happens to them into the fixture's journal, and each call
 * of Contacts runs two frames and takes out the contact lines written so far. The order of those
 * lines is part of what is tested. Outlines are tested on shapes alone, without a scene.
 */
#include "engine/physics/physics.h"

#include <functional>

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
    // The probes hold the journal's address, and the journal is destroyed before the base class
    // is, so the objects have to go first.
    ~PhysicsTest() override { World::current().Clear(); }

    // A sensor goes on layer 0 and a solid box on the wall layer, which is how the masks in these
    // tests tell them apart.
    SceneObject& Place(const std::string& name, Vec2 position, float halfSize,
                       bool sensor = false) {
        return Instantiate({name, [&](SceneObject& root) {
                                root.setLocalPosition(position);
                                root.layer = sensor ? 0 : kWallLayer;
                                root.Add<BoxCollider>(halfSize).sensor = sensor;
                                root.Add<Probe>(&journal);
                            }});
    }
    // Contact lines such as "hero:enter dot" have a space; the probe's other lines have none and
    // are dropped. The journal is left empty, so the next call returns only what is new.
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
    // The box is centred at 0.12 and reaches 0.06 to each side, so its near face is at 0.06. That
    // is also why the ray of length 0.05 below misses.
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

TEST_F(PhysicsTest, RaysCountTriggersAndEdgesAndSeeEachChangeAtOnce) {
    SceneObject& zone = Place("zone", {0.5f, 0}, 0.25f, true);
    SceneObject& disc = SceneObject::Create("disc");
    disc.setLocalPosition({0, 1});
    disc.Add<CircleCollider>(0.25f);
    EXPECT_EQ(&Physics::Raycast({0, 0}, kRight, 1)->object(), &zone);
    // Two points on the edge of the box, one of them its corner, and two on the rim of the disc.
    // The ray starts on the edge itself, so the distance is 0 even where it leads straight out of
    // the shape.
    for (const Vec2 edge : {Vec2(0.25f, 0), Vec2(0.75f, 0.25f), Vec2(0.25f, 1), Vec2(0, 1.25f)}) {
        const auto hit = Physics::Raycast(edge, kRight, 0.01f);
        ASSERT_TRUE(hit) << edge.x << ", " << edge.y;
        EXPECT_EQ(hit->distance, 0) << edge.x << ", " << edge.y;
    }

    auto& collider = zone.Get<Collider>();
    collider.setEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0}, kRight, 1));
    collider.setEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0}, kRight, 1));
    // A collider follows its parent's moves as well as its own.
    SceneObject& cart = SceneObject::Create("cart");
    zone.setParent(&cart);
    // The zone keeps its own position of (0.5, 0), and the cart's move carries it to (0.5, 3).
    cart.setLocalPosition({0, 3});
    EXPECT_FALSE(Physics::Raycast({0, 0}, kRight, 1));
    EXPECT_EQ(&Physics::Raycast({0, 3}, kRight, 1)->object(), &zone);
    cart.setActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 3}, kRight, 1));
}

TEST_F(PhysicsTest, TileSeamsDoNotLeakAtAnyHeight) {
    for (const int row : {0, 2500}) {
        const float y = static_cast<float>(row) * 0.12f;
        Place("lower", {1, y}, 0.0601f);
        Place("upper", {1, y + 0.12f}, 0.0601f);
        EXPECT_TRUE(Physics::Raycast({0, y + 0.06f}, kRight, 2)) << row;
    }
}

// At 0.5 the hero reaches up to 0.05 and the wall of the next lane starts at 0.0599, so only the
// dot is touched. At 0.6 the hero's left side is at 0.55, past the dot's right side at 0.53. The
// change of parent in between leaves the hero where it was and must not count as leaving.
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
    // Takes the first enter out of the journal, so that the checks below see only what follows.
    Contacts();
    spike.setEnabled(false);
    EXPECT_THAT(Contacts(), IsEmpty());
    spike.setEnabled(true);
    EXPECT_THAT(Contacts(), ElementsAre("hero:enter spike", "spike:enter hero"));
}

TEST_F(PhysicsTest, EveryWayOfLeavingForgetsThePairAndComingBackEntersAgain) {
    struct Way {
        const char* what;
        // Ends the contact without moving either object. Where `comeBack` is null, `leave` has
        // already brought the object back.
        std::function<void(SceneObject& hero, SceneObject& spike)> leave;
        std::function<void(SceneObject& hero, SceneObject& spike)> comeBack;
    };
    const auto collider = [](SceneObject& object, bool on) {
        object.Get<Collider>().setEnabled(on);
    };
    const Way ways[] = {
        {"disabled", [&](auto&, auto& spike) { collider(spike, false); },
         [&](auto&, auto& spike) { collider(spike, true); }},
        {"deactivated", [](auto&, auto& spike) { spike.setActive(false); },
         [](auto&, auto& spike) { spike.setActive(true); }},
        {"hero deactivated", [](auto& hero, auto&) { hero.setActive(false); },
         [](auto& hero, auto&) { hero.setActive(true); }},
        {"parent deactivated", [](auto&, auto& spike) { spike.parent()->setActive(false); },
         [](auto&, auto& spike) { spike.parent()->setActive(true); }},
        // A pool takes the object back and lends it out again at once, at the same place.
        {"pooled",
         [](auto&, auto& spike) {
             // Off and on again with no frame in between: the pair looks the same to the next
             // step, yet it has to be forgotten, or the object's new use would get no enter.
             spike.setActive(false);
             spike.setActive(true);
         },
         nullptr},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        SceneObject& hero = Place("hero", {0, 0}, 0.05f, true);
        SceneObject& spike = Place("spike", {0, 0}, 0.03f);
        spike.setParent(&SceneObject::Create("trap"));
        ASSERT_THAT(Contacts(), ElementsAre("hero:enter spike", "spike:enter hero"));
        way.leave(hero, spike);
        if (way.comeBack) {
            EXPECT_THAT(Contacts(), IsEmpty());
            way.comeBack(hero, spike);
        }
        EXPECT_THAT(Contacts(), ElementsAre("hero:enter spike", "spike:enter hero"));
        // Each way places a new hero and spike at the same spot, so the old ones must go or they
        // would touch the new.
        World::current().Clear();
    }
}

// The hero switches itself off inside its first enter. That must hold back both the other half of
// the same contact, "first:enter hero", and the whole contact with "second". The nearer box comes
// first although it was placed last, so the order is not that of creation.
TEST_F(PhysicsTest, NoContactReachesASideThatAnEarlierOneRemoved) {
    SceneObject& hero = Place("hero", {0, 0}, 0.05f, true);
    hero.Get<Probe>().onEnter = [&](Collider&) { hero.setActive(false); };
    Place("second", {0.04f, 0}, 0.03f);
    Place("first", {0.01f, 0}, 0.03f);
    EXPECT_THAT(Contacts(), ElementsAre("hero:enter first"));
}

// The boxes overlap, and only the bat's mask leaves out the other's layer: one side's refusal is
// enough to prevent the contact for both.
TEST_F(PhysicsTest, AContactMaskKeepsLayersApart) {
    Place("bat", {0, 0}, 0.04f, true).Get<Collider>().contactMask = ~LayerBit(kWallLayer);
    Place("zone", {0, 0}, 0.03f);
    EXPECT_THAT(Contacts(), IsEmpty());
}

// The bowl is a 9 by 9 square with a notch from x 3 to 6, open above y 3. `inside` lies within the
// left wall and touches no edge, so it meets the filled bowl but not the bare rim. In the notch, a
// half size of 1 spans 3.5 to 5.5 and clears both walls, while 2 reaches them. The last bowl,
// shrunk to a tenth, lies wholly within the solid one.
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
