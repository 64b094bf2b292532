/*
 * Routes each granted reward by type to the wallet, trophies, season, upgrades or a registered
 * keeper, and picks a substitute when a reward cannot be received. `AddReward` applies upgrades
 * and power-ups itself and passes the rest to `AddRewardToWallet`, where list and social grants
 * also end. Features must register their keepers and availability checks before the rewards that
 * depend on them are granted or tested. The static queries read those registrations through
 * `AppManagers::Rewards()`, not through an instance at hand.
 */
#include "meta/economy/RewardsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/EngineLog.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "foundation/common/SystemProvider.h"
#include "meta/economy/RewardShowing.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/RewardTierData.h"
#include "records/economy/ShopData.h"
#include "records/economy/WalletModel.h"
#include "records/events/TrophiesModel.h"
#include "records/powers/UpgradesModel.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void RewardsManager::AddRewardToWallet(const Shared<RewardItemData>& reward, RewardOrigin origin, bool forceQueue) {
    if (!reward)
        return;
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    switch (reward->Type) {
    case RewardType::LootBox:
        // The last argument is true only when neither `forceQueue` nor the origin asks for
        // queueing: a box from `Pickup` gives false, one from `SocialUnlock` gives true unless
        // `forceQueue` is set.
        profile.Wallet->AddPendingLootBox(reward->ID, origin, !forceQueue && !ShouldQueueLootboxFrom(origin));
        break;
    case RewardType::Currency: {
        const CurrencyType type = reward->GetCurrencyType();
        profile.Wallet->AddCurrency(type, reward->Value, origin, GetCurrencyExpiration(type));
        break;
    }
    case RewardType::Character:
    case RewardType::Hoverboard:
        if (IRewardKeeper* keeper = FindKeeper(reward->Type))
            keeper->KeepReward(*reward, origin);
        else
            EngineLog::Warning(Format("Nothing keeps the {0} {1} that was granted.", reward->Type, reward->ID));
        // Raised after `KeepReward` has returned, and also when no keeper was found.
        OnNonConsumableAdded.Raise();
        break;
    case RewardType::Trophy: profile.Trophies->AddTrophy(reward->ID); break;
    case RewardType::SeasonHuntToken: AppManagers::Season().AddSeasonTokens(reward->Value, false); break;
    case RewardType::ScoreMultiplier: AddPurchasedUpgrade(*reward); break;
    // Listed so that they do not reach the warning below. `AddReward` handles upgrades and
    // power-ups before it gets here; `AddRewardsToWallet` does not, so in its lists they have no
    // effect.
    case RewardType::City:
    case RewardType::Upgrade:
    case RewardType::Powerup: break;
    default: EngineLog::Warning(Format("{0} received as a reward! This shouldn't be happening yet!", reward->Type));
    }
}

void RewardsManager::Initialize() {
    // The reward list is read when the event fires, not now, so the game data need only be loaded
    // by then.
    AppManagers::Profiles().OnNewProfileStarted.Add(this, [this] {
        AddRewardsToWallet(GameDataManager::Instance().General()->NewProfileRewards, RewardOrigin::Default);
    });
}

IRewardKeeper* RewardsManager::FindKeeper(RewardType type) const {
    const auto found = _keepers.find(type);
    return found == _keepers.end() ? nullptr : found->second.Get();
}

void RewardsManager::AddRewardsToWallet(const RewardList& rewards, RewardOrigin origin) {
    for (const auto& reward : rewards)
        AddRewardToWallet(reward, origin);
}

// A null reward takes the last branch, where `AddRewardToWallet` ignores it.
void RewardsManager::AddReward(const Shared<RewardItemData>& reward, RewardOrigin origin) {
    if (reward && reward->Type == RewardType::Upgrade)
        AddPurchasedUpgrade(*reward);
    else if (reward && reward->Type == RewardType::Powerup)
        AddPurchasedPowerup({reward}, origin);
    else
        AddRewardToWallet(reward, origin);
}

// Treats every entry as a power-up without looking at its type, so the caller must filter the
// list, as `AddReward` does, and leave out nulls.
void RewardsManager::AddPurchasedPowerup(const RewardList& rewards, RewardOrigin origin) {
    for (const auto& reward : rewards)
        AppManagers::Profiles().Current->Upgrades->UpgradePowerupLevel(reward->ID, reward->Value, origin);
}

void RewardsManager::AddPurchasedUpgrade(const ProductData& product) {
    for (const auto& item : product.Items)
        AddPurchasedUpgrade(*item);
}

// Owning the login character is what marks these rewards as given: it is granted together with the
// extras, and once its keeper reports it as owned, a later sign-in gives nothing. Without a
// character keeper nothing is granted, not even the extras.
void RewardsManager::GiveSocialProviderRewards(std::string_view providerId) {
    const ICharacterRewards* characters = _characters.Get();
    if (providerId != "facebook" || !AppManagers::Profiles().Current->AllowsSocialRewards() || !characters)
        return;
    const auto character = characters->GetSpecialCharacterIdentifier(SpecialCharacterType::FacebookLogin);
    if (character == CharacterOutfitIdentifier::None || characters->IsOwned(character))
        return;
    // A copy, so that appending the character does not change the list in the game data.
    RewardList rewards = GameDataManager::Instance().Shop()->FreeStuff->AdditionalFacebookConnectRewards;
    rewards.push_back(New<RewardItemData>(RewardType::Character, character.ToString()));
    AddRewardsToWallet(rewards, RewardOrigin::SocialUnlock);
    const auto systems = SystemProvider::Instance();
    if (const auto views = systems ? systems->GetSystemOf<RewardShowing>() : nullptr)
        views->ShowGrantedRewards(rewards);
}

bool RewardsManager::ShouldQueueLootboxFrom(RewardOrigin origin) {
    using enum RewardOrigin;
    return origin == Default || origin == Pickup || origin == WordHunt || origin == ZodovEzuzavo;
}

int64_t RewardsManager::GetCurrencyExpiration(CurrencyType type) {
    return CurrencyExtensions::IsExpirableCurrency(type) ? AppManagers::Season().GetEventCoinsExpirationValue() : 0;
}

int64_t RewardsManager::GetProductExpiration(const ProductModifier& data) {
    // Widened before the multiplication: a duration of 3,000,000 becomes 3,000,000,000, which is
    // more than a 32-bit integer holds.
    return AppManagers::Scheduler().GetExpirationFromDuration(int64_t{data.Duration} * 1000, data.ExpirationStrategy);
}

bool RewardsManager::IsRewardAvailable(const RewardItemData& reward) {
    switch (reward.Type) {
    case RewardType::Currency: return CanReceiveCurrency(reward.GetCurrencyType());
    case RewardType::Character:
    case RewardType::Hoverboard:
    case RewardType::City: {
        const auto& availability = AppManagers::Rewards()._availability;
        const auto found = availability.find(reward.Type);
        // A type with no registered check counts as available, so its fallback is not used.
        return found == availability.end() || !found->second || found->second->CanReceiveReward(reward);
    }
    case RewardType::SeasonHuntToken: return AppManagers::Season().AllowLootTableSeasonTokens();
    default: return true;
    }
}

// Token currencies can be received only while an outfit still needs them, and event coins only
// during a season hunt that has not expired. Other currencies always can.
bool RewardsManager::CanReceiveCurrency(CurrencyType type) {
    if (Currency::IsTokenType(type))
        return HasTokensToReceive(type);
    const auto& hunt = AppManagers::Season().CurrentSeasonHunt;
    return type != CurrencyType::EventCoins || (hunt && !hunt->IsExpired);
}

int RewardsManager::GetRemainingRequiredTokens(CurrencyType type) {
    const ICharacterRewards* characters = AppManagers::Rewards()._characters.Get();
    // Without a character keeper the answer is 0, so every token currency reads as not receivable
    // and `GetAvailableReward` turns to the fallback.
    return characters ? characters->RemainingRequiredTokens(type) : 0;
}

// The primary reward must not be null. Only its availability is tested; the fallback is returned
// as it is.
Shared<RewardItemData> RewardsManager::GetAvailableReward(const RewardWithFallback& reward, bool* wasAvailable) {
    const bool isAvailable = IsRewardAvailable(*reward.Reward);
    if (wasAvailable)
        *wasAvailable = isAvailable;
    return isAvailable ? reward.Reward : GetFallbackRewardFrom(reward);
}

// Goes by the stored claim marks rather than by present availability, so the answer stays the same
// when the player's needs change after the claim. The primary reward is looked at first and wins
// if both are marked.
Shared<RewardItemData> RewardsManager::GetClaimedReward(const RewardWithFallback& reward, bool* wasAvailable) {
    if (wasAvailable)
        *wasAvailable = reward.Reward->Claimed;
    return FindFirst(std::array{reward.Reward, reward.FallbackReward}, &RewardItemData::Claimed);
}

// Tries the reward's own fallback, then the global entry for its type, and last a fixed 10 coins,
// so that there is a result even when the data names none.
Shared<RewardItemData> RewardsManager::GetFallbackRewardFrom(const RewardWithFallback& reward) {
    if (reward.FallbackReward)
        return reward.FallbackReward;
    if (const auto entry =
            GameDataManager::Instance().General()->GlobalFallbackRewards.ValueOr(EnumName(reward.Reward->Type)))
        return CreateFallbackFrom(*reward.Reward, *entry->CustomIds.ValueOr(reward.Reward->ID, entry->Default));
    return New<RewardItemData>(RewardType::Currency, "Coins", 10);
}

Shared<RewardItemData> RewardsManager::CreateFallbackFrom(const RewardItemData& input,
                                                          const GlobalFallbackReward& fallback) {
    // A ratio scales with the reward replaced: 0.5 of a value of 25 is 12.5 and gives 12, while
    // 0.25 of 3 gives 0. Otherwise the amount stands alone, so 50 gives 50 whatever the value was.
    const float amount = fallback.Amount * (fallback.Type == GlobalFallbackRewardType::Ratio ? input.Value : 1);
    return New<RewardItemData>(fallback.Reward->Type, fallback.Reward->ID, TruncateToInt(amount));
}

RewardList RewardsManager::GetClaimableRewardsForTier(const RewardTierData& tier, int groupId) {
    RewardList rewards;
    if (!tier.IsUnclaimed() || !tier.IsGroup(groupId))
        return rewards;
    for (const auto& reward : tier.Rewards) {
        // Both null tests are needed because `GetAvailableReward` follows the primary reward
        // unchecked. A slot that is filled gives either that reward or its substitute.
        if (auto available = reward && reward->Reward ? GetAvailableReward(*reward) : nullptr)
            rewards.push_back(std::move(available));
    }
    return rewards;
}

// False for an empty list. The entries must not be null.
bool RewardsManager::ContainsNotConsumableReward(const RewardList& rewards) {
    return !std::ranges::all_of(rewards, &RewardItemData::IsConsumable);
}

// Adds up the values and keeps the highest multiplier: Coins 100 at multiplier 1, Keys 2 and Coins
// 50 at multiplier 2 become Coins 150 at multiplier 2, then Keys 2. The list comes by value, so
// sorting leaves the caller's order alone.
RewardList RewardsManager::MergeAllRewards(RewardList rewards) {
    std::ranges::stable_sort(rewards, [](const auto& a, const auto& b) { return CompareIgnoreCase(a->ID, b->ID) < 0; });
    RewardList merged;
    for (const auto& reward : rewards) {
        // The sort ignores case but this match does not, so "Coins" and "coins" end up next to
        // each other as separate entries. If either ID is empty the types decide instead; if both
        // are set, the types are not compared. The search starts at the back, where an equal ID
        // was most likely just added.
        const auto match = std::find_if(merged.rbegin(), merged.rend(), [&](const auto& other) {
            return other->ID.empty() || reward->ID.empty() ? other->Type == reward->Type : other->ID == reward->ID;
        });
        if (match == merged.rend()) {
            // Cloned because the sums below are written into the merged entry, and the original
            // object is shared with the caller.
            merged.push_back(reward->Clone());
            continue;
        }
        (*match)->Value += reward->Value;
        (*match)->Multiplier = std::max((*match)->Multiplier, reward->Multiplier);
    }
    return merged;
}

std::string RewardsManager::GetLocalizedRewardName(const RewardItemData& reward) {
    if (reward.IsCharacter()) {
        const auto id = reward.GetCharacterOutfitId();
        return id.IsDefault() ? LocalizationHelper::GetCharacterName(id.Character)
                              : LocalizationHelper::GetOutfitName(id.Character, id.Outfit);
    }
    if (reward.IsBoard()) {
        const auto id = reward.GetBoardUpgradeId();
        return id.IsDefault() ? LocalizationHelper::GetBoardName(id.Board)
                              : LocalizationHelper::GetBoardAndPowerFormatted(id);
    }
    // Any reward that is neither a character nor a board ends here and is named as an amount of
    // currency.
    return LocalizationHelper::GetCurrencyRewardText(reward.GetCurrencyType(), reward.Value);
}

} // namespace VORN::Tarnox
