#pragma once

#include "foundation/common/AssetSystem.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/route/ChunkBuilder.h"
#include "runner/world/route/QuickPlayChunkManager.h"
#include "runner/world/route/QuickPlaySectionConfigManager.h"
#include "runner/world/route/RouteConfig.h"
#include "runner/world/route/RouteContext.h"

namespace VORN::Tarnox {

class RunnerCoreThemeAdapter;
class TarnoxChunk;
class ThemeConfig;

/// Keeps the endless route built ahead of an observer and clears it away behind. The work is done in steps on the
/// worker queue.
class RouteGenerationSystem final : public AssetSystem {
public:
    static constexpr std::string_view ChunkPoolName = "Chunks";
    /// How far ahead chunks are placed, and how far ahead placed ones are spawned.
    static constexpr float DefaultPlaceDistance = 2000;
    static constexpr float DefaultSpawnDistance = 1800;

    void Initialize() override;
    void PrepareTheme(Ref<ThemeConfig> themeConfig);
    /// Drops the route and begins a new one, by default from its own config. Needs a theme. The pools of every chunk
    /// that the route may lay, and of the city's blocks, fill up on the worker queue before the route counts as ready.
    void PrepareRoute(Ref<RouteConfig> routeConfig = nullptr);
    /// Drops the route and all instances of the theme's templates.
    void UnloadTheme();

    /// Every frame.
    void Process(Vec3 observerPosition);
    /// Moves the route back along z. Call it when `ShouldResetWorld`.
    void WorldReposition(float amount);
    /// The start of the next chunk.
    Vec3 FindReviveSpot(Vec3 position) const;

    Vec3 Origin() const { return _origin; }
    /// Where the runner started this route; it moves with the world.
    Vec3 StartPos() const { return _currentStartPos; }
    float WorldResetDistance() const { return _worldResetDistance; }
    bool ShouldResetWorld() const { return _shouldResetWorld; }
    RouteContext& Context() { return _context; }
    Ref<RouteConfig> DefaultRouteConfig() const { return _routeConfig; }

    bool IsWorking() const { return _spawnJob && _spawnJob->State != WorkerQueue::Task::TaskState::Done; }
    bool DidSpawnAllChunks() const { return !_currentSection.IsValid() || !_currentSection.Iterator->HasNextChunk(); }
    bool ShouldPlaceMoreChunks() const;
    bool ShouldSpawnMoreChunks() const;

private:
    VORN_REFLECTED;

    Shared<WorkerQueue::Task> Enqueue(Routine job);
    void ClearRoute();
    /// Sets how many instances each template's pool keeps made, and runs while the pools are being filled.
    Routine PreloadSpawnPools(ChunkTemplates templates, int amount);
    Routine SpawnChunks();
    bool BeginNextSection(float depth);
    void PlaceNextChunk();
    void SpawnNearestChunk();

    Vec3 _origin{0, 0, -180}; ///< Where the first chunk begins.
    Vec3 _startPos;
    float _worldResetDistance = 50000;
    Ref<RouteConfig> _routeConfig;

    RouteContext _context;
    Vec3 _currentStartPos;
    SectionInstance _currentSection;
    float _currentSectionRequestedZ = 0;            ///< Above 0, the depth at which its next chunk is inserted.
    std::vector<Ref<TarnoxChunk>> _chunkSpawnQueue; ///< Placed but not spawned; the nearest is last.
    Shared<WorkerQueue::Task> _spawnJob;
    std::vector<Shared<WorkerQueue::Task>> _jobs; ///< All that may be unfinished.
    Shared<RunnerCoreThemeAdapter> _currentThemeAdapter;
    Ref<ThemeConfig> _themeConfig;
    VornRandom _assetSpawnRandom;
    float _observerPosition = 0;
    bool _shouldResetWorld = false;
    Ref<QuickPlayChunkManager> _quickPlayChunk;
    Ref<QuickPlaySectionConfigManager> _quickPlaySection;
};

} // namespace VORN::Tarnox
