/*
 * Draws one try-item popup at random and accepts it if its pool still holds a character the player
 * could be offered. GetPopup stores the draw in _candidate, and OnValidate copies it to the static
 * _passed once the test succeeds. The model's state for each popup lists the products to leave
 * out.
 */
#include "meta/economy/CustomPopupRequirementTryItems.h"

#include "meta/economy/RewardedPopupConditionParts.h"

#include <cmath>

#include "content/gamedata/GameDataManager.h"
#include "core/EngineRandom.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/TryItemPopupState.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
using namespace RewardedPopupConditionParts;

bool CustomPopupRequirementTryItems::IsTryableProduct(std::string_view productId) {
    const auto products = GameDataManager::Instance().Products();
    // Each step passes null on, so an unknown product or one without a main item is simply not
    // tryable.
    const Shared<ProductData> product = products ? products->GetProduct(productId) : nullptr;
    const Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    return item && item->Type == RewardType::Character;
}

Shared<TryItemPopupData> CustomPopupRequirementTryItems::GetPopup() {
    // Cleared before anything can fail, so a refused or capped draw does not leave the popup of an
    // earlier test behind.
    _passed = _candidate = nullptr;
    RewardedPopupModel& model = Model();
    const DateTime now = AppCore::Time().ClientTime();
    // Counts a full 24 hours from the last reset, not a change of calendar day.
    if ((now - model.LastTryItemReset).TotalDays() >= 1)
        model.ResetTryPopupStates(now);
    const auto popups = Popups();
    if (!popups || popups->TryItemPopups.empty()) {
        LogIneligible("No try-item popup in the game data.");
        return nullptr;
    }
    const int count = static_cast<int>(popups->TryItemPopups.size());
    _candidate = popups->TryItemPopups[static_cast<std::size_t>(EngineRandom::Range(0, count))];
    return _candidate;
}

bool CustomPopupRequirementTryItems::OnValidate(const TryItemPopupData& popup) {
    const Shared<TryItemPopupState> state = Model().GetOrCreateTryItemState(popup.ID);
    // With a minimum of 5, a player with 4 runs is refused and one with 5 goes on. A list as long
    // as the pool leaves nothing to offer.
    if (AppManagers::Profiles().Current->Stats->TotalRuns < state->MinRunToShow ||
        state->LastOfferedProducts.size() >= popup.AvailableProducts.size())
        return false;
    int offerable = 0;
    for (const Shared<TryItemPoolEntry>& entry : popup.AvailableProducts) {
        if (!entry ||
            std::ranges::find(state->LastOfferedProducts, entry->ProductId) != state->LastOfferedProducts.end())
            continue;
        if (!IsTryableProduct(entry->ProductId)) {
            // Never drawn, so that the trial screen cannot open on nothing.
            LogIneligible("The try-item product " + entry->ProductId + " is no character of the catalogue.");
            state->LastOfferedProducts.push_back(entry->ProductId);
            continue;
        }
        // Needs no null tests: IsTryableProduct has just found this product and its main item.
        const auto product = GameDataManager::Instance().Products()->GetProduct(entry->ProductId);
        // Owned products join the list as if already offered, so the next test passes over them.
        // In a pool of four with one offered, one owned and one unfit, offerable ends at 1 and the
        // popup passes.
        if (ShopManager::IsProductItemOwned(*product->GetMainItem()))
            state->LastOfferedProducts.push_back(entry->ProductId);
        else
            ++offerable;
    }
    if (offerable == 0)
        return false;
    _passed = _candidate;
    return true;
}

} // namespace VORN::Tarnox
