#pragma once

#include "runner/powers/Power.h"
#include "runner/powers/PowerConfig.h"
#include "runner/powers/PropertyValues.h"
#include "runner/session/RunPowers.h"

namespace VORN::Tarnox {

/// Owns the run's powers. They run only while `UpdatePowers` is called, which is while the run is being played.
class PowerSystem final : public RunPowers {
public:
    void Initialize() override;
    void Cleanup() override;
    void UpdatePowers();

    /// Ends the powers of its mutex group, and activates it unless it waits for a double tap.
    Ref<Power> AddPower(Ref<PowerConfig> powerConfig, const Delegate<Ref<Power>>& afterInitialize = {});
    /// Activates every power that waits for one.
    void TriggerDoubleTap();
    void SetPowerOffCooldown(const PowerConfig* config);
    void ExpireMutexGroup(std::string_view mutexGroup);
    void DeactivateMutexGroup(std::string_view mutexGroup);
    void RemoveAllNonPermanentPowers();
    void RemoveAllPowers();
    /// Leaves the permanent ones, ready for the next run.
    void DeactivateAndRemoveAllPowers();

    /// Whatever its status; null when there is none.
    Ref<Power> GetPower(std::string_view id) const;
    bool IsJetpackPowerActive() const { return GetPower("Jetpack") != nullptr; }
    bool IsFlightPowerActive() const { return IsActive(&PowerConfig::IsFlightPower); }
    bool IsRegularBoardActive() const { return IsActive(&PowerConfig::IsRegularBoard); }
    bool IsRandomBoardActive() const override { return IsActive(&PowerConfig::IsRandomBoard); }
    /// Some power waits for a double tap, and no random board is in the way.
    bool CanActivateDoubleTap() const;
    /// No double-tap power is running or cooling down.
    bool CanTriggerDoubleTap() const;

    Event<Ref<Power>> OnPowerActivated;

private:
    VORN_REFLECTED;
    bool IsActive(bool PowerConfig::* kind) const;
    /// From the newest; `visit` may add powers.
    void ForEach(FunctionRef<void(Power&)> visit);
    void ClearExpired();
    void HandleOnGameEndedRun() { RemoveAllNonPermanentPowers(); }
    void HandleOnHeadstartStarted();
    void HandleOnHeadstartEnded();

    Ref<EventChannel> _onPowerActivated; ///< For double-tap powers only.
    Ref<EventChannel> _onGameEndedRun;
    Ref<EventChannel> _onHeadstartStart;
    Ref<EventChannel> _onHeadstartEnd;
    Ref<Power> _powerTemplate;

    std::vector<Ref<Power>> _activePowers; ///< Of every status, oldest first.
    PropertyValues _propertyValues;
};

} // namespace VORN::Tarnox
