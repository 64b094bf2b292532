#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/random/VornRandom.h"
#include "runner/character/triggers/SequenceActivator.h"
#include "runner/world/chunks/MirrorRandomizer.h"
#include "runner/world/chunks/TransformRandomizer.h"
#include "runner/world/chunks/WeightedChildRandomizer.h"
#include "support/EngineTest.h"

#include <set>

namespace VORN::Tarnox {
namespace {

class ChunkRandomizers : public EngineTest {
protected:
    static std::vector<bool> ActiveChildren(const SceneObject& object) {
        std::vector<bool> active;
        for (const Transform* child : object.GetTransform().Children())
            active.push_back(child->Owner().ActiveSelf());
        return active;
    }

    /// Which child is shown at each quarter second, measured from an eighth of a second on, away from the changes.
    static std::vector<int> ShownEachQuarterSecond(const SceneObject& holder, int quarters) {
        std::vector<int> shown;
        RunSeconds(0.125f);
        for (int quarter = 0; quarter < quarters; ++quarter) {
            RunSeconds(0.25f);
            int index = -1;
            for (int child = 0; child < holder.GetTransform().ChildCount(); ++child)
                if (holder.GetTransform().GetChild(child).Owner().ActiveSelf())
                    index = index == -1 ? child : -2; // -2: more than one
            shown.push_back(index);
        }
        return shown;
    }
};

// A mirror flips its children about the middle lane, a wide block by its far edge, and a second flip undoes the first:
// whatever the draws, each use leaves the children in one of the two places.
TEST_F(ChunkRandomizers, AMirrorFlipsAWideBlockAcrossTheMiddleAndBackExactly) {
    const Ref<SceneObject> group = Spawn(R"(
        MirrorRandomizer: {}
        children:
          Wide: {position: [0, 0, 30], Block: {size: [3, 1, 1]}}
          Narrow: {position: [20, 0, 60]})");
    auto& mirror = *group->GetComponent<MirrorRandomizer>();
    const auto places = [&] {
        return std::pair(group->GetTransform().Find("Wide")->LocalPosition().x,
                         group->GetTransform().Find("Narrow")->LocalPosition().x);
    };
    const std::set<std::pair<float, float>> allowed = {{0.0f, 20.0f}, {-40.0f, -20.0f}};
    std::set<std::pair<float, float>> seen;
    VornRandom random(7);
    for (int use = 0; use < 24; ++use) {
        mirror.ApplyRandomizer(random);
        seen.insert(places());
        EXPECT_TRUE(allowed.contains(places())) << use << ": " << places().first << ", " << places().second;
    }
    EXPECT_EQ(seen, allowed);
}

// A pooled chunk shows one weighted pick each use, never the picks of earlier uses as well.
TEST_F(ChunkRandomizers, AWeightedPickReplacesTheLastUsesPick) {
    const Ref<SceneObject> holder = Spawn(R"(
        WeightedChildRandomizer:
          children: [{sceneObject: $A, weight: 1}, {sceneObject: $B, weight: 1}, {sceneObject: $C, weight: 1}]
        children: {A: {}, B: {}, C: {}})");
    auto& randomizer = *holder->GetComponent<WeightedChildRandomizer>();
    randomizer.Initialize();
    EXPECT_EQ(ActiveChildren(*holder), std::vector<bool>(3, false));
    VornRandom random(3);
    for (int use = 0; use < 20; ++use) {
        randomizer.ApplyRandomizer(random);
        const std::vector<bool> active = ActiveChildren(*holder);
        EXPECT_EQ(std::ranges::count(active, true), 1) << use;
    }
}

// A themed asset initialises its randomizers before every use: the jitter stays about the authored place instead of
// wandering off from use to use.
TEST_F(ChunkRandomizers, AJitterStaysAboutItsPlaceHoweverOftenItIsInitialised) {
    const Ref<SceneObject> prop = Spawn("{position: [20, 0, 100], TransformRandomizer: {offsetJitter: [2, 0, 2]}}");
    auto& jitter = *prop->GetComponent<TransformRandomizer>();
    VornRandom random(1);
    for (int use = 0; use < 200; ++use) {
        jitter.Initialize();
        jitter.ApplyRandomizer(random);
        const Vec3 place = prop->GetTransform().LocalPosition();
        ASSERT_LE(std::abs(place.x - 20), 2) << use;
        ASSERT_LE(std::abs(place.z - 100), 2) << use;
    }
}

// Shown one at a time, half a second each, round and round; with nothing to show it stops itself.
TEST_F(ChunkRandomizers, ASequenceShowsItsChildrenInTurnAndStopsWithNone) {
    const Ref<SceneObject> holder =
        Spawn("{SequenceActivator: {interval: 0.5, hideAllByDefault: true}, children: {A: {}, B: {}, C: {}}}");
    EXPECT_EQ(ActiveChildren(*holder), std::vector<bool>(3, false));
    EXPECT_EQ(ShownEachQuarterSecond(*holder, 8), (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1}));

    const Ref<SceneObject> empty = Spawn("SequenceActivator: {}");
    RunFrames(2);
    EXPECT_FALSE(empty->GetComponent<SequenceActivator>()->Enabled());
}

} // namespace
} // namespace VORN::Tarnox
