#include "services/analytics/AnalyticsDataEvent.h"

#include "core/Digest.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/crew/ItemSkinIdentifier.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

std::vector<Platform::AnalyticsParameter> AnalyticsDataEvent::GetParameters() const {
    auto parameters = _parameters;
    parameters.push_back({Keys::EventID, GenerateEventId()});
    return parameters;
}

std::string AnalyticsDataEvent::GenerateEventId() {
    return TrimEnd(ToBase64(SecureRandomBytes(16)), "=");
}

bool AnalyticsDataEvent::CheckIfCharacterIsDefault(const ProductData& product) {
    return CharacterOutfitIdentifier::FromID(product.GetMainItem()->ID).IsDefault();
}

bool AnalyticsDataEvent::CheckIfHoverboardIsDefault(const ProductData& product) {
    const std::string& id = product.GetMainItem()->ID;
    const size_t dot = id.find(ItemSkinIdentifier::StringSeparator);
    return dot == std::string::npos || std::string_view(id).substr(dot + 1) == DefaultProduct;
}

VORN_ENUM(AnalyticsProductType, None, Consumable, LootBox, Character, Outfit, Board, BoardAbility, City, Upgrade,
          Bundle);
VORN_ENUM(AnalyticsProgressActionType, Default, MissionSkip, Run, SeasonHuntSkip, CooldownSkip);

} // namespace VORN::Tarnox
