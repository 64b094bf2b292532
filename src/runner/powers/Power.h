#pragma once

#include "engine/scene/Component.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

class CharacterInfo;
class PowerConfig;
class PowerEffect;

/// Names a tunable that powers add up.
class PropertyType final : public DataAsset {};

struct PropertyValue {
    Ref<Tarnox::PropertyType> PropertyType;
    float Value = 0;
};

/// The tunables in force, each entered by one list of a power's config.
class PropertyValues {
public:
    using Owner = std::vector<PropertyValue>;

    void AddValue(const Owner& owner, const PropertyValue& value);
    void RemoveAllFromOwner(const Owner& owner);
    /// Without asking the parent.
    bool HasProperty(const PropertyType* name) const;
    float GetPropertySumOrDefault(const PropertyType* name, float defaultValue) const;
    float GetPropertySum(const PropertyType* name) const { return GetPropertySumOrDefault(name, 0); }

    const PropertyValues* Parent = nullptr;

private:
    std::vector<std::pair<const Owner*, PropertyValue>> _values;
};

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

/// Switches one thing on and off for its power. Authored as a template, of which each power gets a copy.
class PowerEffect : public Component {
public:
    void Initialize(Power& owner) {
        OwnerPower = &owner;
        OnInitialized();
    }

    virtual void OnInitialized() {}
    virtual void OnDestroyed() {}
    virtual void OnUpdated() {}
    virtual void OnActivated() {}
    /// Also when the power was not active.
    virtual void OnDeactivated() {}

protected:
    template <class T>
    static T& System() {
        return *SystemProvider::Instance()->GetSystem<T>();
    }

    static CharacterInfo& Character();

    Ref<Power> OwnerPower;
};

/// One power at one upgrade level.
class PowerConfig final : public DataAsset {
public:
    Power::DurationType DurationType = Power::DurationType::ExpireAfterDuration;
    Power::ActivationType ActivationType = Power::ActivationType::Immediate;
    float BaseDuration = 10; ///< Seconds.
    float BaseCooldown = 10;
    std::string PowerId;
    std::vector<Ref<PowerEffect>> EffectTemplates;
    std::string MutexGroupName; ///< Adding a power ends the others of its group.
    std::string PauseGroupName;
    std::string PausedByGroupName;
    std::vector<Ref<PowerConfig>> PausedBy;
    bool PausedByHeadstart = false;
    std::vector<PropertyValue> ActivePropertyValues;
    std::vector<PropertyValue> PassivePropertyValues;
    std::vector<Ref<EventChannel>> OnActivated;
    std::vector<Ref<EventChannel>> OnDeactivated;
    std::vector<Ref<EventChannel>> OnExpired;
    bool IsRegularBoard = false;
    bool IsRandomBoard = false;
    bool IsFlightPower = false;
};

} // namespace VORN::Tarnox
