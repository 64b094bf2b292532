#pragma once

#include "foundation/async/WorkerQueue.h"
#include "foundation/common/ToggleValue.h"
#include "runner/world/chunks/BoundarySlotAssetType.h"
#include "runner/world/chunks/ConstraintPair.h"
#include "runner/world/route/SectionConfig.h"

namespace VORN::Tarnox {

class Scheduler;

/// What a route is made from.
class RouteConfig final : public DataAsset {
public:
    Ref<Tarnox::Scheduler> Scheduler() const { return _scheduler; }
    /// A side that is set here overrides that of every section.
    const ConstraintPair& Constraints() const { return _forceConstraints; }
    /// A new one at each call, unless it is forced.
    int Seed() const;
    bool IsSeedForced() const { return _forceSeed.On; }
    /// Makes every route from now on the same.
    void OverrideSeed(int seed) { _forceSeed = {true, seed}; }

private:
    VORN_REFLECTED;

    Ref<Tarnox::Scheduler> _scheduler;
    ToggleInt _forceSeed;
    ConstraintPair _forceConstraints;
};

} // namespace VORN::Tarnox
