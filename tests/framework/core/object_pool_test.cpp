/*
 * Tests the life of pooled objects: cloned from a template, lent out, returned and lent again.
 * ObjectPoolHelper is the entry point, PoolManager finds the pool that belongs to a template, and
 * ObjectPool keeps the idle objects. The tests compare addresses to tell a reused object from a
 * new one.
 */
#include "framework/core/pool_manager.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using ObjectPoolTest = EngineTest;

struct Listener : Component, IPoolCallback {
    // Keeps a reference, so the vector must outlive every object that carries a listener.
    explicit Listener(std::vector<std::string>& events) : heard(events) {}

    void OnCreateFromPool() override { heard.push_back("create " + object().name()); }
    void OnReturnToPool() override { heard.push_back("return " + object().name()); }
    void OnPop() override { heard.push_back("pop " + object().name()); }
    void OnPush() override { heard.push_back("push " + object().name()); }

    std::vector<std::string>& heard;
};

// Builds a new Template on each call, and lookups with such a copy must still find the pool:
// templates are matched by value, not by address.
Template PlainTemplate(std::string name = "Rock") {
    return {std::move(name), [](SceneObject&) {}};
}

TEST_F(ObjectPoolTest, AnObjectHearsOfItsComingAndGoingAndIsReused) {
    std::vector<std::string> heard;
    const Template bat{"Bat", [&](SceneObject& root) {
                           root.Add<Listener>(heard);
                           root.AddChild("Wing").Add<Listener>(heard);
                           root.AddChild("Hidden").Add<Listener>(heard).object().setActive(false);
                       }};
    SceneObject& lent =
        ObjectPoolHelper::Clone(bat, true, [&](auto&) { heard.push_back("place"); });
    RunFrames();
    ObjectPoolHelper::ReturnToPool(lent);

    // Placement comes before any callback. Create and return reach the active listeners in the
    // hierarchy, pop and push only the one on the root, and the inactive child hears nothing.
    EXPECT_THAT(heard, ElementsAre("place", "create Bat", "create Wing", "pop Bat", "return Bat",
                                   "return Wing", "push Bat"));
    EXPECT_FALSE(lent.activeSelf());
    EXPECT_EQ(lent.parent()->name(), "BatPool");
    EXPECT_EQ(&ObjectPoolHelper::Clone(bat, true), &lent);
    EXPECT_TRUE(lent.activeInHierarchy());
    EXPECT_FALSE(PoolManager::Instance()->FindPool(PlainTemplate()));
}

TEST_F(ObjectPoolTest, NeverLendsAnObjectTwiceNorOneThatWasDestroyed) {
    const Template manager{"Pools", [](SceneObject& root) {
                               root.Add<PoolManager>();
                               auto& pool = root.AddChild("Rocks").Add<ObjectPool>();
                               pool.recipe = PlainTemplate();
                               pool.preInstantiateCount = 2;
                           }};
    ObjectPool& pool = *Instantiate(manager).Get<PoolManager>().FindPool(PlainTemplate());
    RunFrames();
    ASSERT_EQ(pool.GetObjectsCount(), 2);

    SceneObject& rock = *pool.Pop();
    pool.Push(rock);
    // The second push must be ignored. Of two objects, one is popped and pushed back and the other
    // destroyed, so the pool can lend `rock` once and then has nothing.
    pool.Push(rock);
    pool.object().child(0).Destroy();
    EXPECT_EQ(pool.Pop(), &rock);
    EXPECT_EQ(pool.Pop(), nullptr);
    // With its pool exhausted, the helper still delivers an object, but one that carries no pool
    // information.
    EXPECT_FALSE(ObjectPoolHelper::Clone(PlainTemplate(), true).Find<PoolableObjectInfo>());
}

TEST_F(ObjectPoolTest, WithoutAskingForAPoolOnlyAPoolableTemplateGetsOne) {
    SceneObject& plain = ObjectPoolHelper::Clone(PlainTemplate(), false);
    ObjectPoolHelper::ReturnToPool(plain);
    // Without a pool, returning means destruction, which is only marked at this point.
    EXPECT_TRUE(plain.doomed());

    const Template poolable{"Gem", [](SceneObject& root) { root.Add<PoolableObjectInfo>(); }};
    SceneObject& gem = ObjectPoolHelper::Clone(poolable, false);
    ObjectPoolHelper::ReturnToPool(gem);
    EXPECT_EQ(gem.parent()->name(), "PoolObjectsRoot");
    // The first clone takes back the idle `gem`; the next finds it lent out and must get another
    // object.
    EXPECT_EQ(&ObjectPoolHelper::Clone(poolable, false), &gem);
    EXPECT_NE(&ObjectPoolHelper::Clone(poolable, false), &gem);

    PoolManager::Instance()->RemoveObjectPool(&gem.Get<PoolableObjectInfo>().GetPool());
    EXPECT_FALSE(PoolManager::Instance()->FindPool(poolable));
}

}  // namespace
}  // namespace vorl
