#pragma once

#include "records/powers/ReviveData.h"

#include <utility>

namespace VORN::Tarnox {

/// The powers that come with the revive by ad which is on offer for one death. Made by
/// `ReviveSystem::CreateActiveBonus`, and shared with the revive screen until the runner is up again.
class BaseActiveReviveBonus {
public:
    explicit BaseActiveReviveBonus(ReviveData reviveData) : _reviveData(std::move(reviveData)) {}
    virtual ~BaseActiveReviveBonus() = default;

    /// Seconds that the revive screen waits while it offers this bonus.
    float ReviveTimeoutOverride() const { return _reviveData.ReviveTimeoutOverride; }
    /// Seconds before the player may close it then.
    float ReviveDelayBeforeInputOverride() const { return _reviveData.ReviveDelayBeforeInputOverride; }

    virtual bool HasBonus() const = 0;
    /// Each ad unlocks one of them. True for that kind even when it holds none.
    virtual bool HasMultipleRewards() const = 0;

private:
    ReviveData _reviveData;
};

} // namespace VORN::Tarnox
