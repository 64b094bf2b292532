/*
 * Decides whether a player may enter a challenge, and sells, refunds and times that access.
 * ChallengeAccess derives a state from one instance's cost, requirements, running access and the
 * wallet balance; the ChallengeManager methods find the instance by city or id and pass it on. A
 * purchase hands the challenge model an end time, and later checks measure the instance's access
 * against the client clock. Cooldown skips and the choice of a bundle to offer are handled here as
 * well.
 */
#include "meta/challenges/ChallengeAccess.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeParts.h"
#include "meta/economy/PurchaseError.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/UpgradesMetaHelper.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/crew/SkinnableItemData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/WalletModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {

using ChallengeParts::GameData;
using ChallengeParts::HasUnclaimedEliteTier;

VORN_ENUM(AccessState, None, FreeAccess, PurchaseAccessAvailable, PurchaseAccessNotAvailable, TravelStarted, Disabled,
          NotAvailable, Gated);

bool ChallengeAccess::DoesPlayerQualify(const ChallengeInstanceData& challengeInstance) const {
    return challengeInstance.AccessRequirementsMet();
}

// The first matching check wins: missing cost, requirements, free cost, running access, then the
// wallet. A player who does not qualify therefore gets Disabled even if the cost is free or access
// is already running.
AccessState ChallengeAccess::GetAccessState(const ChallengeInstanceData& challengeInstance) const {
    const Shared<ParticipationCost>& cost = challengeInstance.ParticipationCost;
    if (!cost) {
        const int stage = challengeInstance.LastSeenGroupId;
        // Without a cost, only a staged challenge can be closed. If its last seen group has no
        // group-locked rewards, claimable rewards there give Disabled, a challenge that is
        // complete and claimed gives FreeAccess, and the rest give Gated.
        if (challengeInstance.IsStagedChallenge() && !challengeInstance.HasGroupLockedRewards(stage)) {
            if (challengeInstance.HasClaimableRewards(stage))
                return AccessState::Disabled;
            return challengeInstance.IsCompleteAndClaimed() ? AccessState::FreeAccess : AccessState::Gated;
        }
        return AccessState::FreeAccess;
    }
    if (!DoesPlayerQualify(challengeInstance))
        return AccessState::Disabled;
    if (cost->IsFreeAccess())
        return AccessState::FreeAccess;
    // Tested before the wallet, so a player who has spent the money on access is not told that it
    // is too expensive.
    if (AppManagers::Challenges().IsAccessGranted(challengeInstance))
        return AccessState::TravelStarted;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    // A missing profile counts as a balance of 0. At a price of 100, a balance of 100 can buy and
    // 99 cannot.
    const int balance = profile ? profile->Wallet->GetCurrency(cost->Cost->CurrencyType) : 0;
    return balance < cost->Cost->Value ? AccessState::PurchaseAccessNotAvailable : AccessState::PurchaseAccessAvailable;
}

// The facade's part.

AccessState ChallengeManager::GetAccessState(const ChallengeInstanceData& instanceData,
                                             const std::string& targetCity) const {
    const Instance challenge = GetChallengeInTargetCity(targetCity);
    if (!challenge)
        return AccessState::None;
    // The caller's instance is judged itself if it is a city challenge for this city; otherwise
    // the one found for the city stands in. Case does not matter in city names.
    const bool inCity =
        instanceData.Kind == ChallengeKind::City && EqualsIgnoreCase(instanceData.TargetCity, targetCity);
    return Access.GetAccessState(inCity ? instanceData : *challenge);
}

bool ChallengeManager::IsAccessGranted(const ChallengeInstanceData& instanceData) const {
    // An end time of 0 or less means no access, whatever the time left. Exactly zero seconds left
    // still counts as granted.
    return instanceData.EndAccessTs > 0 && GetTimeLeftInChallenge(instanceData) >= 0;
}

double ChallengeManager::GetTimeLeftInChallenge(const ChallengeInstanceData& instanceData) const {
    return instanceData.GetTimeLeftSeconds(AppCore::Time().ClientUnixTime());
}

void ChallengeManager::PurchaseChallengeAccess(ChallengeInstanceData& challengeInstance, const Shared<Currency>& payout,
                                               float durationHours) {
    ChallengeModel* model = Model();
    if (!model || !payout)
        return;
    // The end is counted from this call, not from when the payment goes through. An hour is
    // 3,600,000 clock units, so 1.5 hours adds 5,400,000.
    const int64_t end =
        AppCore::Time().ClientUnixTime() + static_cast<int64_t>(std::llround(durationHours * 3600000.0));
    // Bought access that is still running is not bought again, and a wallet short of the price buys none.
    _with.Shop->Pay(
        {.Price = *payout,
         .CanHappen = [&] { return challengeInstance.GetTimeLeftSeconds(AppCore::Time().ClientUnixTime()) <= 0; },
         .Act = [&] { model->SetChallengeAccess(challengeInstance, payout, end); }});
}

void ChallengeManager::RefundAccessTransaction(ChallengeInstanceData& challengeInstance,
                                               const Shared<Currency>& payout) {
    ChallengeModel* model = Model();
    // The reset comes first, and money is returned only if the model reports that it took place. A
    // null payout is tested last, so it still resets the transaction but refunds nothing.
    if (!model || !model->ResetAccessTransaction(challengeInstance) || !payout)
        return;
    _with.Profiles->Current->Wallet->AddCurrency(payout->CurrencyType, payout->Value, RewardOrigin::Default);
}

// Gives the first match. An empty city name matches nothing, not even a city challenge whose own
// name is empty.
ChallengeManager::Instance ChallengeManager::GetChallengeInTargetCity(std::string_view targetCity) const {
    for (const Instance& instance : GetAllChallenges())
        if (instance->Kind == ChallengeKind::City && !targetCity.empty() &&
            EqualsIgnoreCase(instance->TargetCity, targetCity))
            return instance;
    return nullptr;
}

bool ChallengeManager::IsAccessInTargetCityFree(std::string_view targetCity) const {
    const Instance challenge = GetChallengeInTargetCity(targetCity);
    // A city without a challenge counts as free here, while GetAccessState answers None for it.
    return !challenge || Access.GetAccessState(*challenge) == AccessState::FreeAccess;
}

double ChallengeManager::GetAccessToTargetCityTimeLeft(std::string_view targetCity) const {
    const Instance challenge = GetChallengeInTargetCity(targetCity);
    // Zero also stands for a city that has no challenge.
    return challenge ? GetTimeLeftInChallenge(*challenge) : 0;
}

bool ChallengeManager::CanSkipCooldown(const std::string& challengeId) const {
    const Instance instance = GetChallenge(challengeId);
    // These are the conditions that SkipCooldown tests before it does anything.
    return instance && instance->Requirements && Model();
}

void ChallengeManager::SkipCooldown(const std::string& challengeId, const std::string& itemId, bool isBoard,
                                    const Delegate<PurchaseEventData>& result, bool alternativeCost) {
    const Instance instance = GetChallenge(challengeId);
    ChallengeModel* model = Model();
    // On this return the callback is not called and no event is raised.
    if (!instance || !instance->Requirements || !model)
        return;
    const Shared<ChallengeDataCollection> data = GameData();
    // Stays null when there is no game data or no skip configuration, and is passed on as null.
    const CurrencyConversionData* curve = data ? data->Common.SkipCooldownConfiguration.get() : nullptr;
    ChallengeRequirements& requirements = *instance->Requirements;
    Shared<Currency> cost;
    if (isBoard) {
        // The cost is worked out before the reset, while the item's cooldown is still in place.
        cost = requirements.GetBoardSkipCost(itemId, Now(), alternativeCost, curve);
        model->ResetCooldownItem<ChallengeRequirements::BoardKind>(*instance, itemId);
    } else {
        cost = requirements.GetCharacterSkipCost(itemId, Now(), alternativeCost, curve);
        model->ResetCooldownItem<ChallengeRequirements::CharacterKind>(*instance, itemId);
    }
    if (result)
        result(PurchaseEventData::BuildSuccess());
    OnSkipCooldown.Raise(itemId, cost);
}

ChallengeManager::Instance ChallengeManager::GetChallengeForItem(const SkinnableItemData& itemData) const {
    // One reading of the time serves the whole search, so all challenges are judged at the same
    // moment. The first running one that requires the item wins.
    const DateTime now = Now();
    for (const Instance& instance : GetAllChallenges())
        if (instance->IsRunning(now) && instance->Requirements &&
            instance->Requirements->IsItemRequired(itemData.ItemType(), itemData.ID))
            return instance;
    return nullptr;
}

std::string ChallengeManager::GetActiveBundleId() const {
    const Shared<ProfileModel>& profile = _with.Profiles->Current;
    // A permanent score multiplier rules out both bundles, the welcome pack included. Without a
    // profile this check is skipped and the promotions still decide.
    if (profile && profile->Upgrades->HasPermanentModifierFor(UpgradesMetaHelper::ScoreMultiplierUpgradeId))
        return {};
    // The order is the priority: if both are valid, the multiplier pack is returned. An empty
    // result means no bundle.
    for (const std::string_view bundle : {MultiplierPack, WelcomePack})
        if (IsProductValidForBundle(bundle))
            return std::string(bundle);
    return {};
}

bool ChallengeManager::IsProductValidForBundle(std::string_view value) const {
    // The value only finds the promotion; ownership is then checked by the promotion's own id. Its
    // time slot must be happening now, and its products must not be owned yet.
    const Shared<ScheduledPromotionData> promotion = _with.Shop->FindPromotionOf(value);
    return promotion && SchedulerManager::GetTimeSlotStatus(promotion->TimeSlot()).Happening &&
           !ShopManager::ArePromotionProductsOwned(promotion->ID);
}

} // namespace VORN::Tarnox
