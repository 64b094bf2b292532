#pragma once

#include "foundation/common/AssetSystem.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelFloat.h"
#include "foundation/signals/FloatVariable.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

class ActivePowerups;
class CharacterMotor;
class EventDespawner;
class FlyingState;
class SpawnID;

struct HeadstartTierConfig {
    float Duration = 0; ///< Seconds, from take-off.
    float FlightSpeed = 0;
    float LandSpeedOffset = 0; ///< How much of the speed ramp the landing skips.
    float Height = 0;
};

/// The two things that a player can spend at the start of a run, each up to three times: the headstart, a flight that
/// lands among three power-ups, and the score booster. The tiers live in `ActivePowerups`.
class BoosterSystem final : public AssetSystem {
public:
    static constexpr int MaxBoosterTier = 3;

    void Initialize() override;
    void Cleanup() override;
    /// Every frame of play.
    void UpdateBoosterSystem();
    void WorldReposition(float amount);
    void ResetBoosters();

    int HeadstartTier() const;
    int ScoreBoosterTier() const;
    bool HeadstartActive() const { return HeadstartTier() > 0; }
    bool ScoreBoosterActive() const { return ScoreBoosterTier() > 0; }
    bool HeadstartMaxed() const { return HeadstartTier() >= MaxBoosterTier; }
    bool ScoreBoosterMaxed() const { return ScoreBoosterTier() >= MaxBoosterTier; }
    /// The player has one, or has used one before.
    static bool CanUseBooster(CurrencyType type);

    void StartHeadstartTimer();
    void StartScoreBoosterTimer();
    void HideHeadstart() { HeadstartViewTimer = 0; }
    /// The buttons: they pay, or offer a way to more.
    void TryToUseHeadstart();
    void TryToUseScoreBooster();
    /// Ends any flight at once.
    void FinishFlightIfNeeded();

    /// Seconds for which each button still shows.
    float HeadstartViewTimer = 0;
    float ScoreBoosterViewTimer = 0;

private:
    VORN_REFLECTED;
    const HeadstartTierConfig& CurrentHeadstartConfig() const { return _headstartTiers.at(HeadstartTier() - 1); }
    /// Whether one was paid.
    bool TryToPay(CurrencyType type, float& viewTimer);
    void UseHeadstart();
    void UseScoreBooster();
    void StartFlight();
    void ScheduleLanding();
    void HandleLandingPlaced(float z);
    void HandleFlightFinished();
    void SpawnLandingPowerups(float z);
    void DespawnLandingPowerups();

    Ref<ActivePowerups> _activePowerups;
    float _boosterViewWindow = 5;
    Ref<EventChannel> _activateHeadstartEvent; ///< This and the next give a tier without payment.
    Ref<EventChannel> _activateScoreBoosterEvent;
    Ref<EventChannel> _headstartEngagedEvent, _headstartIncreasedEvent, _headstartEndedEvent;
    Ref<EventChannelFloat> _scheduleLandingEvent, _landingPlacedEvent;
    Ref<EventChannel> _playerQuitRunEvent;
    Ref<EventChannel> _speedChangeEventChannel;
    Ref<EventChannel> _scoreBoosterAddedEvent;
    float _heightAdjustTime = 1.5f;
    std::vector<HeadstartTierConfig> _headstartTiers;
    Ref<FloatVariable> _currentHeadstartDuration; ///< The share of the flight that is still ahead.
    std::vector<Ref<SpawnID>> _spawnIds;          ///< At least three.
    Ref<EventDespawner> _despawnerTemplate;
    std::vector<int> _boosterTierMultiplier = {5, 6, 7};

    float _headstartTime = 0;
    float _startZ = 0;
    Ref<EventDespawner> _despawner; ///< The parent of the landing's power-ups, so moving it moves those not yet taken.
    Shared<FlyingState> _flyingState;
};

} // namespace VORN::Tarnox
