/*
 * Passes what happens in runs and in the shop on to MissionsManager. Initialize finds the two
 * helpers and subscribes to their events, the shop and the run channels; Cleanup undoes those
 * subscriptions. Target updates travel together with the condition helper, so that the manager can
 * check a mission's condition at the moment of the update.
 */
#include "meta/events/missions/MissionSystem.h"

#include <algorithm>
#include <cmath>

#include "core/Reflect.h"
#include "core/Time.h"
#include "foundation/common/SystemProvider.h"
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

namespace VORN::Tarnox {
namespace {

// The ids must match exactly, including case. Any other item in a loot box counts for nothing.
bool IsMysteryBoxItem(const RewardItemData& item) {
    return item.ID == "mystery_box" || item.ID == "super_mystery_box" || item.ID == "mini_mystery_box";
}
} // namespace

// The mission system.

void MissionSystem::Initialize() {
    // Makes a repeated Initialize harmless. It must come before the helpers are looked up again,
    // since it unsubscribes from those held so far.
    Cleanup();
    AppManagers::Shop().PurchaseComplete.Add(this, &MissionSystem::HandlePurchaseComplete);
    // The provider and either helper may be missing. The purchase listener and the run channels
    // are connected all the same.
    if (const Ref<SystemProvider> provider = SystemProvider::Instance()) {
        _missionTargetHelper = provider->GetSystem<MissionTargetHelper>();
        _missionConditionHelper = provider->GetSystem<MissionConditionHelper>();
    }
    if (_missionTargetHelper) {
        _missionTargetHelper->TargetUpdate.Add(this, &MissionSystem::HandleTargetUpdate);
        _missionTargetHelper->TargetReset.Add(
            this, [](MissionTarget target) { AppManagers::Missions().OnTargetReset(target); });
    }
    if (_missionConditionHelper) {
        _missionConditionHelper->ConditionReset.Add(
            this, [](MissionCondition condition) { AppManagers::Missions().OnConditionReset(condition); });
    }
    if (_runStarted)
        _runStarted->AddListener(this, &MissionSystem::HandleRunStarted);
    if (_playerQuitRun)
        _playerQuitRun->AddListener(this, &MissionSystem::HandleRunEnded);
    if (_characterDied)
        _characterDied->AddListener(this, &MissionSystem::HandleCharacterDied);
}

void MissionSystem::Cleanup() {
    // Channels and helpers are tested because any of them may be unset; this also runs at the
    // start of the first Initialize, before a helper has been found.
    for (const auto& channel : {_runStarted, _playerQuitRun, _characterDied})
        if (channel)
            channel->RemoveListeners(this);
    if (_missionTargetHelper) {
        _missionTargetHelper->TargetUpdate.RemoveAll(this);
        _missionTargetHelper->TargetReset.RemoveAll(this);
    }
    if (_missionConditionHelper)
        _missionConditionHelper->ConditionReset.RemoveAll(this);
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
}

void MissionSystem::HandleRunStarted() {
    // HandleCharacterDied measures from this moment. A run started at 100.0 with a death at 142.5
    // reports 42.5 seconds.
    _runStartTime = Time::Now();
    // Brings the mask back to its starting value, so that lanes, powerups or a score booster of
    // the last run do not carry over.
    if (_missionConditionHelper)
        _missionConditionHelper->ResetConditions();
    AppManagers::Missions().ClearMissionsBeforeRun();
}

void MissionSystem::HandleRunEnded() {
    AppManagers::Missions().CalculateMissionsStateAfterRun();
}

void MissionSystem::HandleCharacterDied() {
    // Subtracts in double and narrows only the difference, which keeps the fraction exact enough
    // even when the clock has run for long.
    AppManagers::Missions().CalculateMissionsAfterDied(static_cast<float>(Time::Now() - _runStartTime));
}

void MissionSystem::HandleTargetUpdate(MissionTarget target, int amount) {
    // The manager takes the condition helper by reference, so without one the update is dropped.
    if (_missionConditionHelper)
        AppManagers::Missions().OnTargetUpdate(target, amount, *_missionConditionHelper);
}

void MissionSystem::HandlePurchaseComplete(const Shared<ProductData>& product) {
    // Only loot boxes that cost something count as bought.
    if (!product || product->ProductType != ProductType::LootBox || product->IsFree())
        return;
    // Each matching item makes its own update, with its value as the amount: items worth 3 and 1
    // give updates of 3 and 1. The call goes straight to the handler and does not raise the target
    // helper's event.
    for (const auto& item : product->Items)
        if (item && IsMysteryBoxItem(*item))
            HandleTargetUpdate(MissionTarget::BuyMysteryBox, item->Value);
}

VORN_REFLECT(MissionSystem, AssetSystem) {
    FIELDS(_runStarted, _playerQuitRun, _characterDied);
}

} // namespace VORN::Tarnox
