#pragma once

#include <cstdint>

namespace VORN::Tarnox {

/// Progress along a row of rewards, as a progress bar shows it.
class IRewardProgress {
public:
    virtual ~IRewardProgress() = default;

    virtual int64_t AbsoluteProgress() const = 0;
    virtual int PreviousRewardTarget() const = 0;
    virtual int NextRewardTarget() const = 0;
    virtual bool HasUnclaimedReward() const = 0;
};

} // namespace VORN::Tarnox
