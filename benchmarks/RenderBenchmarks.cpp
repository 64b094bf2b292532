/*
 * Times a frame of a street scene filled up to a fixed budget of triangles and draws. The street
 * is built first, coins then make up what it lacks, and one untimed frame runs before the measured
 * ones. The sample count given as the argument also decides whether there is a display to present
 * to.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "platform/OffscreenDisplay.h"

#include <benchmark/benchmark.h>

namespace VORN {
namespace {

constexpr FrameStats Budget{.Triangles = 20000, .Draws = 150};

Ref<SceneObject> Place(std::string_view model, Vec3 position) {
    return Instantiate(Assets::Load<SceneObject>(model), position, Quat());
}

// The sides run from z -90 for block 0 to 900 for block 11, and their models repeat after eight,
// so block 8 uses number 1 again. Three blocks in a row share one stretch of track, one on each
// lane at x -20, 0 and 20.
void BuildStreet() {
    RenderSettings& settings = RenderSettings::Current();
    settings.Globals.SetFloat("_BendX", -0.0005f);
    settings.Globals.SetFloat("_BendY", -0.0003f);
    settings.FogColor = {0.98f, 0.89f, 0.8f};
    settings.FogStartDistance = 220;
    settings.FogEndDistance = 950;
    settings.Skybox = New<Material>(Shader::Find("sky"));

    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetLocal({0, 32, -34}, LookRotation({0, -25, 60}), Vec3(1));
    camera->FieldOfView = 68;
    camera->NearClip = 2;
    camera->FarClip = 1100;

    for (int block = 0; block < 12; ++block) {
        const int z = block * 90 - 90;
        Place(fmt::format("newyork_side_left_0{}", block % 8 + 1), {0, 0, z});
        Place(fmt::format("newyork_side_right_0{}", block % 8 + 1), {0, 0, z});
        Place("newyork_track_normal", {block % 3 * 20 - 20, 0, block / 3 * 180 - 90});
    }
    Place("newyork_train_metro_3", {-20, 0, 50});
    Place("newyork_train_cargo_3", {20, 0, 160});
    Place("newyork_barrier_jump", {20, 0, 60});
    Place("brisk_default_model", {0, 0, 0});
    Place("guard_model", {4, 0, -12});
    Place("dog_model", {-5, 0, -10});
}

/// Adds coins in view until the frame is at the budget; one with a material of its own costs a draw.
void FillBudget() {
    // No frame is stepped in this loop, so it depends on Stats taking in each new coin at once.
    // Triangles alone end it.
    for (int coin = 0; RenderPipeline::Stats().Triangles < Budget.Triangles; ++coin) {
        const bool needsDraws = RenderPipeline::Stats().Draws < Budget.Draws;
        // Coins fill layers of three by three, 12 apart in depth: coin 13 lands at x 0, y 13, z
        // 52.
        const auto placed = Place("pickup_coin_model", {coin % 3 * 8 - 8, 5 + coin / 3 % 3 * 8, 40 + coin / 9 * 12});
        if (needsDraws)
            placed->GetComponentInChildren<Renderer>()->OwnMaterial()->SetMainColor({1, 1 - coin * 0.001f, 1});
    }
}

/// A frame at the budget of triangles and draws, at 540x960. With 0 samples drawing is off.
void BudgetFrame(benchmark::State& state) {
    const int samples = static_cast<int>(state.range(0));
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    BuildStreet();
    FillBudget();
    RenderSettings::Current().Samples = samples;
    // Stays empty at 0 samples, and then the frame below only steps the game loop.
    std::optional<Platform::OffscreenDisplay> display;
    if (samples > 0)
        display.emplace(Screen::DefaultWidth, Screen::DefaultHeight);

    const auto frame = [&] {
        FrameLoop::Step(1.0f / 60);
        if (display)
            display->Present();
    };
    frame(); // compiles the shaders
    for (auto _ : state)
        frame();
    // Read before Shutdown, while the scene still stands.
    state.counters["triangles"] = RenderPipeline::Stats().Triangles;
    state.counters["draws"] = RenderPipeline::Stats().Draws;
    FrameLoop::Shutdown();
}

// The library calls the function anew for each argument, and may do so again while it settles the
// number of iterations, so each call builds its own street and shuts down after it. CPU time
// covers all threads of the process.
BENCHMARK(BudgetFrame)
    ->ArgName("samples")
    ->Arg(0)
    ->Arg(1)
    ->Arg(4)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VORN
