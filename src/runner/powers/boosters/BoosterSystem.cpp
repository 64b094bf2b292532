/*
 * Spends headstarts and score boosters, counts their tiers and runs the headstart flight. A button
 * press goes through a TryToUse method, which checks the tier and pays before calling the matching
 * Use method; the two activation events call the Use methods directly. A headstart then waits for
 * an answer: ScheduleLanding sends out a depth, and HandleLandingPlaced starts or extends the
 * flight when a z comes back. UpdateBoosterSystem follows the flight until the motor's finish
 * event clears the tier. The tier also picks the flight's settings, so it must be above 0 whenever
 * they are read.
 */
#include "runner/powers/boosters/BoosterSystem.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "meta/economy/ShopManager.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/FlyingState.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/entities/EventDespawner.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/spawning/SpawnController.h"
#include "runner/world/spawning/SpawnID.h"
#include "runner/world/spawning/Spawner.h"

namespace VORN::Tarnox {
namespace {

/// In the last fifth of the flight no further tier can be bought.
constexpr float LastChanceToExtend = 0.8f;

template <class T>
T& System() {
    return *SystemProvider::Instance()->GetSystem<T>();
}

CharacterInfo& Character() {
    return *System<MainCharacterSystem>().MainCharacter();
}

// Tiers 0 to 2 pass silently; tier 3 is refused with a warning in the log.
bool IsBelowMaximum(int tier, std::string_view booster) {
    if (tier >= BoosterSystem::MaxBoosterTier)
        EngineLog::Warning(
            fmt::format("Attempting to increase the {} tier higher than 3! This should never happen", booster));
    return tier < BoosterSystem::MaxBoosterTier;
}

} // namespace

void BoosterSystem::Initialize() {
    AppManagers::CoreRunner().RunMultiplier->AssignScoreBoosterMultipliers(_boosterTierMultiplier);
    ResetBoosters();
    _activateHeadstartEvent->AddListener(this, &BoosterSystem::UseHeadstart);
    _activateScoreBoosterEvent->AddListener(this, &BoosterSystem::UseScoreBooster);
    _playerQuitRunEvent->AddListener(this, [this] {
        // ResetBoosters leaves the spawned power-ups alone, so they are removed separately.
        DespawnLandingPowerups();
        ResetBoosters();
    });
}

void BoosterSystem::Cleanup() {
    for (const auto& channel : {_activateHeadstartEvent, _activateScoreBoosterEvent, _playerQuitRunEvent})
        channel->RemoveListeners(this);
}

int BoosterSystem::HeadstartTier() const {
    return _activePowerups->HeadstartTier->Value();
}

int BoosterSystem::ScoreBoosterTier() const {
    return _activePowerups->ScoreBoosterTier->Value();
}

void BoosterSystem::ResetBoosters() {
    _activePowerups->HeadstartTier->SetValue(0);
    _activePowerups->ScoreBoosterTier->SetValue(0);
    _currentHeadstartDuration->SetValue(0);
    // A landing that was requested but not yet placed can no longer start a flight after the
    // reset.
    _landingPlacedEvent->OnTriggered.RemoveAll(this);
    HeadstartViewTimer = ScoreBoosterViewTimer = 0;
}

bool BoosterSystem::CanUseBooster(CurrencyType type) {
    return AppManagers::Profiles().Current->Wallet->HasCurrency(type) ||
           AppManagers::CoreRunner().IsBoosterAllowed(type);
}

// If no headstart can be used, the timer keeps its value, whereas the score booster's timer is set
// to 0.
void BoosterSystem::StartHeadstartTimer() {
    if (CanUseBooster(CurrencyType::HeadStarts))
        HeadstartViewTimer = _boosterViewWindow;
}

void BoosterSystem::StartScoreBoosterTimer() {
    ScoreBoosterViewTimer = CanUseBooster(CurrencyType::ScoreBoosters) && !ScoreBoosterMaxed() ? _boosterViewWindow : 0;
}

// The callback keeps a reference to `viewTimer`, so callers must pass something that outlives this
// call; both pass members. A purchase reopens the button's window, but the callback itself uses no
// booster.
bool BoosterSystem::TryToPay(CurrencyType type, float& viewTimer) {
    // Short of one, the offer opens for a single booster.
    return AppManagers::CoreRunner().ConsumeBooster(
        type, {.Show = true, .Closed = {this, [this, &viewTimer](bool bought) {
                                            AppManagers::Shop().DismissShortfallOffer(true);
                                            if (bought)
                                                viewTimer = _boosterViewWindow;
                                        }}});
}

// Payment is the last condition, so nothing is spent when the tier is full or the stumble state
// forbids a headstart.
void BoosterSystem::TryToUseHeadstart() {
    if (IsBelowMaximum(HeadstartTier(), "headstart") && Character().Stumble()->HeadstartAllowed() &&
        TryToPay(CurrencyType::HeadStarts, HeadstartViewTimer))
        UseHeadstart();
}

void BoosterSystem::TryToUseScoreBooster() {
    if (IsBelowMaximum(ScoreBoosterTier(), "score booster") &&
        TryToPay(CurrencyType::ScoreBoosters, ScoreBoosterViewTimer))
        UseScoreBooster();
}

// The tier is checked again because the activation event arrives here without passing through
// TryToUseScoreBooster.
void BoosterSystem::UseScoreBooster() {
    if (!IsBelowMaximum(ScoreBoosterTier(), "score booster"))
        return;
    ScoreBoosterViewTimer = _boosterViewWindow;
    _activePowerups->ScoreBoosterTier->SetValue(ScoreBoosterTier() + 1);
    if (_scoreBoosterAddedEvent)
        _scoreBoosterAddedEvent->Raise();
}

void BoosterSystem::UseHeadstart() {
    if (!IsBelowMaximum(HeadstartTier(), "headstart"))
        return;
    HeadstartViewTimer = _boosterViewWindow;
    // The tier goes up before ScheduleLanding, which reads entry tier - 1: the first headstart
    // uses entry 0, while a tier of 0 would be out of range.
    _activePowerups->HeadstartTier->SetValue(HeadstartTier() + 1);
    if (HeadstartTier() == 1)
        StartFlight();
    else
        _headstartIncreasedEvent->Raise();
    ScheduleLanding();
}

// Prepares the flight without making the motor fly, which waits for HandleLandingPlaced.
// Invincibility starts here already and lasts until HandleFlightFinished.
void BoosterSystem::StartFlight() {
    _headstartEngagedEvent->Raise();
    CharacterMotor& motor = *Character().Motor();
    motor.Events().OnFlightFinished.Add(this, &BoosterSystem::HandleFlightFinished);
    _headstartTime = 0;
    _startZ = motor.WorldPlacerPosition().z;
    _currentHeadstartDuration->SetValue(1);
    Character().Stumble()->AddInvincibilityOwner(this);
    // Power-ups left from an earlier landing must go, or HandleLandingPlaced would move them
    // instead of spawning new ones.
    DespawnLandingPowerups();
}

void BoosterSystem::ScheduleLanding() {
    const HeadstartTierConfig& tier = CurrentHeadstartConfig();
    const float depth = Character().Motor()->WorldPlacerPosition().z - System<RouteGenerationSystem>().StartPos().z;
    // Removing first keeps a single listener when a tier is added before the previous landing was
    // placed. Listening before the request means that an answer given during Raise is not missed.
    _landingPlacedEvent->OnTriggered.RemoveAll(this);
    _landingPlacedEvent->AddListener(this, &BoosterSystem::HandleLandingPlaced);
    // The landing lies as far ahead as the rest of the flight reaches. At depth 100, with 4 of 10
    // seconds flown at speed 50, it is 100 + 6 * 50 = 400.
    _scheduleLandingEvent->Raise(depth + (tier.Duration - _headstartTime) * tier.FlightSpeed);
}

void BoosterSystem::HandleLandingPlaced(float z) {
    _landingPlacedEvent->OnTriggered.RemoveAll(this);
    // The tier may have dropped to 0 since the request, and the settings could not be read then.
    if (!HeadstartActive())
        return;
    const HeadstartTierConfig& tier = CurrentHeadstartConfig();
    CharacterMotor& motor = *Character().Motor();
    // Measured from take-off, not from the runner's present place, so an extension passes the
    // length of the whole flight. From 100 to 700 at speed 60 that is 10 seconds.
    const float duration = (z - _startZ) / tier.FlightSpeed;
    if (motor.IsFlying())
        motor.ExtendFlight(tier.Height, duration, tier.FlightSpeed);
    else
        motor.Fly(tier.Height, duration, tier.FlightSpeed, _heightAdjustTime);
    // Null if the motor's current state is not a flying one; UpdateBoosterSystem then leaves the
    // flight's progress alone.
    _flyingState = std::dynamic_pointer_cast<FlyingState>(motor.CurrentState());

    // A higher tier moves the power-ups already waiting to the new landing instead of spawning a
    // second set.
    if (_despawner)
        _despawner->GetTransform().SetPosition({0, 0, z});
    else
        SpawnLandingPowerups(z);
    for (const Ref<SpawnID>& id : _spawnIds)
        System<SpawnController>().NotifySpawnIDUsed(id, z);
}

void BoosterSystem::SpawnLandingPowerups(float z) {
    _despawner = Instantiate(_despawnerTemplate, Vec3(0, 0, z), Quat());
    // The shuffled list gives its first three entries to lanes -1, 0 and 1, so with more than
    // three the choice varies as well as the order. Fewer than three would make `at` throw.
    VornRandomContainer::Instance().Random.Shuffle(_spawnIds);
    for (int lane = -1; lane <= 1; ++lane) {
        const Vec3 place(static_cast<float>(lane) * WorldConstants::CellWidth, CurrentHeadstartConfig().Height, z);
        _spawnIds.at(lane + 1)->Spawner()->Spawn(place, &_despawner->GetTransform(), nullptr);
    }
    // Called once the three power-ups have been spawned under it.
    _despawner->Init();
}

void BoosterSystem::DespawnLandingPowerups() {
    // The member is emptied before the despawning, so a repeated call does nothing.
    if (const Ref<EventDespawner> despawner = std::exchange(_despawner, nullptr))
        despawner->DespawnAll();
}

void BoosterSystem::UpdateBoosterSystem() {
    HeadstartViewTimer -= Time::DeltaTime();
    ScoreBoosterViewTimer -= Time::DeltaTime();
    if (!HeadstartActive() || !_flyingState)
        return;
    // Done each frame, so a window reopened late in the flight closes again. With a duration of 10
    // seconds this starts at 8; a timer already below zero is left as it is.
    if (_headstartTime >= LastChanceToExtend * CurrentHeadstartConfig().Duration)
        HeadstartViewTimer = std::min(HeadstartViewTimer, 0.0f);
    // Time counts from when the flying state is known, not from the button press.
    _headstartTime += Time::DeltaTime();
    _currentHeadstartDuration->SetValue(std::max(0.0f, 1 - _flyingState->FlightDelta()));
}

// The take-off point shifts with the world, or the duration worked out from it in
// HandleLandingPlaced would be wrong by `amount`.
void BoosterSystem::WorldReposition(float amount) {
    _startZ -= amount;
    if (_despawner)
        _despawner->GetTransform().SetPosition(_despawner->GetTransform().Position() - Vec3(0, 0, amount));
}

void BoosterSystem::FinishFlightIfNeeded() {
    CharacterMotor& motor = *Character().Motor();
    if (!motor.IsFlying())
        return;
    // Ending through the motor's event lets HandleFlightFinished do the same tidying as after a
    // full flight.
    motor.Events().OnFlightFinished.Raise();
    motor.SetIsFlying(false);
}

void BoosterSystem::HandleFlightFinished() {
    CharacterMotor& motor = *Character().Motor();
    motor.Events().OnFlightFinished.RemoveAll(this);
    // A reset during the flight has already set the tier to 0; the landing speed is then skipped,
    // but invincibility is still removed. The settings must be read before the tier is cleared
    // below.
    if (HeadstartActive()) {
        motor.AdjustSpeedTarget(CurrentHeadstartConfig().LandSpeedOffset);
        _speedChangeEventChannel->Raise();
    }
    Character().Stumble()->RemoveInvincibilityOwner(this);
    _flyingState = nullptr;
    _activePowerups->HeadstartTier->SetValue(0);
    _currentHeadstartDuration->SetValue(0);
    _headstartEndedEvent->Raise();
}

VORN_REFLECT(HeadstartTierConfig) {
    FIELDS(Duration, FlightSpeed, LandSpeedOffset, Height);
}
VORN_REFLECT(BoosterSystem, AssetSystem) {
    FIELDS(_activePowerups, _boosterViewWindow, _activateHeadstartEvent, _activateScoreBoosterEvent,
           _headstartEngagedEvent, _headstartIncreasedEvent, _headstartEndedEvent, _scheduleLandingEvent,
           _landingPlacedEvent);
    FIELDS(_playerQuitRunEvent, _speedChangeEventChannel, _scoreBoosterAddedEvent, _heightAdjustTime, _headstartTiers,
           _currentHeadstartDuration, _spawnIds, _despawnerTemplate, _boosterTierMultiplier);
}

} // namespace VORN::Tarnox
