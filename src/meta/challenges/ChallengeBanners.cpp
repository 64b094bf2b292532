/*
 * Queues a dropdown on the panel when a run completes a milestone that belongs to a known
 * challenge.
 */
#include "meta/challenges/ChallengeBanners.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/challenges/widgets/ChallengeDropdown.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/Milestone.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

void ChallengeBanners::SubscribeBanners(DropdownPanel& panel) {
    AppManagers::Run().OnMilestoneCompleted.Add(
        this, [banners = Ref<DropdownPanel>(&panel)](const Shared<Milestone>& milestone) {
            // The panel reference is tested when the event fires, not when subscribing. A
            // milestone without a challenge id is no challenge's and gets no banner.
            if (!banners || milestone->ChallengeID.empty())
                return;
            // An id that the game data does not know is passed over.
            if (const auto challenge = GameDataManager::Instance().Challenges()->GetById(milestone->ChallengeID))
                banners->Queue<ChallengeDropdown>(DropdownType::ChallengeDropdown, challenge, milestone->DisplayData);
        });
}

VORN_REFLECT(ChallengeBanners, BannerSource) {}

} // namespace VORN::Tarnox
