/*
 * Picks the next item to try, finds the id it is reported under and draws the wait before the next
 * offer. The caller passes in what was offered before, since this record keeps no history itself.
 */
#include "records/economy/TryItemPopupData.h"

#include "core/EngineRandom.h"
#include "core/Lists.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/EnumAsString.h"
#include "json/schema/ArrayMinItemsAttribute.h"

namespace VORN::Tarnox {

std::string TryItemPopupData::GetNextProductId(const std::vector<std::string>& lastOfferedProducts) const {
    const auto remaining = FindAll(AvailableProducts, [&](const TryItemPoolEntry& entry) {
        return !Includes(lastOfferedProducts, entry.ProductId);
    });
    // With weights 1, 3 and 6 and the last product already offered, the draw is between the first
    // two at odds of 1 to 3.
    const auto drawn = VornRandomContainer::Instance().Random.WeightedElement(remaining);
    return drawn ? drawn->ProductId : "";
}

std::string TryItemPopupData::GetReferenceProductId(std::string_view productId) const {
    // Searches the whole pool, so products offered already are still found.
    const auto entry = FindBy(AvailableProducts, &TryItemPoolEntry::ProductId, productId);
    return entry ? entry->ReferenceProductId : "";
}

int TryItemPopupData::GetRandomCooldown() const {
    // Bounds of 3 and 6 give 3, 4 or 5.
    return EngineRandom::Range(MinRunsCooldown, MaxRunsCooldown);
}

VORN_REFLECT(TryItemPopupData, RewardedPopupData) {
    FIELD(MinRunsCooldown, SerializedAs("minRunsCooldown"));
    FIELD(MaxRunsCooldown, SerializedAs("maxRunsCooldown"));
    FIELD(AvailableProducts, SerializedAs("availableProducts"), ArrayMinItemsAttribute(1));
    FIELD(ItemExpirationType, SerializedAs("itemExpirationType"), EnumAsString());
    FIELD(ItemExpirationValue, SerializedAs("itemExpirationValue"));
}

} // namespace VORN::Tarnox
