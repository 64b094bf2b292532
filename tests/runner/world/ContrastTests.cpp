#include "../character/RunnerTest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "platform/OffscreenDisplay.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/themes/ThemeConfig.h"

#include <cstdlib>
#include <iostream>

namespace VORN::Tarnox {
namespace {

/// What the player compares an obstacle with: the track it stands on in a run, or the paving of a station.
constexpr std::array Grounds{"track_normal", "ground_normal"};
/// Every kind of obstacle that a chunk lays across a lane.
constexpr std::array Obstacles{"barrier_jump",  "barrier_either",  "barrier_roll",  "buffer", "wall",
                               "pillar",        "platform_low",    "platform_high", "bush",   "ramp",
                               "train_metro_1", "train_freight_1", "train_cargo_1"};
/// How far ahead of the runner an obstacle stands in the pictures: about a second at the start speed.
constexpr float Ahead = 90;

/// WCAG's relative luminance of an sRGB pixel.
float Luminance(std::span<const std::uint8_t, 4> pixel) {
    const auto linear = [](std::uint8_t byte) {
        const float c = byte / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(pixel[0]) + 0.7152f * linear(pixel[1]) + 0.0722f * linear(pixel[2]);
}

float Median(std::vector<float> values) {
    if (values.empty())
        return NAN;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// The shipped cities' obstacles, drawn through the run's camera on each city's ground in its light.
class Contrast : public RunnerTest {
protected:
    void SetUp() override {
        RenderSettings::Current().Samples = 1;
        RunnerTest::SetUp();
        Play(0.5f);
    }

    /// Lays the lane's ground from behind the runner to well past the obstacle, in all three lanes.
    void LayGround(const std::string& city, std::string_view ground) {
        for (const int lane : {-1, 0, 1}) {
            for (float z = -180; z < 900; z += 180)
                Laid.push_back(Place(fmt::format("{}_{}", city, ground), {lane * CellWidth(), 0, z}));
        }
    }

    static Ref<SceneObject> Place(const std::string& piece, Vec3 at) {
        const auto object = Spawn("template: " + piece);
        object->GetTransform().SetPosition(at);
        return object;
    }

    static Bitmap Picture() {
        RenderPipeline::Draw();
        return RenderPipeline::ReadPixels();
    }

    /// Saves the picture where `TARNOX_PICTURES` says, to be looked at.
    static void Keep(const Bitmap& picture, const std::string& name) {
        if (const char* folder = std::getenv("TARNOX_PICTURES"))
            picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
    }

    static float CellWidth() { return WorldConstants::CellWidth; }

    Platform::OffscreenDisplay display{270, 480};
    std::vector<Ref<SceneObject>> Laid;
};

TEST_F(Contrast, EveryObstacleStandsOutFromTheGroundInEachCity) {
    const Camera& camera = *View->Camera();
    std::cout << fmt::format("{:<8} {:<14} {:<16} {:>6} {:>6} {:>6}\n", "city", "ground", "obstacle", "face", "ground",
                             "ratio");
    for (const std::string city : {"newyork", "bali"}) {
        Assets::Load<ThemeConfig>(city == "bali" ? "Bali_Config" : "NewYork_Config")->ApplyRenderSettings();
        for (const std::string_view ground : Grounds) {
            LayGround(city, ground);
            RunFrames(1, Step);
            const Bitmap bare = Picture();
            Keep(bare, fmt::format("{}_{}", city, ground));
            const float front = Feet().z + Ahead;
            // The ground that the obstacle stands on and the ground before it, in its own lane.
            std::vector<float> behind;
            for (float z = front - 20; z <= front + 20; z += 2) {
                for (float x = -8; x <= 8; x += 2) {
                    const Vec3 at = camera.WorldToScreenPoint({x, 0, z});
                    if (at.x >= 0 && at.y >= 0 && at.x < bare.Width && at.y < bare.Height)
                        behind.push_back(Luminance(bare.At(int(at.x), int(at.y))));
                }
            }
            const float floor = Median(behind);
            for (const std::string_view kind : Obstacles) {
                const auto obstacle = Place(fmt::format("{}_{}", city, kind), {0, 0, front});
                RunFrames(1, Step);
                const Bitmap seen = Picture();
                Keep(seen, fmt::format("{}_{}_{}", city, ground, kind));
                // Its face is what the obstacle changes in the picture within its near side, above the ground; a top
                // seen from above lies beyond it.
                Bounds box = obstacle->GetComponentInChildren<Renderer>()->WorldBounds();
                for (const Renderer* part : obstacle->GetComponentsInChildren<Renderer>())
                    box.Encapsulate(part->WorldBounds());
                Vec2 low(seen.Width, seen.Height), high(0);
                for (const float x : {box.Min().x, box.Max().x}) {
                    for (const float y : {std::max(box.Min().y, 1.0f), box.Max().y}) {
                        const Vec3 at = camera.WorldToScreenPoint({x, y, box.Min().z});
                        low = glm::min(low, Vec2(at)), high = glm::max(high, Vec2(at));
                    }
                }
                low = glm::max(low, Vec2(0)), high = glm::min(high, Vec2(seen.Width - 1, seen.Height - 1));
                std::vector<float> face;
                for (int y = int(low.y); y <= int(high.y); ++y) {
                    for (int x = int(low.x); x <= int(high.x); ++x) {
                        const auto a = seen.At(x, y), b = bare.At(x, y);
                        if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24)
                            face.push_back(Luminance(a));
                    }
                }
                DestroyImmediate(obstacle.Get());
                RunFrames(1, Step);
                const float lit = Median(face);
                const float ratio = (std::max(lit, floor) + 0.05f) / (std::min(lit, floor) + 0.05f);
                std::cout << fmt::format("{:<8} {:<14} {:<16} {:>6.3f} {:>6.3f} {:>6.2f}\n", city, ground, kind, lit,
                                         floor, ratio);
                EXPECT_GT(face.size(), 200u) << city << " " << kind << " is in the picture";
                EXPECT_GE(ratio, 3) << city << " " << kind << " on " << ground;
            }
            for (const Ref<SceneObject>& piece : Laid)
                DestroyImmediate(piece.Get());
            Laid.clear();
            RunFrames(1, Step);
        }
    }
}

} // namespace
} // namespace VORN::Tarnox
