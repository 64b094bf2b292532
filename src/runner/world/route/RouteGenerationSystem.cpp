/*
 * Lays out a route ahead of an observer and fills it in worker jobs. Initialize comes first, then
 * PrepareTheme, then PrepareRoute, since a route needs both the pools and the theme adapter; after
 * that, calls to Process keep it going. Process removes what has been passed and starts a
 * SpawnChunks job, which places chunks and puts them in a queue. Queued chunks are spawned when
 * the observer comes near, and a further job for each adds its blocks. The jobs are kept in a
 * list, so that ClearRoute can stop them and a world shift can wait for them.
 */
#include "runner/world/route/RouteGenerationSystem.h"

#include "core/EngineLog.h"
#include "engine/scene/Scene.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/random/MTRandomGen.h"
#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/chunks/ChunkBlockRenderer.h"
#include "runner/world/chunks/ConstraintPair.h"
#include "runner/world/chunks/TarnoxChunk.h"
#include "runner/world/route/Scheduler.h"
#include "runner/world/themes/Theme.h"
#include "runner/world/themes/ThemeConfig.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

template <class T>
Ref<T> FindOrCreateOverride(std::string name) {
    Ref<T> found = Scene::FindComponent<T>();
    if (!found) {
        found = SceneObject::Create(std::move(name))->AddComponent<T>();
    }
    KeepAcrossScenes(found->Owner());
    return found;
}

float ZOf(const Chunk* chunk) {
    return chunk->GetTransform().LocalPosition().z;
}
} // namespace

void RouteGenerationSystem::Initialize() {
    _themeConfig = nullptr;
    _context.ChunkPool = PoolManager::Pools.Create(ChunkPoolName);
    _context.ChunkBuilder.emplace(_context.ChunkPool);
    _context.EntityManager.emplace(PoolManager::Pools.Create("Entities"));
    _context.BlockPool = PoolManager::Pools.Create("Blocks");
    _quickPlayChunk = FindOrCreateOverride<QuickPlayChunkManager>("QuickPlay_Chunk");
    _quickPlaySection = FindOrCreateOverride<QuickPlaySectionConfigManager>("QuickPlay_SectionConfig");
    PoolManager::BeginBalancing();
}

void RouteGenerationSystem::PrepareTheme(Ref<ThemeConfig> themeConfig) {
    // An earlier theme stays in use after this error.
    if (!themeConfig) {
        return EngineLog::Error("FATAL: Theme cannot be null. Aborting level preparation");
    }
    _themeConfig = themeConfig;
    _currentThemeAdapter = New<RunnerCoreThemeAdapter>(themeConfig->Theme);
    _currentThemeAdapter->ResetSpawnStates(_assetSpawnRandom);
    themeConfig->ApplyRenderSettings();
}

void RouteGenerationSystem::PrepareRoute(Ref<RouteConfig> routeConfig) {
    // Runs first, as the jobs of the old route must not go on with the new config and generator.
    ClearRoute();
    const RouteConfig& config = *(_context.RouteConfig = routeConfig ? routeConfig : _routeConfig);
    _currentStartPos = _startPos;
    _observerPosition = 0;
    _context.Random.SetGenerator(std::make_shared<MTRandomGen>(config.Seed()));
    _context.ChunkBuilder->Prepare(_origin);
    _currentThemeAdapter->ResetSpawnStates(_assetSpawnRandom);

    if (const Ref<SectionConfig> tried = _quickPlaySection->Asset) {
        _currentSection = tried->MakeInstance(_context.Random);
        Enqueue(PreloadSpawnPools(tried->GetChunkTemplates(), 2));
    } else if (const Ref<Scheduler> scheduler = config.Scheduler()) {
        // A forced seed repeats the draws, but state that the scheduler kept from an earlier route
        // could still change the result.
        if (config.IsSeedForced()) {
            scheduler->Reset();
        }
        scheduler->OnPrepare(_context.Random);
        // If the scheduler has no section, the current one stays invalid and Process does nothing.
        if (BeginNextSection(0)) {
            Enqueue(PreloadSpawnPools(scheduler->GetAllChunkTemplates(), 1));
        }
    }
}

void RouteGenerationSystem::UnloadTheme() {
    // The first city is asked for before this system is initialised.
    if (_context.BlockPool) {
        // The route goes before the block pool is wiped, as its jobs work with that pool.
        ClearRoute();
        _context.BlockPool->WipeSpawnPool();
    }
}

void RouteGenerationSystem::ClearRoute() {
    for (const Shared<WorkerQueue::Task>& job : _jobs) {
        // Drops the coroutine itself, as the worker queue may still hold the task. This has to
        // happen before the chunks and entities that the job uses are cleaned up below.
        job->Enumerator = {};
    }
    _jobs.clear();
    _spawnJob = nullptr;
    _chunkSpawnQueue.clear();
    _currentSection = {};
    _currentSectionRequestedZ = 0;
    _shouldResetWorld = false;
    _context.ChunkBuilder->CleanAllChunks();
    _context.EntityManager->CleanupAllEntities();
}

void RouteGenerationSystem::Process(Vec3 observerPosition) {
    if (!_currentSection.IsValid()) {
        return;
    }
    _observerPosition = observerPosition.z;
    _context.ChunkBuilder->CleanupPassedChunks(_observerPosition);
    _context.EntityManager->CleanupEntities(_observerPosition);

    // Jobs that dress chunks hold a z too, so the shift waits for all of them.
    std::erase_if(_jobs, [](const auto& job) { return job->State == WorkerQueue::Task::TaskState::Done; });
    const bool isShiftDue = _observerPosition > _worldResetDistance;
    // While a shift is due no new spawn job starts, so the list runs empty and the flag can be
    // set.
    _shouldResetWorld = isShiftDue && _jobs.empty();
    if (!IsWorking() && !isShiftDue && (ShouldPlaceMoreChunks() || ShouldSpawnMoreChunks())) {
        _spawnJob = Enqueue(SpawnChunks());
    }
}

void RouteGenerationSystem::WorldReposition(float amount) {
    // The start moves along, which keeps distances along the route: anchor 1500 and start 0 become
    // 500 and -1000 after a shift of 1000, still 1500 apart.
    _currentStartPos.z -= amount;
    _observerPosition -= amount;
    _context.ChunkBuilder->WorldReposition(amount);
    _currentThemeAdapter->WorldReposition(amount);
}

Vec3 RouteGenerationSystem::FindReviveSpot(Vec3 position) const {
    if (const Ref<Chunk> chunk = _context.ChunkBuilder->FindNextChunk(position)) {
        return chunk->GetTransform().Position();
    }
    EngineLog::Warning("Unable to find revive chunk");
    return position + Vec3(0, 70, 112.5f);
}

bool RouteGenerationSystem::ShouldPlaceMoreChunks() const {
    // A queued section is reason enough to place chunks, even with plenty of route ahead.
    return _context.RouteConfig->Scheduler()->HasQueuedSection() ||
           _context.ChunkBuilder->NextAnchorPosition().z < _observerPosition + DefaultPlaceDistance;
}

bool RouteGenerationSystem::ShouldSpawnMoreChunks() const {
    // Only the back is tested, being the chunk that SpawnNearestChunk takes next.
    return !_chunkSpawnQueue.empty() && ZOf(_chunkSpawnQueue.back()) < _observerPosition + DefaultSpawnDistance;
}

Shared<WorkerQueue::Task> RouteGenerationSystem::Enqueue(Routine job) {
    return _jobs.emplace_back(WorkerQueue::Instance()->Enqueue(std::move(job)));
}

Routine RouteGenerationSystem::PreloadSpawnPools(ChunkTemplates templates, int amount) {
    for (const Ref<Chunk>& original : templates) {
        if (original) {
            _context.ChunkPool->GetTemplatePool(original->GetTransform())->preloadAmount = amount;
        }
    }
    // Set before the balance operations are counted, so that the count includes the blocks.
    _currentThemeAdapter->SetBlockPreloadAmounts(*_context.BlockPool);
    // A pass takes frames even with nothing to do, and the world would stand empty for them at the end of every run.
    if (_context.ChunkPool->GetBalanceOperations() + _context.BlockPool->GetBalanceOperations() == 0) {
        co_return;
    }
    PoolManager::BeginBalancing();
    while (PoolManager::Working()) {
        co_await NextFrame{};
    }
}

Routine RouteGenerationSystem::SpawnChunks() {
    while (ShouldPlaceMoreChunks()) {
        // A new section is asked for only once DidSpawnAllChunks holds. Without one, placing ends,
        // but the queued chunks below can still be spawned.
        if (DidSpawnAllChunks() &&
            !BeginNextSection(_context.ChunkBuilder->NextAnchorPosition().z - _currentStartPos.z)) {
            break;
        }
        PlaceNextChunk();
        co_await NextFrame{};
    }
    while (ShouldSpawnMoreChunks()) {
        SpawnNearestChunk();
        co_await NextFrame{};
    }
}

bool RouteGenerationSystem::BeginNextSection(float depth) {
    // The requested z goes along, and PlaceNextChunk reads it to choose between inserting and
    // appending.
    const Ref<SectionConfig> section = _context.RouteConfig->Scheduler()->GetNextSection(
        TruncateToInt(depth), _context.Random, _currentSectionRequestedZ);
    if (section) {
        _currentSection = section->MakeInstance(_context.Random);
    }
    return section != nullptr;
}

void RouteGenerationSystem::PlaceNextChunk() {
    ChunkBuilder& builder = *_context.ChunkBuilder;
    // The iterator moves on under the override too, or a queued section would never be reached.
    const Ref<Chunk> scheduled = _currentSection.Iterator->GetNextChunkTemplate(_context.Random);
    const Ref<Chunk> original = _quickPlayChunk->Asset ? _quickPlayChunk->Asset : scheduled;
    if (!original) {
        return EngineLog::Error(
            fmt::format("RouteGenerator: Section {} returned null chunk", _currentSection.Config->Name()));
    }

    const bool inserts = _currentSectionRequestedZ > 0;
    // The request is counted from the start of the route, so with the start shifted to -1000 a
    // request of 1200 means world z 200.
    const Ref<Chunk> placed =
        inserts ? builder.BeginChunkInsertPlacement(original, _currentSectionRequestedZ + _currentStartPos.z)
                : builder.BeginChunkPlacement(original);
    TarnoxChunk& chunk = *placed.As<TarnoxChunk>();

    const ConstraintPair* own = _currentSection.Config->GetConstraints(_context.Random);
    const ConstraintPair& forced = _context.RouteConfig->Constraints();
    // Each side is settled alone: a forced asset wins, then the section's own. With only the left
    // forced, the chunk gets the forced left and the section's right; if the section has no
    // constraints, the right stays unset.
    chunk.ChunkBlockRenderer()->Constraints = {forced.Left || !own ? forced.Left : own->Left,
                                               forced.Right || !own ? forced.Right : own->Right};
    chunk.Theme = _currentThemeAdapter;
    chunk.Prepare(_context.Random, _themeConfig, _currentSection.Config);
    // Off until SpawnNearestChunk turns them on.
    chunk.DisableColliders();
    if (inserts) {
        // The next chunk of the section is wanted behind this one: a request of 500 and a depth of
        // 90 make 590.
        _currentSectionRequestedZ += chunk.Depth();
        chunk.RefreshTracks();
    }
    builder.FinishChunkPlacement();

    _chunkSpawnQueue.emplace_back(&chunk);
    // An inserted chunk can lie before queued ones, so the order is made anew after each
    // placement.
    std::ranges::sort(_chunkSpawnQueue,
                      [](const Ref<TarnoxChunk>& a, const Ref<TarnoxChunk>& b) { return a->CompareTo(*b) < 0; });
}

void RouteGenerationSystem::SpawnNearestChunk() {
    TarnoxChunk& chunk = *_chunkSpawnQueue.back();
    _chunkSpawnQueue.pop_back();
    chunk.Spawn();
    chunk.EnableColliders();
    // Runs on after this method returns, and holds back a world shift until it is done.
    Enqueue(chunk.ChunkBlockRenderer()->SpawnBlockAssets(_currentThemeAdapter, _context.BlockPool,
                                                         FloorToInt(ZOf(&chunk)), &_context.Random));
}

VORN_REFLECT(RouteGenerationSystem, AssetSystem) {
    FIELDS(_origin, _startPos, _worldResetDistance, _routeConfig);
}

} // namespace VORN::Tarnox
