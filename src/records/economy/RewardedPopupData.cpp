#include "records/economy/RewardedPopupData.h"

#include "core/Lists.h"
#include "foundation/random/VornRandom.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"

namespace VORN::Tarnox {

struct ProductData;

Shared<LootTableData> TimedRichesRewardedPopupData::LootTableFirstReward() const {
    return KeyReference<LootTableData>::Get(LootTableFirstRewardId);
}

Shared<LootTableData> TimedRichesRewardedPopupData::LootTableSecondReward() const {
    return KeyReference<LootTableData>::Get(LootTableSecondRewardId);
}

int OfflineEarningsRewardedPopupData::GetCoinsEarned(int hoursSinceLast) const {
    if (CoinCooldownHours <= 0)
        return 0;
    const int64_t earnings = int64_t{CoinsPerCooldown} * (hoursSinceLast / CoinCooldownHours);
    return static_cast<int>(std::clamp<int64_t>(earnings, INT32_MIN, MaxEarnings));
}

Shared<LootBoxData> SurpriseGiftRewardedPopupData::LootBoxData() const {
    return KeyReference<Tarnox::LootBoxData>::Get(LootBoxDataId);
}

std::string TryItemPopupData::GetNextProductId(const std::vector<std::string>& lastOfferedProducts) const {
    const auto remaining = FindAll(AvailableProducts, [&](const TryItemPoolEntry& entry) {
        return !Includes(lastOfferedProducts, entry.ProductId);
    });
    const auto drawn = VornRandomContainer::Instance().Random.WeightedElement(remaining);
    return drawn ? drawn->ProductId : "";
}

std::string TryItemPopupData::GetReferenceProductId(std::string_view productId) const {
    const auto entry = FindBy(AvailableProducts, &TryItemPoolEntry::ProductId, productId);
    return entry ? entry->ReferenceProductId : "";
}

int TryItemPopupData::GetRandomCooldown() const {
    return VornRandomContainer::Instance().Random.Range(MinRunsCooldown, MaxRunsCooldown);
}

std::vector<Shared<RewardedPopupData>> RewardedPopupDataCollection::GetAllPopups() const {
    std::vector<Shared<RewardedPopupData>> popups{TimedRichesPopup, OfflineEarningsPopup, SurpriseGiftPopup};
    popups.insert(popups.end(), TryItemPopups.begin(), TryItemPopups.end());
    return popups;
}

Shared<RewardedPopupData> RewardedPopupDataCollection::GetRewardedPopupData(std::string_view rewardedPopupID) const {
    return FindBy(GetAllPopups(), &RewardedPopupData::ID, rewardedPopupID);
}

VORN_REFLECT(RewardedPopupData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(ViewId, SerializedAs("viewId"), RequiredAttribute());
    FIELD(AdPlacementID, SerializedAs("adPlacementId"), RequiredAttribute());
}

VORN_REFLECT(TimedRichesRewardedPopupData, RewardedPopupData) {
    FIELD(Countdown, SerializedAs("countdown"), MinimumValueAttribute(0));
    FIELD(LootTableFirstRewardId, SerializedAs("lootTableFirstReward"), TypedKeyReference<LootTableData>());
    FIELD(LootTableSecondRewardId, SerializedAs("lootTableSecondReward"), TypedKeyReference<LootTableData>());
}

VORN_REFLECT(OfflineEarningsRewardedPopupData, RewardedPopupData) {
    FIELD(CoinCooldownHours, SerializedAs("coinCooldownHours"), MinimumValueAttribute(1));
    FIELD(CoinsPerCooldown, SerializedAs("coinsPerCooldown"), MinimumValueAttribute(0));
    FIELD(MaxEarnings, SerializedAs("maxEarnings"), MinimumValueAttribute(0));
    FIELD(Multiplier, SerializedAs("multiplier"), MinimumValueAttribute(2));
}

VORN_REFLECT(SurpriseGiftRewardedPopupData, RewardedPopupData) {
    FIELD(LootBoxDataId, SerializedAs("lootBoxType"), TypedKeyReference<LootBoxData>());
}

VORN_REFLECT(TryItemPoolEntry) {
    FIELD(ReferenceProductId, SerializedAs("referenceProductId"), RequiredAttribute());
    FIELD(ProductId, SerializedAs("productsId"), RequiredAttribute(), TypedKeyReference<ProductData>());
    FIELD(Weight, SerializedAs("weight"), MinimumValueAttribute(0));
}

VORN_REFLECT(TryItemPopupData, RewardedPopupData) {
    FIELD(MinRunsCooldown, SerializedAs("minRunsCooldown"));
    FIELD(MaxRunsCooldown, SerializedAs("maxRunsCooldown"));
    FIELD(AvailableProducts, SerializedAs("availableProducts"), ArrayMinItemsAttribute(1));
    FIELD(ItemExpirationType, SerializedAs("itemExpirationType"), EnumAsString());
    FIELD(ItemExpirationValue, SerializedAs("itemExpirationValue"));
}

VORN_REFLECT(RewardedPopupDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(TimedRichesPopup, SerializedAs("timedRichesPopup"), RequiredAttribute());
    FIELD(OfflineEarningsPopup, SerializedAs("offlineEarningsPopup"), RequiredAttribute());
    FIELD(SurpriseGiftPopup, SerializedAs("surpriseGiftPopup"), RequiredAttribute());
    FIELD(TryItemPopups, SerializedAs("tryItemPopups"), RequiredAttribute());
}

} // namespace VORN::Tarnox
