#pragma once

#include "core/Ref.h"
#include "records/economy/RewardedPopupData.h"

#include <string_view>

namespace VORN::Tarnox {

/// Shows a rewarded popup by the view of its own data.
class RewardedPopupHelper {
public:
    /// Shows it and reports it as displayed.
    static bool TryShowRewardedPopup(const Shared<RewardedPopupData>& popup);
    /// False, and nothing opens, without a view.
    static bool ShowPopup(const Shared<RewardedPopupData>& data);
    static void SendAnalyticsEvent(std::string_view popupID);
};

} // namespace VORN::Tarnox
