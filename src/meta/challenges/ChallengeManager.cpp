#include "meta/challenges/ChallengeManager.h"

#include "meta/economy/PurchaseEventData.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"

namespace VORN::Tarnox {

Shared<ChallengeInstanceData> ChallengeManager::GetChallenge(std::string_view challengeId) const {
    return CurrentChallenge && CurrentChallenge->ChallengeID == challengeId ? CurrentChallenge : nullptr;
}

void ChallengeManager::SkipCooldown(const std::string& challengeId, const std::string& itemId, bool isBoard,
                                    const Delegate<PurchaseEventData>& result, bool /*alternativeCost*/) {
    const Shared<ChallengeInstanceData> challenge = GetChallenge(challengeId);
    if (!challenge || !challenge->Requirements)
        return;
    ChallengeModel& model = *AppManagers::Profiles().Current->Challenge;
    if (isBoard)
        model.ResetCooldownItem<ChallengeRequirements::BoardKind>(*challenge, itemId);
    else
        model.ResetCooldownItem<ChallengeRequirements::CharacterKind>(*challenge, itemId);
    if (result)
        result(PurchaseEventData::BuildSuccess());
}

} // namespace VORN::Tarnox
