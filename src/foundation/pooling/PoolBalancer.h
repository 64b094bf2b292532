#pragma once

#include "core/Event.h"
#include "foundation/pooling/SpawnPool.h"

namespace VORN {

/// The routine behind PoolManager's balancing, which runs on the default spawn pool. PoolManager owns the one
/// balancer for the life of the process; use it through PoolManager. Main thread only.
class PoolBalancer {
public:
    void Trigger();
    void Begin(Delegate<float> onProgress);
    bool Working() const { return _host != nullptr; }
    /// A pool calls this when its routines stop, so that the next trigger starts afresh.
    void StopIfHostedBy(SpawnPool& pool);

    bool Enabled = false;

private:
    /// One spawn pool's preloading or culling.
    struct PoolPriority {
        int Priority = 0;
        bool IsSpawnPriority = false;
        Ref<SpawnPool> Pool;
    };
    /// Smaller priorities first.
    struct PoolPriorityComparer {
        bool operator()(const PoolPriority& a, const PoolPriority& b) const { return a.Priority < b.Priority; }
    };

    Routine Balance();
    Routine RunPass(Delegate<float> onProgress);
    /// Returns the number of operations that the pass will take.
    int UpdatePriorityList();

    Ref<SpawnPool> _host;
    RoutineId _routine = 0;
    bool _restartBalancing = false;
    bool _forceRestartBalancing = false;
    /// For the next pass.
    Delegate<float> _onProgress;
    std::vector<PoolPriority> _priorities;
    /// The work done in this frame.
    Stopwatch _stopwatch;
};

} // namespace VORN
