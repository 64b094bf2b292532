#pragma once

#include "meta/crew/ItemSources.h"

namespace VORN::Tarnox {

/// The crew's view of the challenges. It looks the manager up at each call, so it may be made before it.
class ChallengesItemSource final : public ChallengeItemSource {
public:
    Shared<ChallengeInstanceData> ChallengeRequiring(const SkinnableItemData& item) const override;
    Shared<ChallengeInstanceData> ChallengeRewardingCharacter(std::string_view characterId,
                                                              std::string_view outfitId) const override;
    Shared<ChallengeInstanceData> ChallengeRewardingBoard(std::string_view boardId,
                                                          std::string_view upgradeId) const override;
    void ShowChallenge(const ChallengeInstanceData& challenge) const override;
};

} // namespace VORN::Tarnox
