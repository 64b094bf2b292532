#pragma once

#include "profile/ProfileModel.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/RewardedPopupDataCollection.h"
#include "records/economy/RewardedPopupModel.h"
#include <cmath>

namespace VORN::Tarnox {

/// What the rewarded popups' conditions share: the player's record of those popups, their game data and the log of a
/// popup that is not due.
namespace RewardedPopupConditionParts {

RewardedPopupModel& Model();

Shared<RewardedPopupDataCollection> Popups();

void LogIneligible(std::string_view message);

} // namespace RewardedPopupConditionParts
} // namespace VORN::Tarnox
