#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class ChallengeUiCategoryType { SeasonHeader, SectionHeader };

/// A header or a section of the world tour screen. Its labels are text keys.
struct ChallengeUiCategory {
    /// Required: "SeasonHeader" or "SectionHeader"; an unknown name reads as "SeasonHeader".
    ChallengeUiCategoryType Type = ChallengeUiCategoryType::SeasonHeader;
    std::string Label; ///< Required.
    std::string SubLabel;
    std::string EmptyLabel;                ///< Shown when none of its challenges is on.
    bool ShowEmpty = false;                ///< Keeps the section when none of its challenges is on.
    bool RequiresActiveSeason = false;     ///< Shown only while a season runs.
    std::vector<std::string> ChallengeIds; ///< Required; challenge ids, in order.
};

} // namespace VORN::Tarnox
