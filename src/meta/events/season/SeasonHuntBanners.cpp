/*
 * Queues a dropdown banner on the given panel whenever the season manager reports an unlocked
 * reward.
 */
#include "meta/events/season/SeasonHuntBanners.h"

#include "core/Reflect.h"
#include "meta/events/SeasonHuntRewardDropdown.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

void SeasonHuntBanners::SubscribeBanners(DropdownPanel& panel) {
    // The panel is captured as a Ref and tested at each unlock, because the subscription may
    // outlast it.
    AppManagers::SeasonHunt().OnSeasonHuntRewardUnlocked.Add(
        this, [banners = Ref<DropdownPanel>(&panel)](const Shared<SeasonHuntTier>& tier) {
            if (!banners)
                return;
            // A missing tier falls back to the ordinary text. The string is looked up at the
            // unlock, not at subscription, so it follows the language of that moment.
            const char* key = tier && tier->IsRepeatingTier ? "ui.run.seasonHuntRepeatingRewardGiven"
                                                            : "ui.run.seasonHuntRewardGiven";
            banners->Queue<SeasonHuntRewardDropdown>(DropdownType::SeasonHuntRewardDropdown,
                                                     AppManagers::Localization().GetString(key));
        });
}

VORN_REFLECT(SeasonHuntBanners, BannerSource) {}

} // namespace VORN::Tarnox
