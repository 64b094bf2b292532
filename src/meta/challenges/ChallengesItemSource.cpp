/*
 * Answers the crew screens' questions about which challenge needs or rewards an item, and opens
 * that challenge's popup. Each answer comes straight from the challenge manager, and nothing is
 * kept between calls.
 */
#include "meta/challenges/ChallengesItemSource.h"

#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfo.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "ui/UIManager.h"
#include "ui/navigation/AnalyticsNavigationContext.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

Shared<ChallengeInstanceData> ChallengesItemSource::ChallengeRequiring(const SkinnableItemData& item) const {
    return AppManagers::Challenges().GetChallengeForItem(item);
}

Shared<ChallengeInstanceData> ChallengesItemSource::ChallengeRewardingCharacter(std::string_view characterId,
                                                                                std::string_view outfitId) const {
    Shared<ChallengeInstanceData> challenge;
    // The manager hands the challenge back through the last argument; it is passed on only when
    // the manager says yes, so a caller can test the result for null.
    return AppManagers::Challenges().IsChallengeRewardCharacter(characterId, outfitId, challenge) ? challenge : nullptr;
}

Shared<ChallengeInstanceData> ChallengesItemSource::ChallengeRewardingBoard(std::string_view boardId,
                                                                            std::string_view upgradeId) const {
    Shared<ChallengeInstanceData> challenge;
    return AppManagers::Challenges().IsChallengeRewardBoard(boardId, upgradeId, challenge) ? challenge : nullptr;
}

void ChallengesItemSource::ShowChallenge(const ChallengeInstanceData& challenge) const {
    // The related challenge may be missing; the state then records the kind `None`. The local
    // pointer keeps it alive while its kind is copied.
    const Shared<ChallengeInstanceData> related = AppManagers::Challenges().GetChallenge(challenge.RelatedChallenge);
    UIManager::Navigation().QueueNavigation(
        AnalyticsNavigationContext::Build(ViewConfigIds::UiGenericChallengePopupView, challenge.ChallengeID,
                                          ChallengeStateInfo::From(challenge, related.get(), true)));
}

} // namespace VORN::Tarnox
