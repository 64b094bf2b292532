/*
 * Translates game events into mission targets with amounts and raises them through TargetUpdate.
 * Pickups come from channels, spending and gains from the current profile's wallet, and the rest
 * from handlers called with a run's movement, time and points. Initialize connects the sources and
 * Cleanup leaves them. The profile listeners move along whenever another profile is loaded, so
 * _listenedProfile must always match the profile they were added to.
 */
#include "meta/events/missions/MissionTargetHelper.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/economy/ProductData.h"
#include "records/economy/WalletModel.h"
#include "records/profile/UserStatsModel.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {

namespace {

// Texts of different length are unequal, as std::ranges::equal compares whole ranges.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}
} // namespace

// The target helper.

template <class F>
void MissionTargetHelper::Listen(const Ref<EventChannel>& channel, F handler) {
    // Only channels that are set are recorded, and Cleanup works from that record. A channel
    // listened to twice, as the key channel is, appears there twice.
    if (!channel)
        return;
    channel->AddListener(this, handler);
    _eventCallbacks.push_back(channel);
}

void MissionTargetHelper::Initialize() {
    // Without this, a second Initialize would count every pickup twice.
    Cleanup();
    _runTimeTotal = 0;
    _runTimeValue = 0;
    // The last argument says whether the pickup also counts as a powerup. A magnet raises
    // PickupMagnets and PickupPowerups, while a key raises PickupKeys and CollectKeys but no
    // powerup target.
    const auto pickup = [this](const Ref<EventChannel>& channel, MissionTarget target, bool isPowerup) {
        Listen(channel, [this, target, isPowerup] { HandlePickup(target, isPowerup); });
    };
    pickup(_doubleScorePickedEvent, MissionTarget::PickupScoreMultiplers, true);
    pickup(_jetpackPickedEvent, MissionTarget::PickupJetpacks, true);
    pickup(_keyPickedEvent, MissionTarget::PickupKeys, false);
    pickup(_keyPickedEvent, MissionTarget::CollectKeys, false);
    pickup(_magnetPickedEvent, MissionTarget::PickupMagnets, true);
    pickup(_mysteryBoxPickedEvent, MissionTarget::PickupMysteryBoxes, false);
    pickup(_pogoStickPickedEvent, MissionTarget::PickupPogoSticks, true);
    pickup(_sneakersPickedEvent, MissionTarget::PickupSneakers, true);
    pickup(_wordTokenPickedEvent, MissionTarget::PickupWordTokens, false);
    pickup(_missionSkipped, MissionTarget::SkipMissions, false);
    pickup(_blockerPassed, MissionTarget::DodgeBarriers, false);
    // Connected without Listen, because its handler takes the number of coins. It is therefore not
    // in _eventCallbacks, and Cleanup has to leave it separately.
    if (_coinsCollectedEvent) {
        _coinsCollectedEvent->AddListener(this, [this](int coins) {
            Notify(MissionTarget::PickupCoins, coins);
            Notify(MissionTarget::CollectCoins, coins);
        });
    }

    AppManagers::WordHunt().OnWordHuntCompleted.Add(this, [this] { Notify(MissionTarget::CompleteWords, 1); });
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, &MissionTargetHelper::HandleProfileLoaded);
    // A profile loaded before this point will not announce itself again, so it is taken up at
    // once.
    if (profiles.Current)
        HandleProfileLoaded(*profiles.Current);
}

void MissionTargetHelper::Cleanup() {
    for (const Ref<EventChannel>& channel : _eventCallbacks)
        if (channel)
            channel->RemoveListeners(this);
    _eventCallbacks.clear();
    if (_coinsCollectedEvent)
        _coinsCollectedEvent->OnTriggered.RemoveAll(this);
    StopListeningToProfile();
    AppManagers::WordHunt().OnWordHuntCompleted.RemoveAll(this);
    AppManagers::Profiles().OnProfileLoaded.RemoveAll(this);
}

void MissionTargetHelper::HandleProfileLoaded(ProfileModel& profile) {
    // Leaves the former profile first. If the same profile is announced again, its changes are
    // still counted once.
    StopListeningToProfile();
    _listenedProfile = &profile;
    profile.Wallet->OnCurrencyUpdated.Add(this, &MissionTargetHelper::HandleCurrencyUpdated);
    profile.Stats->OnHighScoreChanged.Add(this, [this] { Notify(MissionTarget::BeatHighScore, 1); });
}

void MissionTargetHelper::StopListeningToProfile() {
    if (!_listenedProfile)
        return;
    // The profile may have been replaced since; only the current one can still be holding these listeners.
    if (const auto& current = AppManagers::Profiles().Current; current.get() == _listenedProfile) {
        current->Wallet->OnCurrencyUpdated.RemoveAll(this);
        current->Stats->OnHighScoreChanged.RemoveAll(this);
    }
    _listenedProfile = nullptr;
}

// Maps a wallet change to a target by currency and by sign. CollectCoins and CollectKeys thus have
// two sources, the pickups of a run and the gains seen here.
void MissionTargetHelper::HandleCurrencyUpdated(const Currency& currency, int delta, RewardOrigin origin) {
    // A skip's own price does not count for the SpendCoins mission that it skips.
    if (origin == RewardOrigin::MissionSkip)
        return;
    // A run's coins and keys were counted as they were picked up; their transfer home does not count again. Other
    // gifts of the run, as the first boards given for free, count as they come.
    if (delta > 0 && _listenedProfile && _listenedProfile->Wallet && _listenedProfile->Wallet->IsTransferringRun())
        return;
    MissionTarget increase = MissionTarget::None;
    MissionTarget decrease = MissionTarget::None;
    switch (currency.CurrencyType) {
    case CurrencyType::Coins: increase = MissionTarget::CollectCoins, decrease = MissionTarget::SpendCoins; break;
    case CurrencyType::Keys: increase = MissionTarget::CollectKeys, decrease = MissionTarget::SpendKeys; break;
    case CurrencyType::Hoverboards:
        increase = MissionTarget::CollectHoverboards, decrease = MissionTarget::SpendHoverboards;
        break;
    case CurrencyType::HeadStarts:
        increase = MissionTarget::CollectHeadstarts, decrease = MissionTarget::SpendHeadstarts;
        break;
    case CurrencyType::ScoreBoosters:
        increase = MissionTarget::CollectScoreBoosters, decrease = MissionTarget::SpendScoreBoosters;
        break;
    // Other currencies have no target, and their changes end here.
    default: return;
    }
    // Amounts are passed on as positive numbers: a change of -300 coins becomes SpendCoins with
    // 300, and one of +50 becomes CollectCoins with 50.
    if (delta >= 1)
        Notify(increase, delta);
    else
        Notify(decrease, -delta);
}

void MissionTargetHelper::HandleChallengeClaimed(std::string_view challengeId, const ChallengeInstanceData* current) {
    if (!EqualsIgnoringCase(challengeId, "dailyChallenge"))
        return;
    Notify(MissionTarget::DailyChallengeClaim, 1);
    // A claim counts in any case. Completion counts on top only when the challenge instance is
    // given and reports that it is complete and claimed, so null gives the claim alone.
    if (current && current->IsCompleteAndClaimed())
        Notify(MissionTarget::DailyChallengeComplete, 1);
}

// Reports only whole seconds and keeps the fraction in the total. With a total of 1.6 and 1 second
// reported, a delta of 0.5 gives 2.1 and notifies 1; a further 0.3 gives 2.4 and notifies nothing.
// A long frame may report several seconds at once.
void MissionTargetHelper::HandleRunTime(float delta) {
    _runTimeTotal += delta;
    const int whole = static_cast<int>(std::floor(_runTimeTotal));
    if (whole <= _runTimeValue)
        return;
    Notify(MissionTarget::StayInLane, whole - _runTimeValue);
    _runTimeValue = whole;
}

void MissionTargetHelper::HandleCharacterJump(bool isUserTriggered) {
    if (isUserTriggered)
        Notify(MissionTarget::Jump, 1);
}

void MissionTargetHelper::HandleCharacterLand(bool landedOnTrain) {
    if (landedOnTrain)
        Notify(MissionTarget::BoardTrain, 1);
}

void MissionTargetHelper::HandleCharacterStumble(const KeyAsset* entityType) {
    if (!entityType)
        return;
    // An obstacle type left unset in the data matches nothing, instead of being compared as null.
    const auto is = [entityType](const Ref<KeyAsset>& type) {
        return type && NamedAsset::Equals(entityType, type.Get());
    };
    // The chain raises at most one target for each stumble. Power boxes count as bushes, and
    // moving trains count as trains.
    if (is(_barrierType))
        Notify(MissionTarget::StumbleIntoBarriers, 1);
    else if (is(_bushType) || is(_powerBoxType))
        Notify(MissionTarget::StumbleIntoBushes, 1);
    else if (is(_lightType))
        Notify(MissionTarget::StumbleIntoLights, 1);
    else if (is(_trainType) || is(_movingTrainType))
        Notify(MissionTarget::StumbleIntoTrains, 1);
}

void MissionTargetHelper::HandlePointsChanged(int64_t points, int64_t previousPoints) {
    const int64_t gained = points - previousPoints;
    // A score that stays level or falls counts for nothing. Going from 1500 to 1750 notifies 250,
    // and a gain too large for an int is capped at INT32_MAX before the cast.
    if (gained > 0)
        Notify(MissionTarget::CollectScore, static_cast<int>(std::min<int64_t>(gained, INT32_MAX)));
}

// A powerup raises two updates, first its own target and then the general one.
void MissionTargetHelper::HandlePickup(MissionTarget target, bool isPowerup) {
    Notify(target, 1);
    if (isPowerup)
        Notify(MissionTarget::PickupPowerups, 1);
}

void MissionTargetHelper::Notify(MissionTarget target, int amount) {
    // None means that there is nothing to count, so listeners never receive it. Reset keeps the
    // same rule for TargetReset.
    if (target != MissionTarget::None)
        TargetUpdate.Raise(target, amount);
}

void MissionTargetHelper::Reset(MissionTarget target) {
    if (target != MissionTarget::None)
        TargetReset.Raise(target);
}

VORN_REFLECT(MissionTargetHelper, AssetSystem) {
    FIELDS(_coinsCollectedEvent, _doubleScorePickedEvent, _jetpackPickedEvent, _keyPickedEvent, _magnetPickedEvent,
           _mysteryBoxPickedEvent, _pogoStickPickedEvent, _sneakersPickedEvent, _wordTokenPickedEvent, _missionSkipped,
           _blockerPassed, _barrierType, _bushType, _lightType, _trainType, _movingTrainType, _powerBoxType);
    METHOD(HandleRunTime);
}

} // namespace VORN::Tarnox
