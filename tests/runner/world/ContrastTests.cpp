#include "../character/RunnerTest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "platform/OffscreenDisplay.h"
#include "records/AppManagers.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/effects/ThemeEffectBaseChallenge.h"
#include "runner/world/themes/ThemeConfig.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>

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

    /// The median luminance of the ground in the middle lane round `front`, where an obstacle stands.
    float GroundAt(const Bitmap& bare, float front) const {
        const Camera& camera = *View->Camera();
        std::vector<float> behind;
        for (float z = front - 20; z <= front + 20; z += 2) {
            for (float x = -8; x <= 8; x += 2) {
                const Vec3 at = camera.WorldToScreenPoint({x, 0, z});
                if (at.x >= 0 && at.y >= 0 && at.x < bare.Width && at.y < bare.Height)
                    behind.push_back(Luminance(bare.At(int(at.x), int(at.y))));
            }
        }
        return Median(behind);
    }

    /// The world bounds of everything that an object draws.
    static Bounds BoundsOf(const SceneObject& object) {
        Bounds box = object.GetComponentInChildren<Renderer>()->WorldBounds();
        for (const Renderer* part : object.GetComponentsInChildren<Renderer>())
            box.Encapsulate(part->WorldBounds());
        return box;
    }

    /// The screen rectangle round the given world points, kept inside a picture of that size.
    std::pair<Vec2, Vec2> ScreenBox(std::initializer_list<Vec3> points, const Bitmap& picture) const {
        const Camera& camera = *View->Camera();
        Vec2 low(picture.Width, picture.Height), high(0);
        for (const Vec3& point : points) {
            const Vec3 at = camera.WorldToScreenPoint(point);
            low = glm::min(low, Vec2(at)), high = glm::max(high, Vec2(at));
        }
        return {glm::max(low, Vec2(0)), glm::min(high, Vec2(picture.Width - 1, picture.Height - 1))};
    }

    /// The luminances of the pixels within the rectangle that the obstacle changed, leaving out those within `skip`.
    static std::vector<float> Changed(const Bitmap& seen, const Bitmap& bare, std::pair<Vec2, Vec2> area,
                                      std::optional<std::pair<Vec2, Vec2>> skip = {}) {
        std::vector<float> lit;
        for (int y = int(area.first.y); y <= int(area.second.y); ++y) {
            for (int x = int(area.first.x); x <= int(area.second.x); ++x) {
                if (skip && x >= skip->first.x && x <= skip->second.x && y >= skip->first.y && y <= skip->second.y)
                    continue;
                const auto a = seen.At(x, y), b = bare.At(x, y);
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24)
                    lit.push_back(Luminance(a));
            }
        }
        return lit;
    }

    /// Takes up what `LayGround` laid.
    void ClearGround() {
        for (const Ref<SceneObject>& piece : Laid)
            DestroyImmediate(piece.Get());
        Laid.clear();
    }

    /// The head of the table that `Report` fills: what is measured, and which part of it.
    static void PrintHead(std::string_view item, std::string_view part) {
        std::cout << fmt::format("{:<8} {:<14} {:<16} {:>6} {:>6} {:>6}\n", "city", "ground", item, part, "ground",
                                 "ratio");
    }

    /// The contrast of `lit` against `floor`, each a luminance from 0 to 1, printed as a row of the table.
    static float Report(std::string_view city, std::string_view ground, std::string_view kind, float lit, float floor) {
        const float ratio = (std::max(lit, floor) + 0.05f) / (std::min(lit, floor) + 0.05f);
        std::cout << fmt::format("{:<8} {:<14} {:<16} {:>6.3f} {:>6.3f} {:>6.2f}\n", city, ground, kind, lit, floor,
                                 ratio);
        return ratio;
    }

    /// How a lane reads round `front`: its rails against the ground between them, and the spread of light and dark
    /// along a line across its sleepers (10th to 90th percentile of luminance).
    struct LaneReading {
        float Rails = 0;
        float Sleepers = 0;
    };
    LaneReading ReadLane(const Bitmap& picture, float lane, float front) const {
        const Camera& camera = *View->Camera();
        const auto seen = [&](Vec3 point, std::vector<float>& into) {
            const Vec3 at = camera.WorldToScreenPoint(point);
            if (at.x >= 0 && at.y >= 0 && at.x < picture.Width && at.y < picture.Height)
                into.push_back(Luminance(picture.At(int(at.x), int(at.y))));
        };
        std::vector<float> rails, along;
        for (float z = front - 15; z <= front + 15; z += 0.25f) {
            seen({lane - 4.5f, 0.8f, z}, rails);
            seen({lane + 4.5f, 0.8f, z}, rails);
            seen({lane - 6, 0, z}, along);
        }
        const float rail = Median(rails), ground = Median(along);
        std::ranges::sort(along);
        return {(std::max(rail, ground) + 0.05f) / (std::min(rail, ground) + 0.05f),
                along.empty() ? 0 : along[along.size() * 9 / 10] - along[along.size() / 10]};
    }

    /// How alike two pictures are at the same world points: the correlation of their luminances, from -1 to 1.
    float Likeness(const Bitmap& a, const Bitmap& b, std::span<const Vec3> points) const {
        const Camera& camera = *View->Camera();
        std::vector<std::pair<float, float>> pairs;
        for (const Vec3& point : points) {
            const Vec3 at = camera.WorldToScreenPoint(point);
            if (at.x >= 0 && at.y >= 0 && at.x < a.Width && at.y < a.Height)
                pairs.emplace_back(Luminance(a.At(int(at.x), int(at.y))), Luminance(b.At(int(at.x), int(at.y))));
        }
        const auto n = static_cast<float>(pairs.size());
        float meanA = 0, meanB = 0;
        for (const auto& [x, y] : pairs)
            meanA += x / n, meanB += y / n;
        float ab = 0, aa = 0, bb = 0;
        for (const auto& [x, y] : pairs)
            ab += (x - meanA) * (y - meanB), aa += (x - meanA) * (x - meanA), bb += (y - meanB) * (y - meanB);
        return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
    }

    /// The share of the world points at which two pictures differ visibly.
    float Differing(const Bitmap& a, const Bitmap& b, std::span<const Vec3> points) const {
        const Camera& camera = *View->Camera();
        int seen = 0, differing = 0;
        for (const Vec3& point : points) {
            const Vec3 at = camera.WorldToScreenPoint(point);
            if (at.x < 0 || at.y < 0 || at.x >= a.Width || at.y >= a.Height)
                continue;
            const auto p = a.At(int(at.x), int(at.y)), q = b.At(int(at.x), int(at.y));
            ++seen;
            differing += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24;
        }
        return seen ? float(differing) / float(seen) : 1;
    }

    Platform::OffscreenDisplay display{270, 480};
    std::vector<Ref<SceneObject>> Laid;
};

TEST_F(Contrast, TheTrackReadsAsTrackUnderTheBoardsSnowAndIsAllBackAfterIt) {
    Assets::Load<ThemeConfig>("NewYork_Config")->ApplyRenderSettings();
    const Ref<ThemeEffect> snow = Instantiate(Assets::Load<ThemeEffect>("effect_snow_newyork_board"));
    snow->Initialize(Runner->GetTransform());
    const auto ride = [&](float seconds) {
        for (int frame = RoundToInt(seconds / Step); frame > 0; --frame) {
            Tick();
            snow->UpdateEffect();
        }
    };
    // The picture without the effect's parts, drawn at the same moment.
    const auto without = [&] {
        const auto parts = dynamic_cast<ThemeEffectBaseChallenge&>(*snow).DetachedParts();
        std::vector<std::pair<Ref<SceneObject>, bool>> shown;
        for (const Ref<SceneObject>& part : parts)
            shown.emplace_back(part, part->ActiveSelf()), part->SetActive(false);
        const Bitmap picture = Picture();
        for (const auto& [part, active] : shown)
            part->SetActive(active);
        return picture;
    };
    const auto differing = [](const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (int y = 0; y < a.Height; ++y)
            for (int x = 0; x < a.Width; ++x)
                count += !std::ranges::equal(a.At(x, y), b.At(x, y));
        return count;
    };
    LayGround("newyork", "track_normal");
    // A train in the right lane, kept a little ahead: the snow lies under its floor, which stands just clear of the
    // track.
    const Ref<SceneObject> train = Place("newyork_train_metro_1", {CellWidth(), 0, 0});
    Laid.push_back(train);
    const auto trainAhead = [&] {
        const float z = Feet().z + 65;
        train->GetTransform().SetPosition({CellWidth(), 0, z});
        return z;
    };
    ride(0.5f);
    trainAhead();
    const Bitmap before = Picture();
    Keep(before, "newyork_snow_before");
    EXPECT_EQ(differing(before, without()), 0) << "no snow before the board";
    const float front = Feet().z + 45;
    std::array<LaneReading, 3> bare;
    for (const int lane : {-1, 0, 1})
        bare[lane + 1] = ReadLane(before, lane * CellWidth(), front);

    CoreRunnerManager& runs = AppManagers::CoreRunner();
    runs.ActivateHoverboard(this, true);
    for (const float seconds : {0.1f, 1.0f}) {
        ride(seconds);
        const float trainZ = trainAhead();
        const Bitmap snowy = Picture();
        Keep(snowy, fmt::format("newyork_snow_{}", seconds));
        EXPECT_GT(differing(snowy, without()), snowy.Width * snowy.Height / 10) << "the snow lies on the track";
        const float ahead = Feet().z + 45;
        for (const int lane : {-1, 0, 1}) {
            const LaneReading reading = ReadLane(snowy, lane * CellWidth(), ahead);
            std::cout << fmt::format(
                "lane {:>2} at {:.1f} s: rails {:.2f} (bare {:.2f}), sleepers {:.3f} (bare {:.3f})\n", lane, seconds,
                reading.Rails, bare[lane + 1].Rails, reading.Sleepers, bare[lane + 1].Sleepers);
            EXPECT_GE(reading.Rails, 3) << "the rails of lane " << lane << " stand clear of the snow";
            EXPECT_GE(reading.Sleepers, 0.1f) << "the sleepers of lane " << lane << " show through the snow";
        }
        // The track's own sleepers and grain, off the rails, are still there under the snow; and the snow draws
        // nothing on the train's floor beside its wheels.
        std::vector<Vec3> ground, floor;
        for (float z = ahead - 15; z <= ahead + 15; z += 0.5f) {
            for (const int lane : {-1, 0})
                for (const float x : {-8.0f, -6.5f, -2.5f, -1.0f, 1.0f, 2.5f, 6.5f, 8.0f})
                    ground.emplace_back(lane * CellWidth() + x, 0, z);
        }
        for (float z = trainZ + 4; z <= trainZ + 60; z += 0.5f)
            floor.emplace_back(CellWidth() - 8.5f, 0.3f, z);
        const Bitmap bareNow = without();
        const float likeness = Likeness(snowy, bareNow, ground);
        const float streaks = Differing(snowy, bareNow, floor);
        std::cout << fmt::format("at {:.1f} s: the ground is {:.2f} like the bare track; {:.3f} of the train's floor "
                                 "is changed\n",
                                 seconds, likeness, streaks);
        EXPECT_GE(likeness, 0.8f) << "the track's grain and sleepers show through the snow";
        EXPECT_LE(streaks, 0.01f) << "the snow stays under the train's floor";
    }

    runs.ActivateHoverboard(this, false);
    ride(3.5f); // the last flakes fall
    const Bitmap after = Picture();
    Keep(after, "newyork_snow_after");
    EXPECT_EQ(differing(after, without()), 0) << "the snow is all gone after the board";
    DestroyImmediate(&snow->Owner());
    ClearGround();
}

TEST_F(Contrast, EveryObstacleStandsOutFromTheGroundInEachCity) {
    PrintHead("obstacle", "face");
    for (const std::string city : {"newyork", "bali"}) {
        Assets::Load<ThemeConfig>(city == "bali" ? "Bali_Config" : "NewYork_Config")->ApplyRenderSettings();
        for (const std::string_view ground : Grounds) {
            LayGround(city, ground);
            RunFrames(1, Step);
            const Bitmap bare = Picture();
            Keep(bare, fmt::format("{}_{}", city, ground));
            const float front = Feet().z + Ahead;
            const float floor = GroundAt(bare, front);
            for (const std::string_view kind : Obstacles) {
                const auto obstacle = Place(fmt::format("{}_{}", city, kind), {0, 0, front});
                RunFrames(1, Step);
                const Bitmap seen = Picture();
                Keep(seen, fmt::format("{}_{}_{}", city, ground, kind));
                // Its face is what the obstacle changes in the picture within its near side, above the ground; a top
                // seen from above lies beyond it.
                const Bounds box = BoundsOf(*obstacle);
                const float low = std::max(box.Min().y, 1.0f);
                const std::vector<float> face = Changed(seen, bare,
                                                        ScreenBox({{box.Min().x, low, box.Min().z},
                                                                   {box.Max().x, low, box.Min().z},
                                                                   {box.Min().x, box.Max().y, box.Min().z},
                                                                   {box.Max().x, box.Max().y, box.Min().z}},
                                                                  seen));
                DestroyImmediate(obstacle.Get());
                RunFrames(1, Step);
                const float ratio = Report(city, ground, kind, Median(face), floor);
                EXPECT_GT(face.size(), 200u) << city << " " << kind << " is in the picture";
                EXPECT_GE(ratio, 3) << city << " " << kind << " on " << ground;
            }
            ClearGround();
            RunFrames(1, Step);
        }
    }
}

/// The tops that a runner lands on, and the height of the eye that sees them from behind and above: a low top from
/// the ground, a tall one from a train's roof, where he runs when he meets one.
constexpr std::array<std::pair<std::string_view, float>, 3> Tops{
    {{"platform_low", 0}, {"platform_high", 28}, {"buffer", 0}}};

TEST_F(Contrast, EveryTopSeenFromBehindAndAboveStandsOutFromTheGround) {
    PrintHead("top", "top");
    // Something to stand on at a roof's height, drawn by nothing.
    const Ref<SceneObject> roof = Spawn("{layer: Ground, TarnoxEntity: {entityType: entity_ground}, "
                                        "BoxCollider: {center: [0, 23, 25000], size: [60, 10, 60000]}}");
    for (const std::string city : {"newyork", "bali"}) {
        Assets::Load<ThemeConfig>(city == "bali" ? "Bali_Config" : "NewYork_Config")->ApplyRenderSettings();
        for (const std::string_view ground : Grounds) {
            for (const auto& [kind, eye] : Tops) {
                roof->SetActive(eye > 0);
                Begin({0, eye, 0});
                Play(1.5f);
                LayGround(city, ground);
                RunFrames(1, Step);
                const Bitmap bare = Picture();
                const float front = Feet().z + Ahead;
                const float floor = GroundAt(bare, front);
                const auto obstacle = Place(fmt::format("{}_{}", city, kind), {0, 0, front});
                RunFrames(1, Step);
                const Bitmap seen = Picture();
                Keep(seen, fmt::format("{}_{}_{}_top", city, ground, kind));
                // The top is what the obstacle changes beyond its near face, up to its far edge.
                const Bounds box = BoundsOf(*obstacle);
                const float y = box.Max().y;
                const auto face = ScreenBox({{box.Min().x, 1, box.Min().z}, {box.Max().x, y, box.Min().z}}, seen);
                const std::vector<float> top = Changed(seen, bare,
                                                       ScreenBox({{box.Min().x, y, box.Min().z},
                                                                  {box.Max().x, y, box.Min().z},
                                                                  {box.Min().x, y, box.Max().z},
                                                                  {box.Max().x, y, box.Max().z}},
                                                                 seen),
                                                       face);
                DestroyImmediate(obstacle.Get());
                ClearGround();
                RunFrames(1, Step);
                const float ratio = Report(city, ground, kind, Median(top), floor);
                EXPECT_GT(top.size(), 100u) << city << " " << kind << "'s top is in the picture";
                EXPECT_GE(ratio, 3) << city << " " << kind << "'s top on " << ground;
            }
        }
    }
}

} // namespace
} // namespace VORN::Tarnox
