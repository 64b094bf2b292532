/*
 * Tallies ad activity by placement and packs it into analytics events. The Add methods go through
 * Count, which picks the group by placement and raises one counter in it. Split then serializes
 * the rewarded and interstitial groups in small batches and lays the two lists side by side over
 * as few events as possible.
 */
#include "meta/ads/SessionData.h"

#include <numeric>

#include "content/device/AppLifeCycle.h"
#include "content/gamedata/GameDataManager.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/SessionAdsTotalCountDataEvent.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {
namespace {

void Count(SessionData::Groups& groups, const std::string& placement, int SessionAdDataGroup::* counter) {
    if (placement.empty())
        return;
    SessionAdDataGroup& group = groups[placement];
    // The name is stored in the group as well as in the key, because Batches serializes the groups
    // without their keys.
    group.Placement = placement;
    ++(group.*counter);
}

/// JSON arrays of two groups while more than two remain, then of one.
std::vector<std::string> Batches(const SessionData::Groups& groups) {
    std::vector<std::string> batches;
    std::vector<SessionAdDataGroup> batch;
    size_t left = groups.size();
    for (const auto& [placement, group] : groups) {
        batch.push_back(group);
        // Five groups become batches of 2, 2 and 1; four become 2, 1 and 1; two become 1 and 1.
        // Waiting for a second group happens only while more than two are left, so a partner is
        // sure to follow and no batch is left over after the loop.
        if (batch.size() < 2 && left > 2)
            continue;
        left -= batch.size();
        batches.push_back(JsonApi::Serialize(std::exchange(batch, {})));
    }
    return batches;
}
} // namespace

void SessionData::AddInterstitialImpression(const std::string& placement) {
    Count(InterstitialPlacements, placement, &SessionAdDataGroup::Impressions);
}

void SessionData::AddRewardedAdImpression(const std::string& placement) {
    Count(RewardedVideoPlacements, placement, &SessionAdDataGroup::Impressions);
}

void SessionData::AddInterstitialRequested(const std::string& placement) {
    Count(InterstitialPlacements, placement, &SessionAdDataGroup::Requested);
}

void SessionData::AddRewardedAdVisualized(const std::string& placement) {
    Count(RewardedVideoPlacements, placement, &SessionAdDataGroup::Visualized);
}

void SessionData::AddRewardedAdRequested(const std::string& placement) {
    Count(RewardedVideoPlacements, placement, &SessionAdDataGroup::Requested);
}

int64_t SessionData::GetAverageLoadingTime() const {
    // Guards the division below against a zero count.
    if (RewardedAdLoadingTime.empty())
        return 0;
    // The 64-bit seed makes the sum 64-bit, and the cast keeps the division signed. Loads of 100
    // and 201 ms average to 150.
    return std::accumulate(RewardedAdLoadingTime.begin(), RewardedAdLoadingTime.end(), int64_t{0}) /
           static_cast<int64_t>(RewardedAdLoadingTime.size());
}

std::vector<AnalyticsDataEvent> SessionData::Split() const {
    std::vector<AnalyticsDataEvent> events;
    // Batch i goes into event i, which is created only when the earlier key has not already done
    // so. Three rewarded batches and two interstitial ones make three events: the first two carry
    // both keys, the last only the rewarded one.
    const auto add = [&](const char* key, const std::vector<std::string>& batches) {
        for (size_t i = 0; i < batches.size(); ++i)
            (i < events.size() ? events[i] : events.emplace_back(SessionAdsTotalCountDataEvent()))
                .AddParameter(key, batches[i]);
    };
    add(SessionAdsTotalCountDataEvent::RewardedAdKey, Batches(RewardedVideoPlacements));
    add(SessionAdsTotalCountDataEvent::InterstitialKey, Batches(InterstitialPlacements));
    return events;
}

} // namespace VORN::Tarnox
