#pragma once

#include <cstdint>

#include "core/Event.h"
#include "foundation/common/AssetSystem.h"
#include "foundation/signals/EventChannel.h"
#include "meta/events/missions/MissionConditionHelper.h"
#include "meta/events/missions/MissionTargetHelper.h"
#include "records/economy/Currency.h"
#include "records/events/MissionData.h"
#include "records/events/MissionsData.h"

namespace VORN::Tarnox {

/// Connects both helpers, the run's start, death and end, and the shop to `MissionsManager`. A run system.
class MissionSystem : public AssetSystem {
public:
    void Initialize() override;
    void Cleanup() override;

private:
    VORN_REFLECTED;

    void HandleRunStarted();
    void HandleRunEnded();
    void HandleCharacterDied();
    void HandleTargetUpdate(MissionTarget target, int amount);
    void HandlePurchaseComplete(const Shared<struct ProductData>& product);

    Ref<EventChannel> _runStarted;
    Ref<EventChannel> _playerQuitRun;
    Ref<EventChannel> _characterDied;
    double _runStartTime = 0; ///< Game-clock seconds.
    Ref<MissionTargetHelper> _missionTargetHelper;
    Ref<MissionConditionHelper> _missionConditionHelper;
};

} // namespace VORN::Tarnox
