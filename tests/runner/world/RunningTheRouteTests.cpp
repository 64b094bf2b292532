/*
 * Plays the shipped runner over shipped chunks and small ones written in the tests, and checks
 * that they can be run, are laid and copied properly, and get their spawns and effects. Lay builds
 * a whole route from one chunk through the route system, while HasWayThrough searches for swipes
 * that get past a single chunk standing at the origin. Chunks spawned by hand need Prepare before
 * he runs on them, as it gives their blocks the colliders. Begin starts a run, and its outcome is
 * read from the tracker, the list of stumbles and the position of his feet.
 */
#include "../character/RunnerTest.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/TarnoxGameData.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "meta/events/live/Mutator.h"
#include "meta/events/live/MutatorManager.h"
#include "records/AppManagers.h"
#include "runner/character/triggers/CharacterTrigger.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/chunks/BlockCollider.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/chunks/ChunkPlan.h"
#include "runner/world/chunks/TarnoxChunk.h"
#include "runner/world/effects/ThemeEffect.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/MovingTrain.h"
#include "runner/world/entities/TrackController.h"
#include "runner/world/entities/TrainMaterialHelper.h"
#include "runner/world/route/QuickPlayChunkManager.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/route/Scheduler.h"
#include "runner/world/route/SectionConfig.h"
#include "runner/world/spawning/CurveSpawner.h"
#include "runner/world/spawning/SpawnController.h"
#include "runner/world/spawning/SpawnID.h"
#include "runner/world/spawning/SpawnLocation.h"
#include "runner/world/spawning/Spawner.h"
#include "runner/world/themes/ThemeConfig.h"
#include "json/JsonApi.h"

#include <algorithm>
#include <set>

namespace VORN::Tarnox {
namespace {

/// The shipped runner on the shipped chunks.
class RunningTheRoute : public RunnerTest {
protected:
    static constexpr float TopSpeedTime = 200;
    /// A fair chunk never asks for swipes closer together than this.
    static constexpr float ReactionTime = 0.4f;
    using Moves = std::vector<std::optional<GestureInputType>>;

    void SetUp() override {
        RunnerTest::SetUp();
        Spawn("SystemProvider: {systems: [main_character_system, enemy_system, spawn_controller]}");
    }

    /// Builds a route of that chunk alone, beginning at z = -180, and gives the first.
    Ref<Chunk> Lay(std::string_view chunk) {
        const auto route = Assets::Load<RouteGenerationSystem>("route_generation_system");
        route->Initialize();
        // The quick-play manager has to hold the chunk before the route is prepared, so that the
        // route is built from it.
        Scene::FindComponent<QuickPlayChunkManager>()->Asset = Assets::Load<Chunk>(chunk);
        route->PrepareTheme(Assets::Load<ThemeConfig>("newyork_config"));
        route->PrepareRoute();
        route->Process({});
        RunUntil([] { return !WorkerQueue::Instance()->HasQueuedWork(); });
        return route->Context().ChunkBuilder->Chunks().front();
    }

    /// Whether some swipes take the runner through the chunk, which stands at the origin, without a stumble. He starts
    /// in the bare stretch that every chunk ends with.
    bool HasWayThrough(Chunk& chunk, float x, float elapsed) {
        // A depth-first search over lists of moves. There is no saved state to return to, so each
        // list is replayed from the start: five moves mean two seconds of running, and every
        // longer list that grows from them plays those two seconds again.
        const auto triggers = chunk.GetComponentsInChildren<CharacterTrigger>();
        // A state is the lane, the height in steps of 4, the depth in steps of 10 and the last
        // move. Feet at (20, 0, 47) give 1, 0 and 5. Reaching a known state again ends that
        // branch, which keeps the search small. The last move is included because a swipe may
        // still be under way.
        std::set<std::array<int, 4>> seen;
        for (std::vector<Moves> open(1); !open.empty();) {
            Moves moves = std::move(open.back());
            open.pop_back();
            for (const Ref<CharacterTrigger>& trigger : triggers) {
                // The same chunk serves every try, so its triggers are switched off and on to
                // begin each one afresh.
                trigger->SetEnabled(false);
                trigger->SetEnabled(true);
            }
            Begin({x, 0, -90}, elapsed);
            for (const auto move : moves) {
                if (move) {
                    Swipe(*move);
                }
                Play(ReactionTime);
            }
            const int lastMove = moves.empty() || !moves.back() ? -1 : static_cast<int>(*moves.back());
            // The order matters: a state is recorded only by a runner who is alive and has not
            // stumbled, so a failed try never blocks a good one from passing the same spot.
            if (!Stumbles.empty() || !Tracker->IsAlive() ||
                !seen.insert({RoundToInt(Feet().x / 20), RoundToInt(Feet().y / 4), RoundToInt(Feet().z / 10), lastMove})
                     .second) {
                continue;
            }
            if (Feet().z >= chunk.Depth()) {
                return true;
            }
            // Lists are taken from the back, so waiting is tried first, then Left, Right, Up and
            // Down.
            for (const auto move : Moves{Down, Up, Right, Left, std::nullopt}) {
                open.emplace_back(moves).push_back(move);
            }
        }
        return false;
    }
};

TEST_F(RunningTheRoute, EveryChunkHasAWayThroughFromEveryLaneAtTopSpeed) {
    const Ref<Scheduler> scheduler = Assets::Load<Scheduler>("route_scheduler");
    VornRandom routeRandom(1);
    scheduler->OnPrepare(routeRandom); // as a route begins
    const ChunkTemplates scheduled = scheduler->GetAllChunkTemplates();
    const std::set<Chunk*> originals(scheduled.begin(), scheduled.end());
    EXPECT_GE(originals.size(), 40);
    for (Chunk* original : originals) {
        const Ref<Chunk> chunk = Instantiate(original);
        VornRandom random(1);
        chunk->Prepare(random);
        for (const float x : {-20.0f, 0.0f, 20.0f}) {
            EXPECT_TRUE(HasWayThrough(*chunk, x, TopSpeedTime)) << original->Name() << " from x = " << x;
        }
        DestroyImmediate(&chunk->Owner());
    }

    // The counter-check: a wall across all three lanes leaves no way through, which shows that the
    // search is able to say no.
    const auto walled =
        Spawn(R"({template: chunk_base, ChunkPlan: {left: "....W...", middle: "....W...", right: "....W..."}})");
    VornRandom random(1);
    walled->GetComponent<Chunk>()->Prepare(random);
    EXPECT_FALSE(HasWayThrough(*walled->GetComponent<Chunk>(), 0, TopSpeedTime));
}

// A chunk's template keeps its drawing and never its pieces: each copy lays its own, so a pool pays for one tree each.
TEST_F(RunningTheRoute, EachCopyOfAChunkLaysItsOwnPiecesAndTheTemplateHoldsNone) {
    Author("walls.template.yaml",
           R"({template: chunk_base, ChunkPlan: {left: "....W...", middle: "....W...", right: "....W..."}})");
    const Ref<SceneObject> original = Assets::Load<SceneObject>("walls");
    const Chunk& unlaid = *original->GetComponent<Chunk>();
    // The depth follows from the eight signs of the plan alone, so it is known before a single
    // piece is laid.
    EXPECT_EQ(unlaid.Depth(), 8 * ChunkPlan::CellsPerSign * WorldConstants::CellDepth);
    EXPECT_FALSE(unlaid.Info().BoundarySlots.empty());

    const Ref<SceneObject> first = Instantiate(original);
    const Ref<SceneObject> second = Instantiate(original);
    EXPECT_EQ(original->GetTransform().Children().size(), 0u);
    EXPECT_TRUE(original->GetComponent<TarnoxChunk>()->Tracks.empty());
    const size_t pieces = first->GetTransform().Children().size();
    EXPECT_GT(pieces, 3u); // the three walls and the track under them
    for (const Ref<SceneObject>& copy : {first, second}) {
        EXPECT_EQ(copy->GetTransform().Children().size(), pieces);
        const TarnoxChunk& chunk = *copy->GetComponent<TarnoxChunk>();
        ASSERT_FALSE(chunk.Tracks.empty());
        // The tracks that a copy lists must be its own, and not those of the template or of the
        // other copy.
        EXPECT_EQ(chunk.Tracks.front()->Owner().GetTransform().Parent(), &copy->GetTransform());
        // Laid before the copy's first callback, so the chunk found its walls as it was made.
        EXPECT_GE(chunk.Blocks.size(), 3u);
        EXPECT_GE(chunk.Entities.size(), 3u);
    }
    // A copy of a laid copy takes its pieces along and lays none again.
    const Ref<SceneObject> third = Instantiate(first);
    EXPECT_EQ(third->GetTransform().Children().size(), pieces);
}

// A pool holds a copy of every chunk that a route may lay: its blocks get their colliders when it is first placed.
TEST_F(RunningTheRoute, AChunksBlocksGetTheirCollidersAtItsFirstPlacementAndOnlyThen) {
    Author("walls.template.yaml",
           R"({template: chunk_base, ChunkPlan: {left: "....W...", middle: "........", right: "....W..."}})");
    const Ref<SceneObject> copy = Instantiate(Assets::Load<SceneObject>("walls"));
    Chunk& chunk = *copy->GetComponent<Chunk>();
    ASSERT_GE(chunk.Blocks.size(), 3u); // the two walls and the floor under them
    EXPECT_TRUE(copy->GetComponentsInChildren<BlockCollider>(true).empty());
    const size_t others = chunk.Colliders.size();

    VornRandom random(1);
    // The second round is the real test: a pooled chunk is placed again and again, and must not
    // gain another collider per block each time.
    for (int placement = 0; placement < 2; ++placement) {
        chunk.Prepare(random);
        for (const Ref<Block>& block : chunk.Blocks) {
            const auto colliders = block->GetComponentsInChildren<BlockCollider>(true);
            ASSERT_EQ(colliders.size(), 1u) << placement;
            EXPECT_EQ(colliders[0]->Block, block);
            EXPECT_TRUE(std::ranges::count(chunk.Colliders, colliders[0]->GetComponent<Collider>()));
        }
        EXPECT_EQ(chunk.Colliders.size(), others + chunk.Blocks.size()) << placement;
    }
    // A copy of a placed copy brings its blocks' colliders along and makes none again.
    Chunk& again = *Instantiate(copy)->GetComponent<Chunk>();
    again.Prepare(random);
    for (const Ref<Block>& block : again.Blocks) {
        EXPECT_EQ(block->GetComponentsInChildren<BlockCollider>(true).size(), 1u);
    }
}

TEST_F(RunningTheRoute, TogglingAChunksCollidersFlipsEachOfThemAndTwiceRestoresThem) {
    const auto walled =
        Spawn(R"({template: chunk_base, ChunkPlan: {left: "....W...", middle: "........", right: "....W..."}})");
    Chunk& chunk = *walled->GetComponent<Chunk>();
    VornRandom random(1);
    chunk.Prepare(random);
    ASSERT_GE(chunk.Colliders.size(), 2u);
    // One collider is turned off first, so that the states are mixed. A toggle that merely set all
    // of them to one value could pass if they began equal, but fails here.
    chunk.Colliders[0]->SetEnabled(false);
    const auto states = [&] {
        std::vector<bool> enabled;
        for (const Ref<Collider>& collider : chunk.Colliders)
            enabled.push_back(collider->Enabled());
        return enabled;
    };
    const std::vector<bool> before = states();
    chunk.ToggleColliders();
    const std::vector<bool> toggled = states();
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NE(toggled[i], before[i]) << i;
    chunk.ToggleColliders();
    EXPECT_EQ(states(), before);
}

TEST_F(RunningTheRoute, AnOncomingTrainMeetsTheRunnerAtItsPlaceWithItsCoins) {
    Author("meeting.template.yaml", R"(
        template: chunk_base
        ChunkPlan: {middle: "........................................"}
        children: {Train: {template: piece_oncoming_coins, position: [0, 0, 580], MovingTrain: {speed: 1}}})");
    // The route begins at -180 and the train stands 580 into the chunk, so its place in the world
    // is 400. With the runner at zero and a speed of 1 it is displaced by those 400, which shrink
    // to nothing as he arrives.
    const auto train = Lay("meeting")->GetComponentInChildren<MovingTrain>();
    const auto material =
        train->GetComponentInChildren<TrainMaterialHelper>()->GetComponentInChildren<Renderer>()->SharedMaterial();
    const Transform& coin = train->GetComponentInChildren<SpawnLocation>()->GetTransform().GetChild(0);

    Motor->Teleport({});
    RunFrames();
    EXPECT_FLOAT_EQ(material->GetFloat("_Displacement"), 400);
    const float coinZ = coin.Position().z;

    Begin();
    PlayUntil([&] { return !Tracker->IsAlive(); });
    RunFrames();
    EXPECT_NEAR(Feet().z, 400, 3);
    EXPECT_NEAR(material->GetFloat("_Displacement"), 0, 5);
    EXPECT_NEAR(coinZ - coin.Position().z, 400, 5);
    EXPECT_EQ(Tracker->LastDeathCause.EntityType->Name(), "entity_moving_train");
}

TEST_F(RunningTheRoute, ARampLeadsToTheRoofsWhereATunnelHoldsTheCameraDown) {
    Author("vault.template.yaml",
           R"({template: chunk_tunnel_base, ChunkPlan: {middle: "............_///[=======][====]."}})");
    Lay("vault");
    Begin();
    PlayTo(480);
    EXPECT_TRUE(Stumbles.empty());
    EXPECT_NEAR(Feet().y, 28, 0.5f);
    // The camera stays 24 above his feet, under the vault, though the ramp has lifted him to 28.
    EXPECT_NEAR(Eye().y, 52, 1);
}

TEST_F(RunningTheRoute, ALaneChangeOnATrainRoofHopsAndOnTheGroundDoesNot) {
    // Unmirrored, so that the second train stands on the left.
    Author("roofs.template.yaml", R"({template: chunk_base, MirrorRandomizer: remove, ChunkPlan: {
        left: "................[=======][====].", middle: "............_///[=======][====]."}})");
    Lay("roofs");
    // Records the highest point from the swipe until the runner is within 0.01 of the new lane.
    // The comma updates the height before the arrival is tested, so the last step counts too. The
    // short play afterwards gives him time to land before the next check.
    const auto highestOfALaneChange = [&](GestureInputType swipe, float x) {
        Swipe(swipe);
        float top = 0;
        PlayUntil([&] { return (top = std::max(top, Feet().y)), std::abs(Feet().x - x) < 0.01f; });
        Play(0.2f);
        return top;
    };
    Begin();
    PlayTo(20);
    // Left and back again, so that he is in the middle lane when its ramp comes.
    EXPECT_LT(highestOfALaneChange(GestureInputType::Left, -20), 0.5f);
    EXPECT_LT(highestOfALaneChange(GestureInputType::Right, 0), 0.5f);

    PlayTo(280);
    ASSERT_NEAR(Feet().y, 28, 0.5f);
    // The roof is at 28, so a top above 29 means a hop of more than 1.
    EXPECT_GT(highestOfALaneChange(GestureInputType::Left, -20), 29);
    EXPECT_NEAR(Feet().y, 28, 0.5f);
    EXPECT_TRUE(Stumbles.empty());
}

TEST_F(RunningTheRoute, ACoinArcStretchesWithSpeed) {
    const auto arc = Assets::Load<CurveSpawner>("spawner_coin_arc");
    const Ref<SceneObject> parent = Spawn("{}");
    Begin({}, 60);
    ASSERT_NEAR(Motor->SpeedModifier(), 1.3f, 0.01f);
    arc->Spawn({}, &parent->GetTransform(), nullptr);
    ASSERT_EQ(parent->GetTransform().ChildCount(), 6);
    // The last of the six coins lies 40 out at a speed factor of 1, so at 1.3 it belongs at 52.
    EXPECT_NEAR(parent->GetTransform().GetChild(5).Position().z, 40 * 1.3f, 0.5f);
}

TEST_F(RunningTheRoute, SpawnSetsFillLocationsByPriorityDistanceAndGroup) {
    Author("spawns.assets.yaml", R"(
        rare: {type: SpawnID, spawner: {template: piece_bush}}
        common: {type: SpawnID, spawner: {template: piece_bush}}
        controller: {type: SpawnController, spawnIds: {loadedAssets: [rare, common]}})");
    // The set called idle ranks highest and shuts out the others, but has no entries and so must
    // not count. Next comes high, which wants 300 between its spawns; its common entry names no
    // group, so only rare fits Easy. Where high may not place anything, low fills in with common.
    GameDataManager::Instance().SetDataObject(JsonApi::Deserialize<TarnoxGameData>(R"({
        "lootboxes": {}, "loottables": {}, "characters": {}, "products": {}, "shop": {}, "scheduler": {}, "challenges": {},
        "spawnChances": {"spawnSets": [
        {"id": "low", "activationMode": "Always", "spawnEntries": [{"spawnId": "common", "weight": 1, "groups": ["Easy"]}]},
        {"id": "idle", "priority": 9, "allowsOtherSpawnSets": false, "activationMode": "Always"},
        {"id": "high", "priority": 5, "activationMode": "Always", "minDistanceToPrevious": 300, "spawnEntries": [
            {"spawnId": "rare", "weight": 1, "groups": ["Easy"]}, {"spawnId": "common", "weight": 9}]}]}})"),
                                              "", false);
    Spawn("SystemProvider: {systems: [main_character_system, controller]}");
    const auto controller = Assets::Load<SpawnController>("controller");
    controller->ResetSpawnController();
    const auto place = [](int z, std::string_view group = "Easy") {
        return Spawn(fmt::format("{{position: [0, 0, {}], SpawnLocation: {{spawnGroup: {}}}}}", z, group))
            ->GetComponent<SpawnLocation>();
    };
    const Ref<Spawner> rare = Assets::Load<SpawnID>("rare")->Spawner();

    // Given out of order but filled by distance. At 100 high places rare; 250 is only 150 further,
    // so low places common; 420 is 320 from the first and gets rare again. No entry names Medium,
    // so the one at 900 stays empty.
    const std::array locations{place(420), place(100), place(250), place(900, "Medium")};
    controller->UpdateSpawns();
    EXPECT_EQ(locations[1]->Spawner(), rare);
    EXPECT_EQ(locations[2]->Spawner(), Assets::Load<SpawnID>("common")->Spawner());
    EXPECT_EQ(locations[0]->Spawner(), rare);
    EXPECT_FALSE(locations[3]->Spawner());

    // The controller must shift its memory too: the rare at 420 now counts as 20, so 320 is
    // exactly 300 further on and allowed. Still remembered at 420, it would stand in the way.
    controller->WorldReposition(400);
    const auto shifted = place(320);
    controller->UpdateSpawns();
    EXPECT_EQ(shifted->Spawner(), rare);

    Motor->SetIsFlying(true);
    const auto underFlight = place(5000);
    controller->UpdateSpawns();
    // Under a flight a location is marked as filled without a spawner, so it counts as dealt with
    // though nothing stands there.
    EXPECT_TRUE(underFlight->HasBeenFilled());
    EXPECT_FALSE(underFlight->Spawner());
}

// Whether mystery powers may come is read before the sets are rebuilt: a set of them alone, which blocks the rest,
// must be there in the first run of the mutator that allows them, not only from the next one.
TEST_F(RunningTheRoute, ASetOfMysteryPowersTakesPartFromTheFirstRunOfItsMutator) {
    Author("mystery.assets.yaml", R"(
        mystery: {type: SpawnID, spawner: {template: piece_bush}}
        controller: {type: SpawnController, mysteryPowerupID: mystery, spawnIds: {loadedAssets: [mystery]}})");
    GameDataManager::Instance().SetDataObject(JsonApi::Deserialize<TarnoxGameData>(R"({
        "lootboxes": {}, "loottables": {}, "characters": {}, "products": {}, "shop": {}, "scheduler": {}, "challenges": {},
        "spawnChances": {"spawnSets": [{"id": "mysteries", "priority": 9, "allowsOtherSpawnSets": false,
            "activationMode": "Always", "spawnEntries": [{"spawnId": "mystery", "weight": 1, "groups": ["Easy"]}]}]}})"),
                                              "", false);
    Spawn("SystemProvider: {systems: [main_character_system, controller]}");
    const auto controller = Assets::Load<SpawnController>("controller");
    controller->ResetSpawnController(); // Without the mutator the set could place nothing and is dropped.
    AppManagers::Mutators().AddMutator(New<Mutator>(MutatorKind::SpawnMutator, MutatorManager::MysteryMutatorId));
    controller->ResetSpawnController();
    const Ref<SpawnLocation> location =
        Spawn("{position: [0, 0, 300], SpawnLocation: {spawnGroup: Easy}}")->GetComponent<SpawnLocation>();
    controller->UpdateSpawns();
    // The mutators are kept for the whole app, so they are switched off before the test ends; the
    // spawner has been chosen by then.
    AppManagers::Mutators().DisableAll();
    EXPECT_EQ(location->Spawner(), Assets::Load<SpawnID>("mystery")->Spawner());
}

TEST_F(RunningTheRoute, AJumpPadThrowsTheRunnerOntoTheRoofAtAnySpeed) {
    Author("spring.template.yaml", R"({template: chunk_base, ChunkPlan: {middle: "^..[=======]...."}})");
    // Covers the start of a run and top speed, since the same pad has to land him on the roof at
    // both.
    for (const float elapsed : {0.0f, TopSpeedTime}) {
        const Ref<SceneObject> chunk = Spawn("template: spring");
        VornRandom random(1);
        chunk->GetComponent<Chunk>()->Prepare(random); // as its placement does
        Begin({0, 0, -90}, elapsed);
        PlayTo(75);
        // At this point he is being thrown up, and the camera must rise with him and not be left
        // below his feet.
        EXPECT_GT(Eye().y, Feet().y);
        PlayTo(250);
        EXPECT_TRUE(Stumbles.empty());
        EXPECT_NEAR(Feet().y, 28, 0.5f);
        DestroyImmediate(chunk);
    }
}

TEST_F(RunningTheRoute, GroundEffectsKeepUpWithTheRunnerAndLeaveNothingBehind) {
    for (const std::string id : {"effect_snow", "effect_green_jam"}) {
        const size_t rootsBefore = Scene::AllRoots().size();
        const Ref<ThemeEffect> effect = Instantiate(Assets::Load<ThemeEffect>(id));
        effect->Initialize(Runner->GetTransform());
        Begin();
        PlayUntil([&] {
            effect->UpdateEffect();
            return Feet().z > 700;
        });
        const auto roots = Scene::AllRoots();
        // The effect's pieces are roots of the scene named A and B. After 700 of running at least
        // one must be within 90 of the runner, which shows that they were carried along.
        EXPECT_TRUE(std::ranges::any_of(roots, [&](const SceneObject* root) {
            return (root->Name() == "A" || root->Name() == "B") &&
                   std::abs(root->GetTransform().Position().z - Feet().z) <= 90;
        })) << id;

        // The pieces are not children of the effect, so destroying it has to take them along as
        // well. The frames let the destruction go through before the roots are counted.
        Destroy(&effect->Owner());
        RunFrames(2);
        EXPECT_EQ(Scene::AllRoots().size(), rootsBefore) << id;
    }
}

} // namespace
} // namespace VORN::Tarnox
