/*
 * Tracks one status for each reward of a tier, answers questions about them together, and binds
 * them to JSON. With no statuses, both IsClaimed and StatusEqual are true.
 */
#include "records/events/SeasonHuntRewardState.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <algorithm>
#include <limits>

namespace VORN::Tarnox {

bool SeasonHuntRewardState::IsClaimed() const {
    return std::ranges::all_of(MainRewardsStatus, [](SeasonRewardStatus status) {
        return status == SeasonRewardStatus::Claimed || status == SeasonRewardStatus::ClaimedAsFallback;
    });
}

// Stricter than IsClaimed: Claimed beside ClaimedAsFallback is claimed, yet equals neither status.
bool SeasonHuntRewardState::StatusEqual(SeasonRewardStatus status) const {
    return std::ranges::count(MainRewardsStatus, status) == std::ssize(MainRewardsStatus);
}

void SeasonHuntRewardState::SetStatus(SeasonRewardStatus status) {
    std::ranges::fill(MainRewardsStatus, status);
}

// Only grows the list, copying the first status: one Claimed with a count of 3 becomes three
// Claimed. An empty list is filled with None.
void SeasonHuntRewardState::ValidateRewardsStatus(int count) {
    if (std::ssize(MainRewardsStatus) >= count)
        return;
    const SeasonRewardStatus first = MainRewardsStatus.empty() ? SeasonRewardStatus::None : MainRewardsStatus.front();
    MainRewardsStatus.resize(count, first);
}

VORN_ENUM(SeasonRewardStatus, None, Unlocked, Claimed, ClaimedAsFallback);

VORN_REFLECT(SeasonHuntRewardState) {
    FIELD(TierIndex, SerializedAs("tierIndex"));
    FIELD(MainRewardsStatus, SerializedAs("mainRewardStatus"));
}

} // namespace VORN::Tarnox
