#pragma once

#include "core/Ref.h"
#include "records/menus/InfoPopupItemData.h"
#include "records/run/RunHint.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The text keys, pictures and colour schemas of a challenge's screens. All are optional.
struct ChallengeUIData {
    int Order = 0;                 ///< In lists of challenges, lowest first; nothing reads it yet.
    std::string HeaderColorSchema; ///< A colour schema id; nothing reads it yet.
    std::string PopupTitleKey;     ///< A text key; nothing reads it yet.
    std::string HeaderTitleKey;    ///< A text key; nothing reads it yet.
    std::string HeaderSubTitleKey; ///< A text key; nothing reads it yet.
    std::string PopupSprite;       ///< An image asset id; nothing reads it yet.
    std::string HeaderSprite; ///< An image asset id that also stands in for the other pictures; nothing reads it yet.
    std::string TabTitleKey;  ///< A text key; nothing reads it yet.
    std::string Icon;         ///< An image asset id; the run's milestones show it.
    std::string AvatarDecorationSprite; ///< An image asset id; nothing reads it yet.
    std::string LoadingTitleKey;        ///< A text key; nothing reads it yet.
    /// The loading background's colour schema id while travelling to the challenge; empty for the background's own.
    std::string LoadingColorSchema;
    std::vector<std::string> TravelingToKeys;      ///< Text keys, one picked at random; nothing reads them yet.
    std::vector<std::string> ReturningToKeys;      ///< Text keys; nothing reads them yet.
    std::vector<std::string> LoadingTips;          ///< Text keys; nothing reads them yet.
    std::vector<InfoPopupItemData> InfoPopupItems; ///< The pages of its info popup; nothing reads them yet.
    std::string TapToPlayTipKey;                   ///< A text key; nothing reads it yet.
    std::string ObjectiveBannerKey;                ///< A text key; nothing reads it yet.
    Shared<RunHint> CustomHint;        ///< May be absent; replaces the default hoverboard hint. Nothing reads it yet.
    std::string PopupTextKey;          ///< A text key; nothing reads it yet.
    std::string EventWidgetSprite;     ///< An image asset id; nothing reads it yet.
    std::string LoadingScreenSprite;   ///< An image asset id; nothing reads it yet.
    std::string StagesImage;           ///< An image asset id; nothing reads it yet.
    std::string SelectionScreenSprite; ///< An image asset id; nothing reads it yet.
};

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
