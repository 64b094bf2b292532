/*
 * Decides whether each rewarded popup may be offered. The shared `Validate` fetches the popup from
 * game data, rejects it while its advertisement is capped, then asks the kind's own `OnValidate`.
 * These tests also write to the profile: they start the offline earnings clock, reset the try-item
 * states and record products that cannot be offered. The try-item test leaves the popup that
 * passed in a static slot for the code that opens it. The purchase offer after a trial skips the
 * advertisement check and goes by the index of the popup last tried.
 */
#include "meta/economy/RewardedPopupConditions.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/random/VornRandom.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"

#include <cmath>

namespace VORN::Tarnox {

namespace {

RewardedPopupModel& Model() {
    return *AppManagers::Profiles().Current->RewardedPopups;
}

Shared<RewardedPopupDataCollection> Popups() {
    return GameDataManager::Instance().RewardedPopups();
}

void LogIneligible(std::string_view message) {
    AppLegacyLoggers::Instance().UI.Warning("[RewardedPopups] " + std::string(message));
}

} // namespace

// `GetPopup` runs before the cap test, so its side effects, such as the reset of the try-item
// states, happen even when the advertisement is capped. A popup without a placement ID, or a
// condition built without a cap source, goes straight to `OnValidate`.
template <class T>
bool CustomPopupRequirementRewardedpopup<T>::Validate(PopupPlacement) {
    const Shared<T> popup = GetPopup();
    if (!popup)
        return false;
    if (!popup->AdPlacementID.empty() && _ads && _ads->IsAdPlacementCapped(popup->AdPlacementID))
        return false;
    return OnValidate(*popup);
}

// The body of `Validate` is visible only in this file, so these lines emit it for each popup type;
// other files see just its declaration.
template class CustomPopupRequirementRewardedpopup<OfflineEarningsRewardedPopupData>;
template class CustomPopupRequirementRewardedpopup<TimedRichesRewardedPopupData>;
template class CustomPopupRequirementRewardedpopup<SurpriseGiftRewardedPopupData>;
template class CustomPopupRequirementRewardedpopup<TryItemPopupData>;

// Truncation drops the hour in progress: 2 hours 59 minutes give 2. A client clock set back by 90
// minutes gives -1.
int CustomPopupRequirementOfflineEarnings::HoursSinceLast() {
    return static_cast<int>(
        std::trunc((AppCore::Time().ClientTime() - Model().LastTimeOfflineEarningsGiven).TotalHours()));
}

int CustomPopupRequirementOfflineEarnings::GetOfflineEarnings(const OfflineEarningsRewardedPopupData& popup) {
    RewardedPopupModel& model = Model();
    // `MinValue` marks a clock that never started. Without this branch the whole span since that
    // date would count as hours away; with it, earnings count from this call on.
    if (model.LastTimeOfflineEarningsGiven == DateTime::MinValue()) {
        model.ResetOfflineEarningsDate(AppCore::Time().ClientTime());
        return 0;
    }
    return popup.GetCoinsEarned(HoursSinceLast());
}

// A missing collection and a missing popup both log and then go on to the return, which gives
// null; `Validate` reads that as not eligible.
Shared<OfflineEarningsRewardedPopupData> CustomPopupRequirementOfflineEarnings::GetPopup() {
    const auto popups = Popups();
    if (!popups || !popups->OfflineEarningsPopup)
        LogIneligible("No offline earnings popup in the game data.");
    return popups ? popups->OfflineEarningsPopup : nullptr;
}

bool CustomPopupRequirementOfflineEarnings::OnValidate(const OfflineEarningsRewardedPopupData& popup) {
    return GetOfflineEarnings(popup) > 0;
}

Shared<TimedRichesRewardedPopupData> CustomPopupRequirementTimedRiches::GetPopup() {
    const auto popups = Popups();
    if (!popups || !popups->TimedRichesPopup)
        LogIneligible("No timed riches popup in the game data.");
    return popups ? popups->TimedRichesPopup : nullptr;
}

bool CustomPopupRequirementTimedRiches::OnValidate(const TimedRichesRewardedPopupData& popup) {
    // Both rewards must roll: a popup with an empty slot would pay for an advertisement with nothing.
    if (popup.LootTableFirstReward() && popup.LootTableSecondReward())
        return true;
    // Names both tables, since the test above does not keep which of the two failed.
    LogIneligible("The loot tables of timed riches, " + popup.LootTableFirstRewardId + " and " +
                  popup.LootTableSecondRewardId + ", do not both exist.");
    return false;
}

Shared<SurpriseGiftRewardedPopupData> CustomPopupRequirementSurpriseGift::GetPopup() {
    const auto popups = Popups();
    if (!popups || !popups->SurpriseGiftPopup)
        LogIneligible("No surprise gift popup in the game data.");
    return popups ? popups->SurpriseGiftPopup : nullptr;
}

bool CustomPopupRequirementSurpriseGift::OnValidate(const SurpriseGiftRewardedPopupData& popup) {
    // Tests only that the box can be found, not what it would give.
    if (popup.LootBoxData())
        return true;
    LogIneligible("The surprise gift's box " + popup.LootBoxDataId + " does not exist.");
    return false;
}

// Each lookup tolerates a null from the one before, so a missing catalogue, an unknown product and
// a product without a main item all give false. `OnValidate` relies on this: after a true result
// it follows the product and its main item unchecked.
bool CustomPopupRequirementTryItems::IsTryableProduct(std::string_view productId) {
    const auto products = GameDataManager::Instance().Products();
    const Shared<ProductData> product = products ? products->GetProduct(productId) : nullptr;
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    return item && item->Type == RewardType::Character;
}

// Clears both slots first, so `PassedPopup()` is null from here until the new candidate passes.
Shared<TryItemPopupData> CustomPopupRequirementTryItems::GetPopup() {
    _passed = _candidate = nullptr;
    RewardedPopupModel& model = Model();
    const DateTime now = AppCore::Time().ClientTime();
    // Measures elapsed time, not calendar days: 23 hours after the last reset nothing happens, 24
    // hours after it the states are reset. This comes before `OnValidate` reads a state.
    if ((now - model.LastTryItemReset).TotalDays() >= 1)
        model.ResetTryPopupStates(now);
    const auto popups = Popups();
    if (!popups || popups->TryItemPopups.empty()) {
        LogIneligible("No try-item popup in the game data.");
        return nullptr;
    }
    // The list is not empty here, so there is an index to draw. One popup is drawn per check; if
    // it fails, no other is tried until the next check.
    const int count = static_cast<int>(popups->TryItemPopups.size());
    _candidate =
        popups->TryItemPopups[static_cast<std::size_t>(VornRandomContainer::Instance().Random.Range(0, count))];
    return _candidate;
}

bool CustomPopupRequirementTryItems::OnValidate(const TryItemPopupData& popup) {
    const Shared<TryItemPopupState> state = Model().GetOrCreateTryItemState(popup.ID);
    // A player with exactly `MinRunToShow` runs qualifies. Once as many products are listed as the
    // pool holds, for example 3 of 3, the walk below is skipped.
    if (AppManagers::Profiles().Current->Stats->TotalRuns < state->MinRunToShow ||
        state->LastOfferedProducts.size() >= popup.AvailableProducts.size())
        return false;
    // With a pool of A, B and C, where A is already listed, B is owned and C is neither, B joins
    // the list and C makes `offerable` 1, so the popup passes. Had C been owned too, the count
    // would stay 0 and all three would be listed.
    int offerable = 0;
    for (const Shared<TryItemPoolEntry>& entry : popup.AvailableProducts) {
        if (!entry ||
            std::ranges::find(state->LastOfferedProducts, entry->ProductId) != state->LastOfferedProducts.end())
            continue;
        if (!IsTryableProduct(entry->ProductId)) {
            // Never drawn, so that the trial screen cannot open on nothing.
            LogIneligible("The try-item product " + entry->ProductId + " is no character of the catalogue.");
            // Listing it also keeps the warning from repeating on later checks while the entry
            // stays listed.
            state->LastOfferedProducts.push_back(entry->ProductId);
            continue;
        }
        const auto product = GameDataManager::Instance().Products()->GetProduct(entry->ProductId);
        if (ShopManager::IsProductItemOwned(*product->GetMainItem()))
            state->LastOfferedProducts.push_back(entry->ProductId);
        else
            ++offerable;
    }
    if (offerable == 0)
        return false;
    // `popup` is the object `_candidate` points to; the shared pointer is stored so that the
    // opening gets the popup that was tested, not a new draw.
    _passed = _candidate;
    return true;
}

bool CustomPopupRequirementBuyTrialItem::Validate(PopupPlacement) {
    RewardedPopupModel& model = Model();
    if (model.LastTriedPopupIndex < 0)
        return false;
    const auto popups = Popups();
    // The stored index can outlive the game data it came from: with two popups left, an index of 2
    // is out of range. It is then reset instead of used, as it is when there is no popup data at
    // all.
    if (!popups || model.LastTriedPopupIndex >= static_cast<int>(popups->TryItemPopups.size())) {
        model.ResetLastTriedPopupIndex();
        return false;
    }
    return model.HasTriedItemReadyToBuy(popups->TryItemPopups[static_cast<std::size_t>(model.LastTriedPopupIndex)]->ID);
}

} // namespace VORN::Tarnox
