#pragma once

#include "core/Ref.h"
#include "records/menus/InfoPopupItemData.h"
#include "records/run/RunHint.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// The text keys, pictures and colour schemas of a challenge's screens. All are optional.
struct ChallengeUIData {
    int Order = 0;                      ///< In lists of challenges, lowest first.
    std::string HeaderColorSchema;      ///< A colour schema id.
    std::string PopupTitleKey;          ///< A text key.
    std::string HeaderTitleKey;         ///< A text key.
    std::string HeaderSubTitleKey;      ///< A text key.
    std::string PopupSprite;            ///< An image asset id.
    std::string HeaderSprite;           ///< An image asset id that also stands in for the other pictures.
    std::string TabTitleKey;            ///< A text key.
    std::string Icon;                   ///< An image asset id; the run's milestones show it.
    std::string AvatarDecorationSprite; ///< An image asset id.
    std::string LoadingTitleKey;        ///< A text key.
    /// The loading background's colour schema id while travelling to the challenge; empty for the background's own.
    std::string LoadingColorSchema;
    /// Text keys with {0} for the city's name, one drawn at random a trip; empty for "ui.loading.travelingTo".
    std::vector<std::string> TravelingToKeys;
    std::vector<std::string> ReturningToKeys;      ///< As `TravelingToKeys`, on the way home.
    std::vector<std::string> LoadingTips;          ///< Text keys, one drawn a trip; empty for the common first tip.
    std::vector<InfoPopupItemData> InfoPopupItems; ///< The pages of its info popup.
    std::string TapToPlayTipKey;                   ///< The city home's banner text key; empty shows no banner.
    std::string ObjectiveBannerKey;                ///< A text key with {0} for the run's banner; empty for the default.
    Shared<RunHint> CustomHint;                    ///< May be absent; replaces the default hoverboard hint.
    std::string PopupTextKey;                      ///< A text key.
    std::string EventWidgetSprite;                 ///< A sprite id for its world tour card; empty for `HeaderSprite`.
    std::string LoadingScreenSprite;               ///< A sprite id for its loading screen; empty for `HeaderSprite`.
    std::string StagesImage;                       ///< A sprite id beside the stages' count; empty for none.
    std::string SelectionScreenSprite;             ///< An image asset id.
};

} // namespace VORN::Tarnox
