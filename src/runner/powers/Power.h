#pragma once

#include "runner/powers/PropertyValues.h"

namespace VORN::Tarnox {

class PowerConfig;
class PowerEffect;

/// Something that the runner has for a while. It keeps the time; its effects, which are its children, do the work.
/// `PowerSystem` makes, ticks and removes it. A pause stops the clock, but leaves the effects on.
class Power final : public Component {
public:
    enum class DurationType {
        ExpireAfterDuration,
        Permanent, ///< Stays in the system, and cools down after each use.
    };
    enum class ActivationType { Immediate, DoubleTap, Passive };
    enum class StatusType { Inactive, Active, OnCooldown, Expired, Paused };

    void Initialize(Ref<PowerConfig> config, const Tarnox::PropertyValues& propertyValues);
    void Activate();
    void Deactivate();
    /// Ends it for good.
    void Expire();
    void UpdatePower();
    /// Off, and ready at once.
    void Reset();
    void SetOffCooldown();
    void Refresh() { _elapsedTime = 0; }
    void UpdateElapsedTime(float time);
    /// Has the rest of the duration run out in `offset` seconds.
    void AdjustDuration(float offset);

    void PauseIfNeeded(Power& other);
    void PauseByHeadstartIfNeeded();
    void RestartedOnHeadstartEnd();
    bool CanBePaused() const;

    float TimeLeft() const;
    /// What is left, from 1 to 0.
    float ActiveDurationRatio() const;
    /// What has passed, from 0 to 1.
    float CooldownRatio() const;
    bool IsActiveOrPaused() const { return Status == StatusType::Active || Status == StatusType::Paused; }
    const Tarnox::PropertyValues& PropertyValues() const { return _propertyValues; }

    Ref<PowerConfig> Config;
    StatusType Status = StatusType::Inactive;

private:
    bool ShouldBePausedByGroup(const PowerConfig& otherPowerConfig) const;
    bool CoolsDown() const;
    void Pause();
    void UpdateActive();
    void UpdatePaused();

    std::vector<Ref<PowerEffect>> _effects;
    float _elapsedTime = 0;
    float _cooldownTimer = 0;
    float _timeRatio = 1;
    Tarnox::PropertyValues _propertyValues;
    StatusType _statusPriorPause = StatusType::Inactive;
    std::vector<Ref<Power>> _currentlyPausedBy;
    bool _isPausedByHeadstart = false;
};

} // namespace VORN::Tarnox
