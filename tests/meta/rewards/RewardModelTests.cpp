#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

#include <tuple>

namespace VORN::Tarnox {
namespace {

using RewardModels = EngineTest;

/// The turn from one rotation to another, in degrees; a quaternion and its negation are one rotation.
float TurnBetween(Quat from, Quat to) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(from, to)))));
}

// The menus' boxes and rewards sway about their upright axis by the degrees their clips key, a reward after it turns
// in through half a turn, and never jump: a degree keyed as a quaternion's part turned them most of the way round.
TEST_F(RewardModels, TheyTurnAboutTheUprightAxisByTheKeyedDegreesWithoutAJump) {
    for (const auto& [name, appearing, sway] :
         {std::tuple{"menu_mystery_box", 0.0f, 12.0f}, {"menu_coins", 1.0f, 25.0f}, {"menu_trophy", 1.0f, 25.0f}}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> reward = Spawn(std::string("template: ") + name);
        const Ref<Transform> model = reward->GetTransform().Find("Model");
        ASSERT_TRUE(model);
        const Quat rest = model->LocalRotation();
        Quat last = rest;
        float widest = 0, largestStep = 0, offAxis = 0;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            RunFrames();
            const Quat turn = glm::inverse(rest) * model->LocalRotation();
            if (frame > 0) // A reward comes in turned away: its first frame is no jump.
                largestStep = std::max(largestStep, TurnBetween(last, model->LocalRotation()));
            offAxis = std::max({offAxis, std::abs(turn.x), std::abs(turn.z)});
            if (frame >= appearing * 60)
                widest = std::max(widest, TurnBetween(rest, model->LocalRotation()));
            last = model->LocalRotation();
        }
        EXPECT_NEAR(widest, sway, 0.5f);
        EXPECT_LT(largestStep, 15);
        EXPECT_LT(offAxis, 1e-4f);
        DestroyImmediate(reward);
    }
}

// A reward that a run's prop stands in for is drawn as large, and as upright, as the pickups beside it: the spray can
// showed as a dot, being modelled for a runner's hand and lying along the view.
TEST_F(RewardModels, EachStandsAboutAsTallAsTheCoins) {
    const auto size = [&](std::string_view name) {
        const Ref<SceneObject> reward = Spawn("template: " + std::string(name));
        RunFrames(120); // past the appear clip
        Bounds box = reward->GetComponentInChildren<Renderer>()->WorldBounds();
        for (const Renderer* part : reward->GetComponentsInChildren<Renderer>())
            box.Encapsulate(part->WorldBounds());
        DestroyImmediate(reward);
        return box.Size();
    };
    const Vec3 coins = size("menu_coins");
    for (const std::string_view name : {"menu_spray_can", "menu_keys", "menu_tokens"}) {
        SCOPED_TRACE(name);
        const Vec3 model = size(name);
        EXPECT_GT(model.y, 0.6f * coins.y);
        EXPECT_LT(model.y, 2.0f * coins.y);
        EXPECT_GT(model.y, model.z) << "it stands up, facing the camera";
    }
}

} // namespace
} // namespace VORN::Tarnox
