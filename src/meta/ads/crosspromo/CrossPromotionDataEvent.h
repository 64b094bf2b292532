/*
 * Builds the two analytics events of a promotion so that both carry the same set of parameters. A
 * caller takes one uuid from `GetImpressionUuid`, passes it to `AsImpression` when the promotion
 * shows, and passes the same text to `AsClick` when it is followed. Both go through `Make`, so for
 * the same arguments the events differ in name only. Nothing here sends an event; that is left to
 * the caller.
 */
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

    static constexpr const char* CampaignIdKey = "campaign_id";
    static constexpr const char* CreativeIdKey = "creative_id";
    static constexpr const char* TargetAppIdKey = "target_app_id";
    static constexpr const char* ImpressionUuidKey = "impression_uuid";

    using AnalyticsDataEvent::AnalyticsDataEvent;

    // Each call gives a new value, so the caller must keep the result from the showing to its
    // click. A second call for the click would give an id that matches no showing.
    static std::string GetImpressionUuid() { return Guid::NewGuid().ToString(); }

    /// A showing. An absent value is left out.
    static CrossPromotionDataEvent AsImpression(const std::optional<std::string>& campaign,
                                                const std::optional<std::string>& creative,
                                                const std::optional<std::string>& targetAppId,
                                                const std::string& impression) {
        return Make(Impression, campaign, creative, targetAppId, impression);
    }
    /// A follow of the showing `impression`. An absent value is left out.
    static CrossPromotionDataEvent AsClick(const std::optional<std::string>& campaign,
                                           const std::optional<std::string>& creative,
                                           const std::optional<std::string>& targetAppId,
                                           const std::string& impression) {
        return Make(Click, campaign, creative, targetAppId, impression);
    }

private:
    static CrossPromotionDataEvent Make(const char* name, const std::optional<std::string>& campaign,
                                        const std::optional<std::string>& creative,
                                        const std::optional<std::string>& targetAppId, const std::string& impression) {
        CrossPromotionDataEvent event(name);
        // Pointers spare a copy of each optional and are used only within this call. With campaign
        // "c1", no creative and target "app2", the event gets campaign_id, target_app_id and
        // impression_uuid, but no creative_id key.
        const std::pair<const char*, const std::optional<std::string>*> parameters[] = {
            {CampaignIdKey, &campaign}, {CreativeIdKey, &creative}, {TargetAppIdKey, &targetAppId}};
        for (const auto& [key, value] : parameters)
            if (*value)
                event.AddParameter(key, **value);
        // Added without a test, so an event with no other value can still be tied to its showing.
        event.AddParameter(ImpressionUuidKey, impression);
        return event;
    }
};

} // namespace VORN::Tarnox
