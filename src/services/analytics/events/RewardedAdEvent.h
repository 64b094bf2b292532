/*
 * Gives rewarded ad events their shared second step, which adds the placement, plain or with a
 * suffix.
 */
#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

/// A sender calls the derived event's `ConfigureGeneric`, then one of these.
struct RewardedAdEvent : AnalyticsDataEvent {
    using AnalyticsDataEvent::AnalyticsDataEvent;

    // Adds without Clear(), so the parameters from ConfigureGeneric stay.
    AnalyticsDataEvent& ConfigureAsDefault(std::string_view placement) {
        return AddParameter(Keys::Placement, placement);
    }
    // The suffix counts from 1: "revive" with 0 unlocked items gives "revive_1".
    AnalyticsDataEvent& ConfigureAsRevive(const std::string& placement, int unlockedBonusItems) {
        return ConfigureAsDefault(placement + "_" + std::to_string(unlockedBonusItems + 1));
    }
    // With 3 fixed prizes, "daily" gives "daily_3" after 2 watched ads and "daily_extra" after 3.
    AnalyticsDataEvent& ConfigureAsDaily(const std::string& placement, int watchedToday, int fixedPrizesCount) {
        const int number = watchedToday + 1;
        return ConfigureAsDefault(placement + "_" + (number <= fixedPrizesCount ? std::to_string(number) : "extra"));
    }
};

} // namespace VORN::Tarnox
