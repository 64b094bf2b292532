#include "RunnerTest.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ViewVolume.h"
#include "runner/character/camera/MainCameraController.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/themes/BendShaderController.h"
#include "runner/world/themes/ThemeConfig.h"

#include <iostream>

namespace VORN::Tarnox {
namespace {

using WorldConstants::CellWidth;

/// The shipped runner and camera under the shipped bend.
class Sight : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        BendShaderController::Instance().EnableBend();
    }
    void TearDown() override { BendShaderController::Instance().DisableBend(); }

    /// Where the game camera shows a world point, with the bend or without: x from -1 at the screen's left to 1 at its
    /// right, y from -1 at its foot to 1 at its head.
    Vec2 OnScreen(Vec3 point, bool bent) const {
        const Camera& camera = *View->Camera();
        const ViewVolume volume = camera.Volume();
        const Vec3 relative = point - camera.GetTransform().Position();
        const Vec4 clip =
            camera.ProjectionMatrix() * camera.ViewRotation() * Vec4(bent ? volume.Bent(relative) : relative, 1);
        return Vec2(clip) / clip.w;
    }

    /// How far the bend moves the middle of `lane` (-1, 0, 1), `ahead` world units ahead of the runner, on screen,
    /// in lane widths there.
    float LaneShift(int lane, float ahead) const {
        const Vec3 middle(lane * CellWidth, 0, Feet().z + ahead);
        const float width = std::abs(OnScreen(middle + Vec3(CellWidth, 0, 0), false).x - OnScreen(middle, false).x);
        return std::abs(OnScreen(middle, true).x - OnScreen(middle, false).x) / width;
    }
};

TEST_F(Sight, UpToTheFarPlaneTheBendMovesNoLaneByHalfALane) {
    // As far as a city lets the camera see, a train first shows.
    float far = 0;
    for (const char* city : {"Bali_Config", "NewYork_Config"})
        far = std::max(far, Assets::Load<ThemeConfig>(city)->CameraFar);
    ASSERT_GT(far, 900);
    for (const float elapsed : {0.0f, 300.0f}) {
        Begin({0, 0, 1000}, elapsed);
        Play(1);
        const float speed = Motor->Velocity.z;
        const float behind = Feet().z - Eye().z;
        float worst = 0;
        for (float ahead = 0.5f * speed; ahead + behind <= far; ahead += 25) {
            for (const int lane : {-1, 0, 1}) {
                const float shift = LaneShift(lane, ahead);
                EXPECT_LT(shift, 0.5f) << speed << ": " << ahead << " ahead, lane " << lane;
                worst = std::max(worst, shift);
            }
        }
        std::cout << fmt::format("speed {:.0f}: a lane moves by at most {:.2f} of a lane up to {:.0f} ahead\n", speed,
                                 worst, far - behind);
        // The far end still sinks away: the middle of the track there drops by a tenth of the screen or more.
        const Vec3 end(0, 0, Feet().z + far - behind - 100);
        EXPECT_GT(OnScreen(end, false).y - OnScreen(end, true).y, 0.2f) << speed;
    }
}

TEST_F(Sight, WhatTheRunnerHasPassedIsNotDrawnWhereItWouldCoverHim) {
    Play(1);
    /// A box of that size round `at`, drawn by nothing.
    const auto place = [](Vec3 at, Vec3 size) {
        const auto renderer = SceneObject::Create("Thing")->AddComponent<MeshRenderer>();
        renderer->GetTransform().SetPosition(at);
        renderer->SharedMesh = New<Mesh>();
        renderer->SharedMesh->SetBounds({{}, size / 2.0f});
        return renderer;
    };
    const Camera& camera = *View->Camera();
    const Vec3 feet = Feet();
    const Vec3 sign(CellWidth, 4, 2);
    // A sign just passed, or one that he rolls under, hangs on the line from the camera to the runner; one ahead of
    // him, or a lane away, does not.
    const auto passed = place(feet + Vec3(0, 10, -6), sign);
    const auto over = place(feet + Vec3(0, 10, 0), {CellWidth, 8, 12});
    const auto ahead = place(feet + Vec3(0, 10, 6), sign);
    const auto aside = place(feet + Vec3(CellWidth * 2, 10, -6), sign);
    const auto under = place(feet + Vec3(0, -1, 0), {CellWidth, 2, 40});
    EXPECT_TRUE(passed->IsOutOfSight(camera));
    EXPECT_TRUE(over->IsOutOfSight(camera));
    EXPECT_FALSE(ahead->IsOutOfSight(camera));
    EXPECT_FALSE(aside->IsOutOfSight(camera));
    EXPECT_FALSE(under->IsOutOfSight(camera)) << "the ground he runs on";

    Play(5.4f);
    EXPECT_TRUE(ChaserVisible()) << "the chaser behind him stays in view";
}

using CameraFollower = RunnerTest;

TEST_F(CameraFollower, AShakeSwingsAtRandomInTheScreensPlaneAndSettlesWhereItBegan) {
    const auto target = Spawn("{position: [1, 2, 3]}");
    const auto follower =
        Spawn("{MainCameraController: {shakeStrength: 1.5, shakeDuration: 0.4}}")->GetComponent<MainCameraController>();
    follower->CurrentTransformTarget = &target->GetTransform();
    const auto shake = [&] {
        follower->Shake();
        std::vector<Vec3> path;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1, 1.0f / 60);
            path.push_back(follower->GetTransform().Position() - target->GetTransform().Position());
        }
        return path;
    };
    const std::vector<Vec3> first = shake(), second = shake();
    float widest = 0;
    for (const Vec3& offset : first) {
        EXPECT_NEAR(offset.z, 0, 1e-4f);
        EXPECT_LE(glm::length(offset), 1.5f + 1e-4f);
        widest = std::max(widest, glm::length(offset));
    }
    EXPECT_GT(widest, 0.5f);
    EXPECT_NEAR(glm::length(first.back()), 0, 1e-4f);
    EXPECT_NEAR(glm::length(second.back()), 0, 1e-4f);
    EXPECT_NE(first, second) << "each shake takes its own way";
}

} // namespace
} // namespace VORN::Tarnox
