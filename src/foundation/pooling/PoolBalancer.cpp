#include "foundation/pooling/PoolBalancer.h"

#include "core/EngineLog.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN {

namespace {

bool PreloadOne(TemplatePool& pool) {
    // Preloading beyond the cull level would feed the culling for ever.
    const int wanted = pool.cullDespawned ? std::min(pool.preloadAmount, pool.cullAbove) : pool.preloadAmount;
    if (pool.totalCount() >= wanted || pool.IsInvalid() || !pool.spawnPool || !pool.spawnPool->group) {
        return false;
    }
    const Ref<Transform> instance = pool.SpawnNew();
    if (instance) {
        pool.DespawnInstance(*instance, false);
    }
    return instance != nullptr;
}

/// Instances in use are left for later: each asks for a new pass when it comes back.
bool CullOne(TemplatePool& pool) {
    return pool.cullDespawned && pool.totalCount() > pool.cullAbove && pool.CullOne();
}

/// False when there is nothing more to do. One broken template must not stop the rest from being balanced.
bool Operate(TemplatePool& pool, bool preload) {
    bool operated = false;
    Guarded([&] { operated = preload ? PreloadOne(pool) : CullOne(pool); });
    return operated;
}

} // namespace

void PoolBalancer::Trigger() {
    if (!Enabled) {
        return;
    }
    _restartBalancing = true;
    if (Working()) {
        return;
    }
    // If the default pool has to be made, its own trigger gets here first.
    const Ref<SpawnPool> host = PoolManager::GetDefaultSpawnPool();
    if (!Working() && host->Owner().ActiveInHierarchy()) {
        _host = host;
        _routine = host->StartRoutine(Balance());
    }
}

void PoolBalancer::Begin(Delegate<float> onProgress) {
    _onProgress = onProgress;
    onProgress(0);
    _forceRestartBalancing = _restartBalancing = true;
    Trigger();
}

void PoolBalancer::StopIfHostedBy(SpawnPool& pool) {
    if (_host == &pool) {
        pool.StopRoutine(_routine);
        _host = nullptr;
    }
}

Routine PoolBalancer::Balance() {
    co_await NextFrame{};
    _stopwatch.Restart();
    while (std::exchange(_restartBalancing, false)) {
        _forceRestartBalancing = false;
        const Delegate<float> onProgress = std::exchange(_onProgress, {});
        co_await RunPass(onProgress);
        Guarded([&] { onProgress(1); });
    }
    _host = nullptr;
}

Routine PoolBalancer::RunPass(Delegate<float> onProgress) {
    const int total = std::max(UpdatePriorityList(), 1);
    int done = 0;
    for (const PoolPriority& entry : _priorities) {
        for (int index = 0; entry.Pool && index < entry.Pool->TemplatePoolCount(); ++index) {
            const Shared<TemplatePool> pool = entry.Pool->GetTemplatePool(index);
            while (!_forceRestartBalancing && Operate(*pool, entry.IsSpawnPriority)) {
                ++done;
                if (_stopwatch.ElapsedMilliseconds() >= PoolManager::BalancingBudgetMS) {
                    Guarded([&] { onProgress(static_cast<float>(done) / static_cast<float>(total)); });
                    co_await NextFrame{};
                    _stopwatch.Restart();
                }
            }
        }
    }
}

int PoolBalancer::UpdatePriorityList() {
    _priorities.clear();
    int operations = 0;
    for (const auto& [name, pool] : PoolManager::Pools) {
        _priorities.push_back({pool->spawnPriority, true, pool});
        _priorities.push_back({pool->despawnPriority, false, pool});
        operations += pool->GetBalanceOperations();
    }
    std::ranges::stable_sort(_priorities, PoolPriorityComparer());
    return operations;
}

} // namespace VORN
