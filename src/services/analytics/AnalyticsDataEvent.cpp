#include "services/analytics/AnalyticsDataEvent.h"

#include "core/Digest.h"
#include "core/Reflect.h"
#include "core/Text.h"

namespace VORN::Tarnox {

std::vector<Platform::AnalyticsParameter> AnalyticsDataEvent::GetParameters() const {
    auto parameters = _parameters;
    parameters.push_back({"event_id", GenerateEventId()});
    return parameters;
}

std::string AnalyticsDataEvent::GenerateEventId() {
    return TrimEnd(ToBase64(SecureRandomBytes(16)), "=");
}

VORN_ENUM(AnalyticsProductType, None, Consumable, LootBox, Character, Outfit, Board, BoardAbility, City, Upgrade,
          Bundle);
VORN_ENUM(AnalyticsProgressActionType, Default, MissionSkip, Run, SeasonHuntSkip, CooldownSkip);

} // namespace VORN::Tarnox
