/*
 * Checks and completes purchases, answers what the player already owns, and keeps the claims of
 * free things. TryPurchaseProduct waits, then Purchase refuses what cannot be granted or is
 * already owned and hands the rest to Pay, which runs ProcessPurchasedProduct as its act. That
 * adds the items first and only then updates promotion counts, free timers and listeners. The
 * state lives in the current profile's wallet, shop and inventories, so a profile must be loaded
 * before these methods are used. The ownership questions share IsProductItemOwned, which judges a
 * single item.
 */
#include "meta/economy/ShopManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/TarnoxException.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/ShopModel.h"
#include "records/economy/WalletModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {

namespace {

constexpr std::string_view PartnerCampaignLinkWord = "partner";

// Looked up anew at each call, so no caller holds on to a profile that has since been replaced.
// One must be loaded, as the pointer is dereferenced untested.
ProfileModel& Profile() {
    return *AppManagers::Profiles().Current;
}

const FreeStuffData& FreeStuff() {
    return *GameDataManager::Instance().Shop()->FreeStuff;
}

/// Whether the catalogue has what the item names, so that granting it cannot fail.
bool CanGrant(const Shared<RewardItemData>& item) {
    if (!item)
        return false;
    const GameDataManager& data = GameDataManager::Instance();
    switch (item->Type) {
    case RewardType::Default: return false;
    case RewardType::Currency: return item->GetCurrencyType() != CurrencyType::None;
    case RewardType::LootBox: return data.LootBoxes()->GetLootBoxData(item->ID) != nullptr;
    case RewardType::Character: {
        const auto [id, outfit] = item->GetCharacterOutfitId();
        // An item that names no outfit means the default one, so it passes when the character has
        // that skin.
        return data.Characters()->GetOutfit(id, outfit.empty() ? DefaultSkinId : outfit) != nullptr;
    }
    case RewardType::Hoverboard: {
        const auto id = item->GetBoardUpgradeId();
        const auto board = data.Boards()->GetBoard(id.Board);
        // The default upgrade needs only the board itself; another must exist on that board.
        return board && (id.IsDefault() || board->GetUpgrade(id.Upgrade));
    }
    case RewardType::Upgrade:
    case RewardType::ScoreMultiplier: return data.Products()->Modifiers.contains(item->ID);
    // The remaining types are not looked up in the catalogue here.
    default: return true;
    }
}

// Lets Purchase sell a product whose character the player has only on trial, which the ownership
// test would otherwise turn away as already owned.
bool EndsATrial(const ProductData& product) {
    return !Profile().Wallet->OwnsProduct(product.Id) && std::ranges::any_of(product.Items, [](const auto& item) {
        return item->IsCharacter() && Profile().Characters->IsTemporaryOwnership(item->GetCharacterOutfitId());
    });
}

int WeeklyGiftOccurrence() {
    return SchedulerManager::GetTimeSlotStatus(FreeStuff().WeeklyFacebookGiftTimeSlot()).Occurrence;
}

} // namespace

void ShopManager::Initialize() {
    // The cleanup runs on profile loads and not here, so this has to be called before the first
    // load that needs it.
    AppManagers::Profiles().OnProfileLoaded.Add(&CleanupResolvedPromotions);
}

// The arguments are taken by value because the coroutine outlives the caller's statement;
// references could dangle after the first Yield. The manager itself is not kept alive by this and
// must last until the callback.
Task<> ShopManager::TryPurchaseProduct(Shared<ProductData> product, Delegate<PurchaseEventData> purchaseCallback,
                                       ShortfallOffer shortfall) {
    co_await Yield();
    // The answer if Purchase throws, since the assignment below then never happens. A null
    // product, a missing cost and an item that cannot be granted thus all report ProductNotFound.
    auto result = PurchaseEventData::BuildFailure(product, PurchaseError::ProductNotFound);
    try {
        result = Purchase(product, std::move(shortfall));
    } catch (...) {
        FirebaseCrashlyticsWrapper::LogException(std::current_exception());
    }
    if (!product || result.Status == PurchaseStatus::AlreadyPurchased)
        co_await Yield();
    // Outside the try block, so an error in the callback is not mistaken for a failed purchase.
    purchaseCallback(result);
}

PurchaseEventData ShopManager::Purchase(const Shared<ProductData>& product, ShortfallOffer shortfall) {
    if (!product)
        throw TarnoxException("Attempted to purchase an unexpectedly null product");
    // Stands before the payment, so a product that cannot be granted costs nothing. It also makes
    // the dereference of Cost below valid.
    if (!product->Cost || product->Items.empty() || !std::ranges::all_of(product->Items, CanGrant))
        throw TarnoxException(
            Format("The product {0} has no cost, or holds something that cannot be granted.", product->Id));
    if (IsProductOwned(*product) && !EndsATrial(*product))
        return PurchaseEventData::BuildAlreadyPurchased(product);
    // A grant that breaks off gives the price back; once the product is in the profile, a listener's error is only
    // logged.
    return Pay({.Price = *product->Cost,
                .Act = [this, product] { ProcessPurchasedProduct(product); },
                .Product = product,
                .Shortfall = std::move(shortfall)});
}

// Without an Act the payment only takes the price. None of Purchase's checks run here, so both
// product and Cost must be set.
PurchaseEventData ShopManager::PurchaseWithCurrency(const Shared<ProductData>& product) {
    return Pay({.Price = *product->Cost, .Product = product});
}

void ShopManager::ProcessPurchasedProduct(const Shared<ProductData>& product) {
    // Stays outside the guarded block: an error here must reach the payment, which then gives the
    // price back.
    AddProductToProfile(*product, product->IsFree()          ? RewardOrigin::FreeUnlock
                                  : product->Cost->IsToken() ? RewardOrigin::TokenUnlock
                                                             : RewardOrigin::IngameCurrencyPurchase);
    // The steps run in this order, and an error in one skips those after it. Listeners come last,
    // so they see the purchase count and the free timers already moved.
    Guarded([&] {
        const auto promotion = FindPromotionOf(*product);
        // A false result from IncrementPurchaseCount matters only for a product with a cap. With a
        // cap of 2 the count has to be stored or the limit would never be reached; with 0 there is
        // no limit to keep.
        if (promotion && !Profile().Shop->IncrementPurchaseCount(*promotion, *product) &&
            promotion->PromotionData->GetPurchaseCapForProduct(*product) > 0)
            ForceSavePurchaseCountForProduct(*promotion, *product);
        MarkFreeThingTaken(*product);
        PurchaseComplete.Raise(product);
    });
}

void ShopManager::MarkFreeThingTaken(const ProductData& product) {
    // In the frame of the grant, whoever sold it and whether or not its tile is still there.
    if (product.Id == FreeLootBoxProductId)
        IsFreeLootBoxAvailable() ? HandleCollectFreeLootBox() : HandleCollectFreeAdLootBox();
    else if (product.Id == FreeTokenBoxProductId || product.Id == TokenBoxProductId)
        SetFreeTokenBoxClaimed();
}

void ShopManager::AddProductToProfile(const ProductData& product, RewardOrigin origin) {
    // Keeps a second grant of a one-time product from adding its items again. This is no error to
    // the caller, so a payment is not given back for it.
    if (product.CanOnlyBeBoughtOnce && Profile().Wallet->OwnsProduct(product.Id)) {
        EngineLog::Error("Trying to buy product " + product.Id + ", which is already owned");
        return;
    }
    if (product.ProductType == ProductType::Upgrade)
        RewardsManager::AddPurchasedUpgrade(product);
    else if (product.ProductType == ProductType::Powerup)
        RewardsManager::AddPurchasedPowerup(product.Items, origin);
    // An item that cannot be granted ends the grant with an error, so that the purchase can give the price back; the
    // product counts as bought only once every item is in.
    for (const auto& item : product.Items)
        AppManagers::Rewards().AddRewardToWallet(item, origin);
    if (product.CanOnlyBeBoughtOnce)
        Profile().Wallet->AddOwnedProduct(product.Id);
}

// Stores the promotion, then the product under it, and counts last, so that the increment finds an
// entry to raise. The start time comes from the promotion's current time slot.
void ShopManager::ForceSavePurchaseCountForProduct(const ScheduledPromotionData& promotionData,
                                                   const ProductData& productData) {
    ShopModel& shop = *Profile().Shop;
    shop.SaveResolvedPromotion(promotionData, SchedulerManager::GetTimeSlotStatus(promotionData.TimeSlot()).StartTime);
    shop.AddProductToResolvedPromotion(promotionData, productData);
    shop.IncrementPurchaseCount(promotionData, productData);
}

// One-time products go by the wallet's record alone. Products of consumables alone go by caps and
// remaining use, and the rest count as owned when each item is, so a trial outfit can make one
// owned.
bool ShopManager::IsProductOwned(const ProductData& product) const {
    if (product.CanOnlyBeBoughtOnce)
        return Profile().Wallet->OwnsProduct(product.Id);
    if (!product.ContainsNonConsumable())
        return IsConsumableOwned(product);
    return std::ranges::all_of(product.Items, [](const auto& item) { return IsProductItemOwned(*item); });
}

bool ShopManager::IsConsumableOwned(const ProductData& product) const {
    if (const auto promotion = FindPromotionOf(product)) {
        const int cap = promotion->PromotionData->GetPurchaseCapForProduct(product);
        // The cap counts per promotion: with a cap of 3 the third purchase makes the product
        // owned, and a cap of 0 sets no limit.
        if (cap > 0 && Profile().Shop->GetPurchaseCount(promotion->ID, product) >= cap)
            return true;
    }
    // Without a reached cap, a product is used up only if its main item is of a limited kind and
    // the player has no use for any of its items.
    const auto mainItem = product.GetMainItem();
    return mainItem && IsLimitedConsumable(*mainItem) &&
           std::ranges::all_of(product.Items, [](const auto& item) { return IsProductItemOwned(*item); });
}

// Consumables that can lose their use: tokens once enough are held, season tokens and event coins
// outside the season. Others can be bought again and again.
bool ShopManager::IsLimitedConsumable(const RewardItemData& item) {
    const CurrencyType currency = item.GetCurrencyType();
    return item.Type == RewardType::SeasonHuntToken || Currency::IsTokenType(currency) ||
           currency == CurrencyType::EventCoins;
}

bool ShopManager::IsProductItemOwned(const RewardItemData& productItem) {
    switch (productItem.Type) {
    case RewardType::Currency: return IsCurrencyOwned(productItem.GetCurrencyType());
    case RewardType::Character: return Profile().Characters->HasOutfit(productItem.GetCharacterOutfitId());
    case RewardType::Hoverboard: return Profile().Boards->HasBoardUpgrade(productItem.GetBoardUpgradeId());
    case RewardType::Upgrade: return Profile().Upgrades->HasModifierFor(productItem.ID);
    // Value is read as a level here, so an item with Value 3 is owned from level 3 upwards.
    case RewardType::Powerup: return Profile().Upgrades->GetPowerupLevel(productItem.ID) >= productItem.Value;
    case RewardType::SeasonHuntToken: {
        const SeasonStatus& season = AppManagers::Season();
        // Outside a season the tokens have no use and count as owned. Within one, they do so only
        // when there is a current hunt and it is complete.
        return !season.IsWithinActiveSeason() || (season.CurrentSeasonHunt && season.CurrentSeasonHunt->IsComplete());
    }
    default: return false;
    }
}

bool ShopManager::IsCurrencyOwned(CurrencyType currencyType) {
    if (Currency::IsTokenType(currencyType))
        return !RewardsManager::HasTokensToReceive(currencyType);
    return currencyType == CurrencyType::EventCoins && !AppManagers::Season().IsWithinActiveSeason();
}

// Not the opposite of IsProductOwned: purchase caps are ignored and plain consumables are left
// out. An owned outfit sold with a plain consumable gives false here, while a product of plain
// consumables alone gives true.
bool ShopManager::HasNotOwnedItems(const ProductData& product) {
    if (product.CanOnlyBeBoughtOnce && Profile().Wallet->OwnsProduct(product.Id))
        return false;
    const auto ownable = FindAll(
        product.Items, [](const RewardItemData& item) { return !item.IsConsumable() || IsLimitedConsumable(item); });
    return ownable.empty() || !std::ranges::all_of(ownable, [](const auto& item) { return IsProductItemOwned(*item); });
}

std::vector<Shared<ProductData>> ShopManager::GetProductsWithItemInGroup(const SkinnableItemData& itemData,
                                                                         std::string_view groupId) {
    std::vector<Shared<ProductData>> found;
    const auto group = GameDataManager::Instance().Shop()->GetProductGroup(groupId);
    if (!group)
        return found;
    for (const auto& product : group->Products()) {
        if (!product)
            continue;
        for (int index = 0; index < itemData.SkinCount(); ++index) {
            // Finds the product that sells a skin by itself, matching ids without regard to case.
            // The loop below finds bundles by their contents instead.
            if (EqualsIgnoreCase(itemData.GetSkinData(index)->SkinProductId(), product->Id))
                found.push_back(product);
        }
        for (const auto& item : product->Items) {
            if (product->ProductType == ProductType::Bundle && item->Type == itemData.ItemType() &&
                itemData.ContainsSkinWithId(item->ID))
                found.push_back(product);
        }
    }
    return found;
}

std::vector<Shared<ProductData>> ShopManager::GetProductsWithItemInGroup(const SkinnableItemData& itemData,
                                                                         std::string_view skinId,
                                                                         std::string_view groupId) {
    std::vector<Shared<ProductData>> found;
    const auto group = GameDataManager::Instance().Shop()->GetProductGroup(groupId);
    if (!group)
        return found;
    // The count is tested first, so an item without skins never has its skin 0 read. If the first
    // skin is asked for, a product with any skin of the item matches.
    const bool isFirstSkin = itemData.SkinCount() > 0 && itemData.GetSkinData(0)->SkinId() == skinId;
    for (const auto& product : group->Products()) {
        if (!product)
            continue;
        for (const auto& item : product->Items) {
            const auto id = ItemSkinIdentifier::FromId(item->ID);
            if (item->Type == itemData.ItemType() && id.ItemId == itemData.ID && (isFirstSkin || id.SkinId == skinId))
                found.push_back(product);
        }
    }
    return found;
}

Shared<ProductData> ShopManager::GetNextValuePackProduct() {
    const auto group = GameDataManager::Instance().Shop()->GetValuePacksProductsGroup();
    if (!group)
        return nullptr;
    // Takes the first pack in the group's order that the wallet has no record of.
    // AddProductToProfile makes that record only for products with CanOnlyBeBoughtOnce, so a pack
    // without it would be offered again after each purchase.
    return FindFirst(group->Products(),
                     [](const ProductData& pack) { return !Profile().Wallet->OwnsProduct(pack.Id); });
}

Shared<ProductData> ShopManager::GetCoinDoublerProduct() {
    return GameDataManager::Instance().Products()->GetProduct("coin_doubler");
}

// Elapsed time is cut to whole seconds, so a second just begun does not count. With a wait of
// 3600, 3599.9 seconds elapsed leaves 1 and the box is not yet free, 4000 leaves -400, and a clock
// set back by 500 gives 4100, held to 3600.
int ShopManager::GetTimeToNextFreeLootBox() {
    const TimeSpan elapsed = AppCore::Time().ClientTime() - Profile().Shop->LastCollectedFreeLootboxTime;
    // A clock set back never makes the wait longer than a whole cool-down.
    const int wait = FreeStuff().FreeLootBoxTime;
    return std::min(wait, TruncateToInt(wait - std::trunc(elapsed.TotalSeconds())));
}

bool ShopManager::CanGetFreeLootBoxFromAds() {
    return Profile().Shop->AdLootBoxesClaimedCount < FreeStuff().MaxAdLootBoxes;
}

void ShopManager::HandleCollectFreeLootBox() {
    // Must use the same clock that GetTimeToNextFreeLootBox subtracts from, or the wait would come
    // out wrong.
    Profile().Shop->UpdateLastCollectedFreeLootboxTime(AppCore::Time().ClientTime());
}

void ShopManager::HandleCollectFreeAdLootBox() {
    Profile().Shop->CollectAdLootBox();
}

bool ShopManager::HasCollectedFreeTokenBox() {
    return Profile().Shop->FreeTokenBoxClaimed;
}

void ShopManager::SetFreeTokenBoxClaimed() {
    Profile().Shop->SetFreeTokenClaimed();
}

bool ShopManager::IsFacebookWeeklyGiftAvailable() {
    // Compares for difference, not order, so any occurrence other than the stored one makes the
    // gift available.
    return WeeklyGiftOccurrence() != Profile().Shop->LastWeekFacebookGiftWasCollected;
}

void ShopManager::CollectWeeklyFacebookGift() {
    // Stores the running occurrence, which closes the gift until the time slot reports another
    // number.
    Profile().Shop->SetLastWeekFacebookGiftWasCollected(WeeklyGiftOccurrence());
}

bool ShopManager::IsSocialMediaRewardClaimed(std::string_view id) {
    return Includes(Profile().Shop->SocialMediaRewardsClaimed, id);
}

bool ShopManager::AllSocialMediaRewardsClaimed() {
    return std::ranges::all_of(SocialMediaRewards, IsSocialMediaRewardClaimed);
}

void ShopManager::SetSocialMediaRewardClaimed(const std::string& id) {
    Profile().Shop->AddSocialMediaRewardsClaimed(id);
    // Checked after the id is added, so that the last missing claim counts. A further claim once
    // all are in raises the event again, so listeners must bear repeats.
    if (AllSocialMediaRewardsClaimed())
        OnAllSocialMediaClaimed.Raise();
}

RewardOrigin ShopManager::GetSourceFromSocialMediaLink(std::string_view url) {
    using enum RewardOrigin;
    constexpr std::pair<std::string_view, RewardOrigin> sources[]{
        {"facebook", SocialFacebook},   {"twitter", SocialTwitter}, {"youtube", SocialYoutube},
        {"instagram", SocialInstagram}, {"tiktok", SocialTiktok},   {PartnerCampaignLinkWord, SocialPartnerCampaign}};
    // The first word found wins, in the order of the list: a link with both "facebook" and the
    // partner word counts as SocialFacebook. A link with none of them gives Default.
    for (const auto& [word, origin] : sources) {
        if (Contains(url, word))
            return origin;
    }
    return Default;
}

} // namespace VORN::Tarnox
