#pragma once

#include "core/Guid.h"
#include "services/analytics/AnalyticsDataEvent.h"

#include <optional>
#include <string>

namespace VORN::Tarnox {

/// "xp_impression" and "xp_click": a showing of a promotion and a follow of it, tied by the showing's uuid.
struct CrossPromotionDataEvent : AnalyticsDataEvent {
    static constexpr const char* Impression = "xp_impression";
    static constexpr const char* Click = "xp_click";

    using AnalyticsDataEvent::AnalyticsDataEvent;

    static std::string GetImpressionUuid() { return Guid::NewGuid().ToString(); }

    /// An absent value is left out.
    static CrossPromotionDataEvent Make(const char* name, const std::optional<std::string>& campaign,
                                        const std::optional<std::string>& creative,
                                        const std::optional<std::string>& targetAppId, const std::string& impression) {
        CrossPromotionDataEvent event(name);
        const std::pair<const char*, const std::optional<std::string>*> parameters[] = {
            {"campaign_id", &campaign}, {"creative_id", &creative}, {"target_app_id", &targetAppId}};
        for (const auto& [key, value] : parameters)
            if (*value)
                event.AddParameter(key, **value);
        event.AddParameter("impression_uuid", impression);
        return event;
    }
};

} // namespace VORN::Tarnox
