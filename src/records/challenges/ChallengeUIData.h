#pragma once

#include "core/Ref.h"
#include "records/menus/InfoPopupItemData.h"
#include "records/run/RunHint.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The text keys, pictures and colour schemas of a challenge's screens. All are optional.
struct ChallengeUIData {
    int Order = 0; ///< In lists of challenges.
    std::string HeaderColorSchema;
    std::string PopupTitleKey;
    std::string HeaderTitleKey;
    std::string HeaderSubTitleKey;
    std::string PopupSprite;
    std::string HeaderSprite; ///< Also stands in for the other pictures.
    std::string TabTitleKey;
    std::string Icon;
    std::string AvatarDecorationSprite;
    std::string LoadingTitleKey;
    std::string LoadingColorSchema;
    std::vector<std::string> TravelingToKeys; ///< One is picked at random.
    std::vector<std::string> ReturningToKeys;
    std::vector<std::string> LoadingTips;
    std::vector<InfoPopupItemData> InfoPopupItems;
    std::string TapToPlayTipKey;
    std::string ObjectiveBannerKey;
    Shared<RunHint> CustomHint; ///< Replaces the default hoverboard hint.
    std::string PopupTextKey;
    std::string EventWidgetSprite;
    std::string LoadingScreenSprite;
    std::string StagesImage;
    std::string SelectionScreenSprite;
};

enum class ChallengeUiCategoryType { SeasonHeader, SectionHeader };

/// A header or a section of the world tour screen. Its labels are text keys.
struct ChallengeUiCategory {
    ChallengeUiCategoryType Type = ChallengeUiCategoryType::SeasonHeader;
    std::string Label;
    std::string SubLabel;
    std::string EmptyLabel;
    bool ShowEmpty = false;
    bool RequiresActiveSeason = false;
    std::vector<std::string> ChallengeIds;
};

} // namespace VORN::Tarnox
