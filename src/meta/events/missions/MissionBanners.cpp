/*
 * Queues a dropdown banner whenever MissionsManager reports a completed mission or a completed set
 * of missions.
 */
#include "meta/events/missions/MissionBanners.h"

#include "core/Reflect.h"
#include "meta/events/MissionCompleteDropdown.h"
#include "meta/events/MissionSetCompleteDropdown.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "records/AppManagers.h"
#include "records/events/MissionSetData.h"
#include "records/events/MissionsData.h"

namespace VORN::Tarnox {

void MissionBanners::SubscribeBanners(DropdownPanel& panel) {
    // The listeners hold this reference and test it at each event, before they queue anything.
    // They are registered under this object, not under the panel.
    const Ref<DropdownPanel> banners = &panel;
    AppManagers::Missions().OnMissionCompleted.Add(this, [banners](const Shared<MissionEntry>& mission) {
        if (banners)
            banners->Queue<MissionCompleteDropdown>(DropdownType::MissionCompleteDropdown, mission);
    });
    AppManagers::Missions().OnMissionSetCompleted.Add(this, [banners](const Shared<MissionSetData>& set) {
        // Only the set's reward goes to the banner, and the set itself must not be null.
        if (banners)
            banners->Queue<MissionSetCompleteDropdown>(DropdownType::MissionSetCompleteDropdown, set->Reward);
    });
}

VORN_REFLECT(MissionBanners, BannerSource) {}

} // namespace VORN::Tarnox
