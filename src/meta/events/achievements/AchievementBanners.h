#pragma once

#include "meta/shared/banners/BannerSource.h"

namespace VORN::Tarnox {

class EventChannelAchievement;

/// A banner for each achievement whose tier has just been reached.
class AchievementBanners final : public BannerSource {
public:
    void SubscribeBanners(DropdownPanel& panel) override;

private:
    VORN_REFLECTED;

    Ref<EventChannelAchievement> _achievementCompleteEvent; ///< Unset, no banner tells of achievements.
};

} // namespace VORN::Tarnox
