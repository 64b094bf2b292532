/*
 * Queues a banner on the dropdown panel whenever the achievement channel raises an achievement.
 */
#include "meta/events/achievements/AchievementBanners.h"

#include "core/Reflect.h"
#include "meta/events/AchievementCompleteDropdown.h"
#include "meta/events/EventChannelAchievement.h"
#include "meta/shared/banners/DropdownPanel.h"

namespace VORN::Tarnox {

void AchievementBanners::SubscribeBanners(DropdownPanel& panel) {
    if (!_achievementCompleteEvent)
        return;
    // The panel is captured as a Ref and tested at each raise, because the listener can outlast
    // the panel.
    _achievementCompleteEvent->AddListener(
        this, [panel = Ref<DropdownPanel>(&panel)](const Shared<Achievement>& achievement) {
            if (panel)
                panel->Queue<AchievementCompleteDropdown>(DropdownType::AchievementCompleteDropdown, achievement);
        });
}

VORN_REFLECT(AchievementBanners, BannerSource) {
    FIELD(_achievementCompleteEvent);
}

} // namespace VORN::Tarnox
