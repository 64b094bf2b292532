#pragma once

#include "core/OrderedMap.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/challenges/ChallengeUiCategory.h"
#include "records/challenges/CommonChallengeData.h"
#include "records/challenges/EliteChallenge.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The game-data section "challenges".
struct ChallengeDataCollection {
    CommonChallengeData Common; ///< Required.
    /// Required, may be empty.
    std::vector<Shared<ChallengeUiCategory>> ChallengeUiCategories;
    OrderedMap<std::string, Shared<EliteChallenge>> EliteChallenges; ///< Required, may be empty; by elite id.
    std::vector<Shared<ChallengeData>> Challenges; ///< Required, may be empty; of two with one id, the first is found.
    /// May be absent; the entries that sets and fallbacks name by id.
    std::vector<Shared<ChallengeSetEntry>> ChallengeDefinitions;

    void RegisterReferences() const;
    /// Ignores case.
    Shared<ChallengeData> GetById(std::string_view challengeId) const;
    const std::vector<Shared<ChallengeSetEntry>>& GetChallengeDefinitions() const { return ChallengeDefinitions; }
    const OrderedMap<std::string, Shared<EliteChallenge>>& GetEliteChallenges() const { return EliteChallenges; }
};

} // namespace VORN::Tarnox
