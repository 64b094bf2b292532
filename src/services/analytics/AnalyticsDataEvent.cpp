/*
 * Builds what an event adds at the moment of sending and answers whether a product is a default
 * one. GetParameters copies the event's own list and appends a new id, so the event stays
 * unchanged and sending it twice gives two different ids.
 */
#include "services/analytics/AnalyticsDataEvent.h"

#include "core/Guid.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/crew/ItemSkinIdentifier.h"
#include "records/economy/ProductData.h"

#include <algorithm>

namespace VORN::Tarnox {

std::vector<Platform::AnalyticsParameter> AnalyticsDataEvent::GetParameters() const {
    auto parameters = _parameters;
    parameters.push_back({Keys::EventID, GenerateEventId()});
    return parameters;
}

std::string AnalyticsDataEvent::GenerateEventId() {
    // A new version-4 GUID in the byte order of the GUID's native layout: its first three fields least significant
    // byte first, the last eight bytes as written.
    std::string bytes = *FromHex(Guid::NewGuid().ToCompactString());
    std::ranges::reverse(bytes.begin(), bytes.begin() + 4);
    std::ranges::reverse(bytes.begin() + 4, bytes.begin() + 6);
    std::ranges::reverse(bytes.begin() + 6, bytes.begin() + 8);
    // Sixteen bytes make 24 Base64 characters, the last two of them "=" padding, which leaves 22.
    return TrimEnd(ToBase64(bytes), "=");
}

bool AnalyticsDataEvent::CheckIfCharacterIsDefault(const ProductData& product) {
    return CharacterOutfitIdentifier::FromID(product.GetMainItem()->ID).IsDefault();
}

bool AnalyticsDataEvent::CheckIfHoverboardIsDefault(const ProductData& product) {
    const std::string& id = product.GetMainItem()->ID;
    const size_t dot = id.find(ItemSkinIdentifier::StringSeparator);
    // Compares all that follows the first separator: "board" and "board.default" are default,
    // "board.default.x" is not.
    return dot == std::string::npos || std::string_view(id).substr(dot + 1) == DefaultProduct;
}

// AddParameter sends an enumeration by name, so renaming a value here changes what the events
// carry.
VORN_ENUM(AnalyticsProductType, None, Consumable, LootBox, Character, Outfit, Board, BoardAbility, City, Upgrade,
          Bundle);
VORN_ENUM(AnalyticsProgressActionType, Default, MissionSkip, Run, SeasonHuntSkip, CooldownSkip);

} // namespace VORN::Tarnox
