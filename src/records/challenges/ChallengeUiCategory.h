#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

enum class ChallengeUiCategoryType { SeasonHeader, SectionHeader };

/// A header or a section of the world tour screen. Its labels are text keys.
struct ChallengeUiCategory {
    /// Required: "SeasonHeader" or "SectionHeader"; an unknown name reads as "SeasonHeader". Nothing reads it yet.
    ChallengeUiCategoryType Type = ChallengeUiCategoryType::SeasonHeader;
    std::string Label;                 ///< Required; nothing reads it yet.
    std::string SubLabel;              ///< Nothing reads it yet.
    std::string EmptyLabel;            ///< Shown when none of its challenges is on; nothing reads it yet.
    bool ShowEmpty = false;            ///< Keeps the section when none of its challenges is on; nothing reads it yet.
    bool RequiresActiveSeason = false; ///< Shown only while a season runs; nothing reads it yet.
    std::vector<std::string> ChallengeIds; ///< Required; challenge ids, in order. Nothing reads them yet.
};

} // namespace VORN::Tarnox
