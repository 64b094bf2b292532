/*
 * Moves a bare point along the shipped route and checks what is laid around it: floor, scenery,
 * render budget, pool use, seeds, landings, city changes and repeats. The set-up starts the
 * systems, travels to New York and pumps the route until it is ready; tests then step forward and
 * look once the worker queue has drained. The helpers share the point's Z: waiting for a route
 * zeroes it, advancing raises it and a world shift pulls it back, so positions must be read from
 * it afresh at each stop.
 */
#include "content/assets/AssetManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/FrameLoop.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelFloat.h"
#include "records/world/Layers.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/chunks/TarnoxChunk.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/route/Scheduler.h"
#include "runner/world/route/SectionConfig.h"
#include "runner/world/themes/BendShaderController.h"
#include "runner/world/themes/Theme.h"
#include "runner/world/themes/ThemeSystem.h"
#include "runner/world/themes/ThemedAsset.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <map>

namespace VORN::Tarnox {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The shipped route and cities, with a point that moves along in place of the runner.
class Route : public EngineTest, public Trackable {
protected:
    void SetUp() override {
        FrameLoop::Add(FramePhase::EndOfFrame, {this, [] { AssetManager::Instance().Update(); }});
        Start();
    }

    /// As the start-up of the game does it.
    void Start() {
        Spawn("SystemProvider: {systems: [route_generation_system, spawn_controller]}");
        BendShaderController::Instance().EnableBend();
        Themes().Initialize();
        System->Initialize();
        Travel("newYork");
    }

    // TravelTo only makes the request; the wait is what lets callers look at the new city's chunks
    // at once.
    void Travel(std::string_view city) {
        Themes().TravelTo(city);
        AwaitRoute();
    }

    void Restart(int seed) {
        System->DefaultRouteConfig()->OverrideSeed(seed);
        Themes().GenerateRoute();
        AwaitRoute();
    }

    void AwaitRoute() {
        Z = 0;
        ASSERT_TRUE(RunUntil([&] {
            System->Process({});
            return Themes().IsRouteReady();
        }));
    }

    /// Moves on as the Playing state would, calling `look` at each stop, when the jobs have caught up.
    void Advance(float distance, FunctionRef<void()> look = [] {}) {
        // Covers whole strides, so Advance(250) makes three stops and ends 300 further on. The
        // point moves before each look, so the starting position itself is not looked at.
        for (float covered = 0; covered < distance; covered += Stride) {
            System->Process({0, 0, Z += Stride});
            // Route and point have to move back by the same amount, or later lookups would miss
            // the chunks. The look comes afterwards and sees shifted coordinates.
            if (System->ShouldResetWorld()) {
                System->WorldReposition(System->WorldResetDistance());
                Z -= System->WorldResetDistance();
            }
            RunUntil([] { return !WorkerQueue::Instance()->HasQueuedWork(); });
            look();
        }
    }

    const std::vector<Ref<Chunk>>& Chunks() { return System->Context().ChunkBuilder->Chunks(); }

    /// The solid things that the route passes through, as text.
    std::vector<std::string> Obstacles(float distance) {
        std::vector<std::string> seen;
        Advance(distance, [&] {
            // Nine rays at each stop, three lanes by three heights. Each is one stride long and
            // ends where the next stop's begins, so they leave no gap. Rounding to whole units
            // lets two runs be compared as text.
            for (const float x : {-20.0f, 0.0f, 20.0f}) {
                for (const float y : {3.0f, 8.0f, 20.0f}) {
                    if (const auto hit =
                            Physics::Raycast({x, y, Z}, Axis::Forward, Stride, Layers::Environment.Mask())) {
                        seen.push_back(fmt::format("{} {} {:.0f}", x, y, hit->Point.z));
                    }
                }
            }
        });
        return seen;
    }

    /// The names of the templates that dress the chunk under the observer.
    std::string Dressing() {
        std::string names;
        const Ref<Chunk> chunk = System->Context().ChunkBuilder->FindCurrentChunk({0, 0, Z + 1});
        for (const Ref<ThemedAsset>& asset : chunk->GetComponentsInChildren<ThemedAsset>()) {
            names += asset->Name() + " ";
        }
        return names;
    }

    static constexpr float Stride = 100;
    static ThemeSystem& Themes() { return ThemeSystem::Instance(); }
    Ref<RouteGenerationSystem> System = Assets::Load<RouteGenerationSystem>("route_generation_system");
    float Z = 0;
};

TEST_F(Route, StaysWholeAndWithinBudgetPastTheWorldShift) {
    const auto camera = Spawn("Camera: {fieldOfView: 68, farClip: 1200}");
    for (const std::string city : {"newyork", "bali"}) {
        Travel(city);
        Restart(7);
        const LogCapture log;
        Advance(56000, [&] {
            ASSERT_TRUE(Physics::Raycast({20, 0.5f, Z}, Axis::Down, 1)) << "no floor at " << Z;
            // The far clip is 1200, so a chunk at 1201 is just out of view and must already have
            // its graphics, or scenery would pop in.
            const Ref<Chunk> ahead = System->Context().ChunkBuilder->FindCurrentChunk({0, 0, Z + 1201});
            ASSERT_TRUE(ahead && ahead.As<TarnoxChunk>()->GraphicsSpawned) << "bare at " << Z;
            ASSERT_THAT(Dressing(), HasSubstr("left"));

            camera->GetTransform().SetLocal({0, 32, Z - 34}, LookRotation({0, -25, 60}), Vec3(1));
            const FrameStats stats = RenderPipeline::Stats();
            ASSERT_LT(stats.Triangles, 14000); // The rest is for the characters, the skyline and the screen.
            ASSERT_LT(stats.Draws, 100);
        });
        // StartPos must move back with the world for this difference to stay at the full 56000. Z
        // alone ending below 50000 proves that at least one shift took place on the way.
        EXPECT_EQ(Z - System->StartPos().z, 56000);
        EXPECT_LT(Z, 50000);
        EXPECT_THAT(log.Lines, IsEmpty());
    }
}

TEST_F(Route, IsReadyOnlyOnceThePoolsOfEveryChunkItMayLayAreFilledAndASecondRouteMakesNoMore) {
    PoolManager::SetBalancingEnabled(true); // as from the start's synchronisation on
    // The switch is shared by the whole process, so the destructor turns it off however the test
    // ends.
    const struct Disable {
        ~Disable() { PoolManager::SetBalancingEnabled(false); }
    } disable;
    // Totals the instances over all templates of a pool; an unchanged total after another route
    // means that copies were reused.
    const auto made = [](const SpawnPool& pool) {
        int count = 0;
        for (int index = 0; index < pool.TemplatePoolCount(); ++index) {
            count += pool.GetTemplatePool(index)->totalCount();
        }
        return count;
    };
    const ChunkTemplates scheduled = Assets::Load<Scheduler>("route_scheduler")->GetAllChunkTemplates();
    const auto pooled = [&] {
        return std::ranges::count_if(scheduled, [](const Ref<Chunk>& original) {
            const auto pool = PoolManager::FindTemplatePool(original->GetTransform());
            return pool && pool->totalCount() > 0;
        });
    };
    const SpawnPool& chunks = *System->Context().ChunkPool;
    const SpawnPool& blocks = *System->Context().BlockPool;
    Restart(1);
    EXPECT_FALSE(PoolManager::Working());
    EXPECT_EQ(pooled(), std::ssize(scheduled));
    EXPECT_GT(made(blocks), 100);

    const int chunksMade = made(chunks);
    const int blocksMade = made(blocks);
    Restart(2);
    EXPECT_EQ(made(chunks), chunksMade);
    EXPECT_EQ(made(blocks), blocksMade);
}

TEST_F(Route, ASeedReplaysItsObstaclesAndASecondRunHasAllItsScenery) {
    Restart(3);
    const auto first = Obstacles(15000);
    // The other seed shows that the seed matters, and leaves the pools used by another route
    // before the first seed is replayed.
    Restart(4);
    EXPECT_NE(Obstacles(15000), first);
    Restart(3);
    EXPECT_THAT(Dressing(), HasSubstr("side_left_0"));
    EXPECT_EQ(Obstacles(15000), first);
}

TEST_F(Route, AFlightIsGivenAClearStretchToLandOn) {
    Restart(5);
    float landing = 0;
    Assets::Load<EventChannelFloat>("LandingPlaced")->AddListener([&](float z) { landing = z; });
    Assets::Load<EventChannelFloat>("ScheduleLanding")->Raise(5000);
    Advance(Stride);
    ASSERT_GE(landing, 5000);

    // The point stands at 100 by now. For a landing at 5000 this takes it to 4900, and as
    // Obstacles moves before it looks, its rays cover 5000 to 5400.
    Advance(landing - 2 * Stride);
    EXPECT_THAT(Obstacles(400), IsEmpty());
    // The chunks must form an unbroken chain: each begins exactly at the exit of the one before
    // and links back to it.
    for (size_t i = 1; i < Chunks().size(); ++i) {
        EXPECT_EQ(Chunks()[i]->GetTransform().Position(), Chunks()[i - 1]->ExitAnchorWorldPosition());
        EXPECT_EQ(Chunks()[i]->Previous, Chunks()[i - 1]);
    }
    EXPECT_FALSE(Chunks().front()->Previous);
    EXPECT_FALSE(Chunks().back()->Next());
}

TEST_F(Route, TravelChangesTheCityEvenWhileChunksAreBeingDressed) {
    const Color fog = RenderSettings::Current().FogColor;
    // With no time allowed per pass the jobs for new chunks pile up, so the city change meets
    // half-finished work. The budget is restored before the travel to let the queue catch up.
    WorkerQueue::Instance()->MaxTimePerIteration_ms = 0;
    System->Process({0, 0, 3000});
    RunFrames(12);
    ASSERT_TRUE(WorkerQueue::Instance()->HasQueuedWork());
    WorkerQueue::Instance()->MaxTimePerIteration_ms = 2;

    // Each city dresses the chaser in its own look, since the chaser keeps whatever a city leaves out.
    const auto dressesTheChaser = [](const ThemeConfig& city) {
        return city.GuardMesh && city.DogMesh && city.GuardAndDogMaterial;
    };
    EXPECT_TRUE(dressesTheChaser(*Themes().Theme()));
    const Shared<Material> newYorkChaser = Themes().Theme()->GuardAndDogMaterial;
    std::vector<std::string> done;
    Themes().OnSequenceDone.Add(this, [&](const std::string& city) { done.push_back(city); });
    // The second request overtakes the first, and the two have to end in a single completion.
    Themes().TravelTo("Bali");
    Travel("bali");
    EXPECT_THAT(done, testing::ElementsAre("bali"));
    EXPECT_TRUE(Themes().HasTravelled());
    EXPECT_NE(RenderSettings::Current().FogColor, fog);
    EXPECT_THAT(Dressing(), testing::AllOf(HasSubstr("bali"), Not(HasSubstr("newyork"))));
    EXPECT_TRUE(dressesTheChaser(*Themes().Theme()));
    EXPECT_NE(Themes().Theme()->GuardAndDogMaterial, newYorkChaser);

    // Asked for from Bali, so ending in New York shows a fallback and not the old city being kept.
    Travel("atlantis");
    EXPECT_EQ(Themes().CurrentCity(), "newyork");
    EXPECT_THAT(Dressing(), HasSubstr("newyork"));
}

TEST_F(Route, ANewStartInTheSameProcessLoadsTheCityIntoItsOwnRoute) {
    Restart(2);
    FrameLoop::Shutdown();
    System = Assets::Load<RouteGenerationSystem>("route_generation_system");
    Start();
    Restart(2);
    EXPECT_THAT(Dressing(), HasSubstr("newyork"));
    // Both sides must be the same config, which ties the theme system to the chunks of this route
    // and not the one before.
    EXPECT_EQ(Themes().Theme(), System->Context().ChunkBuilder->Chunks().front().As<TarnoxChunk>()->ThemeConfig);
}

TEST_F(Route, FromMinuteThreeToEightNoChunkComesBackWithinThreeMinutes) {
    // At top speed (200) a minute is 12,000; an autopilot run reaches top speed, and minute 3, near 28,000.
    constexpr float MinuteThree = 28000;
    constexpr float Minute = 12000;
    const LogCapture log;
    for (const std::string city : {"bali", "newyork"}) {
        Travel(city);
        for (const int seed : {1, 2, 12, 14}) {
            Restart(seed);
            float travelled = 0;
            Ref<Chunk> current;
            std::map<std::string, float> lastSeen;
            std::vector<std::string> repeats;
            Advance(MinuteThree + 5 * Minute, [&] {
                // Distance is counted apart from Z, which falls back at each world shift.
                travelled += Stride;
                const Ref<Chunk> chunk = System->Context().ChunkBuilder->FindCurrentChunk({0, 0, Z + 1});
                if (!chunk || chunk == current) {
                    return;
                }
                current = chunk;
                // Cuts off the part that tells copies apart: name(1) and name(2) both count as
                // name. Without a bracket the whole name is kept.
                const std::string name = chunk->Name().substr(0, chunk->Name().find('('));
                // Only returns to a chunk last met at 28000 or later count. One met at 30000 is a
                // repeat at 65000, as 35000 is under 36000, but not at 66000.
                if (const auto last = lastSeen.find(name);
                    last != lastSeen.end() && last->second >= MinuteThree && travelled - last->second < 3 * Minute) {
                    repeats.push_back(fmt::format("{} at {:.0f} and {:.0f}", name, last->second, travelled));
                }
                lastSeen[name] = travelled;
            });
            EXPECT_THAT(repeats, IsEmpty()) << city << ", seed " << seed;
        }
    }
    // The fallback would fill in where no chunk is free, and come back at once.
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST_F(Route, ASectionRestsForItsLongestChunkAndTheRepeatDistanceAndTheFallbackFillsIn) {
    Author("lonely.asset.yaml",
           "{base: route_scheduler, minimumRepeatDistance: 1900, entries: [[section_long_tunnel, 1, 1000]]}");
    const Ref<Scheduler> scheduler = Assets::Load<Scheduler>("lonely");
    VornRandom random(1);
    float requested = 0;
    scheduler->OnPrepare(random);
    // Queued sections would come before the one under test, so they are used up first.
    while (scheduler->HasQueuedSection()) { // the intro, and the tutorial of a new player
        scheduler->GetNextSection(0, random, requested);
    }
    const auto next = [&](int distance) { return scheduler->GetNextSection(distance, random, requested)->Name(); };
    const LogCapture log;
    // The deck lays its three chunks, but is booked for its longest alone.
    const float longest = Assets::Load<SectionConfig>("section_long_tunnel")->MaxSize();
    // The test can tell the two bookings apart only if the longest chunk is shorter than the whole
    // section.
    ASSERT_LT(longest, Assets::Load<SectionConfig>("section_long_tunnel")->GetEstimatedLength());

    // The section is given out at 1001 and rests for its longest chunk plus 1900. With a chunk of
    // 500 it would be free again at 3401 and still resting at 3400. Distances are whole numbers,
    // hence the rounding up.
    const auto free = static_cast<int>(std::ceil(1001 + longest + 1900));
    // The start distance of 1000 is exclusive: the section is first offered at 1001.
    EXPECT_EQ(next(1000), "section_fallback");
    EXPECT_EQ(next(1001), "section_long_tunnel");
    EXPECT_EQ(next(free - 1), "section_fallback");
    EXPECT_EQ(next(free), "section_long_tunnel");
    EXPECT_THAT(log.Lines, Contains("LevelGen: No available section to spawn. Using fallback").Times(2));
}

} // namespace
} // namespace VORN::Tarnox
