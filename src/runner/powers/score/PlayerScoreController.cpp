/*
 * Feeds the points of the current run's session data and keeps no score itself. Distance and the
 * headstart award are added frame by frame in Update, while pickups and coins arrive through event
 * channels. All but the coins pass through AddScore, which applies the run's full multiplier;
 * coins use the base multiplier. The run-started channel resets the session and this component's
 * bookkeeping together, because Update works on the difference between the two.
 */
#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelInt.h"
#include "foundation/signals/EventVariable.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/world/effects/SmoothInt.h"

namespace VORN::Tarnox {

/// Turns distance, coins, pickups and headstarts into the run's points.
class PlayerScoreController final : public Component {
    static constexpr float HeadStartAwardDuration = 5;

    void OnEnable() override {
        ResetHeadstartAward();
        // This flag is separate from the manager's IsRunPaused: it holds until the countdown
        // starts or a new run begins, and Update scores nothing while either is set.
        _playerPausedRun->AddListener(this, [this] { _onRunLocalPause = true; });
        _gameCountdownStarted->AddListener(this, [this] { _onRunLocalPause = false; });
        _runStarted->AddListener(this, &PlayerScoreController::HandleRunStarted);
        // The end score is fixed with the base multiplier, not with the run's boosted total.
        _playerQuitRun->AddListener(this, [] { Session().SetEndGameScore(BaseMultiplier()); });
        _playerRevived->AddListener(this, &PlayerScoreController::ResetHeadstartAward);
        _coinsCollected->AddListener(this, &PlayerScoreController::HandleCoinsCollected);
        for (const Ref<EventChannel>& channel : _pickupEvents)
            channel->AddListener(this, [this] { AddScore(static_cast<float>(_pointsPerPickup)); });
        _activePowerups->HeadstartTier->OnChanged.Add(this, &PlayerScoreController::HandleHeadstartTier);
    }

    void OnDisable() override {
        for (const auto& channel :
             {_playerPausedRun, _gameCountdownStarted, _runStarted, _playerQuitRun, _playerRevived})
            channel->RemoveListeners(this);
        for (const Ref<EventChannel>& channel : _pickupEvents)
            channel->RemoveListeners(this);
        // The coin channel has another type than the channels in the list above, so it cannot
        // share their loop.
        _coinsCollected->OnTriggered.RemoveAll(this);
        _activePowerups->HeadstartTier->OnChanged.RemoveAll(this);
    }

    // Scores the distance gained since the last scored frame. With 1 point per unit, a step from
    // 120 to 122 plus 4 headstart points gives 6, before the multiplier. A delta of 0 still goes
    // through, so the headstart award is paid even when the distance stands still.
    void Update() override {
        const float delta = Session().Distance - _lastDistanceAdded;
        // Leaving before _lastDistanceAdded moves means that distance gained during a pause is
        // scored in the first frame after it. The headstart payout waits as well.
        if (AppManagers::CoreRunner().IsRunPaused || _onRunLocalPause || delta < 0)
            return;
        _lastDistanceAdded = Session().Distance;
        AddScore(delta * _pointsPerDistance + static_cast<float>(_headStartPoints.Update()));
    }

    static RunSessionData& Session() { return AppManagers::CoreRunner().RunSessionData; }
    static int BaseMultiplier() { return AppManagers::ScoreMultiplier().BaseMultiplierSum(); }
    // The multiplier is read at the moment of the award, so a later change does not rescale points
    // already added.
    static void AddScore(float amount) {
        Session().AddPoints(amount * static_cast<float>(AppManagers::CoreRunner().RunMultiplier->TotalValue()));
    }

    void HandleRunStarted() {
        Session().Reset();
        ResetHeadstartAward();
        // Must go back together with the session's distance. If it stayed at 900, the delta would
        // be negative and nothing would score until the new run had passed 900.
        _lastDistanceAdded = 0;
        _onRunLocalPause = false;
    }

    /// The coins themselves are booked with the run's other pickups; powers and boosters do not raise a coin's points.
    void HandleCoinsCollected(int coins) {
        // With the default 2 points per coin, 5 coins at a base multiplier of 12 give 120 points.
        Session().AddPoints(static_cast<float>(coins * _pointsPerCoin * BaseMultiplier()));
    }

    void HandleHeadstartTier(int tier) {
        // Tiers count from 1: tier 2 reads index 1, which is 650 by default. Tier 0, to which the
        // powers are reset, and tiers beyond the list leave the target alone.
        if (tier >= 1 && tier <= std::ssize(_headstartTierPoints))
            _headStartPoints.Target = _headstartTierPoints[tier - 1];
    }

    void ResetHeadstartAward() {
        _headStartPoints = 0;
        _headStartPoints.Duration = HeadStartAwardDuration;
    }

    VORN_REFLECTED;
    int _pointsPerPickup = 30;
    int _pointsPerCoin = 2;
    float _pointsPerDistance = 1;
    std::vector<int> _headstartTierPoints = {250, 650, 1650};
    Ref<EventChannel> _playerPausedRun;
    Ref<EventChannel> _gameCountdownStarted;
    Ref<EventChannel> _runStarted;
    Ref<EventChannel> _playerQuitRun;
    Ref<EventChannel> _playerRevived;
    Ref<EventChannelInt> _coinsCollected;
    std::vector<Ref<EventChannel>> _pickupEvents;
    Ref<ActivePowerups> _activePowerups;

    SmoothInt _headStartPoints; ///< The award, as it is being paid out.
    float _lastDistanceAdded = 0;
    bool _onRunLocalPause = false;
};

VORN_REFLECT(PlayerScoreController, Component) {
    FIELDS(_pointsPerPickup, _pointsPerCoin, _pointsPerDistance, _headstartTierPoints, _playerPausedRun,
           _gameCountdownStarted, _runStarted, _playerQuitRun, _playerRevived, _coinsCollected, _pickupEvents,
           _activePowerups);
}

} // namespace VORN::Tarnox
