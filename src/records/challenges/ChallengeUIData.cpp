#include "records/challenges/ChallengeUIData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(ChallengeUiCategoryType, SeasonHeader, SectionHeader);

VORN_REFLECT(ChallengeUIData) {
    FIELD(Order, SerializedAs("order"));
    FIELD(HeaderColorSchema, SerializedAs("headerColorSchema"));
    FIELD(PopupTitleKey, SerializedAs("popupTitleKey"));
    FIELD(HeaderTitleKey, SerializedAs("headerTitleKey"));
    FIELD(HeaderSubTitleKey, SerializedAs("headerSubTitleKey"));
    FIELD(PopupSprite, SerializedAs("popupSprite"));
    FIELD(HeaderSprite, SerializedAs("headerSprite"));
    FIELD(TabTitleKey, SerializedAs("tabTitleKey"));
    FIELD(Icon, SerializedAs("icon"));
    FIELD(AvatarDecorationSprite, SerializedAs("avatarDecorationSprite"));
    FIELD(LoadingTitleKey, SerializedAs("loadingTitleKey"));
    FIELD(LoadingColorSchema, SerializedAs("loadingColorSchema"));
    FIELD(TravelingToKeys, SerializedAs("travelingToKeys"));
    FIELD(ReturningToKeys, SerializedAs("returningToKeys"));
    FIELD(LoadingTips, SerializedAs("loadingTips"));
    FIELD(InfoPopupItems, SerializedAs("infoPopupItems"));
    FIELD(TapToPlayTipKey, SerializedAs("tapToPlayTipKey"));
    FIELD(ObjectiveBannerKey, SerializedAs("objectiveBannerKey"));
    FIELD(CustomHint, SerializedAs("customHint"));
    FIELD(PopupTextKey, SerializedAs("popupTextKey"));
    FIELD(EventWidgetSprite, SerializedAs("eventWidgetSprite"));
    FIELD(LoadingScreenSprite, SerializedAs("loadingScreenSprite"));
    FIELD(StagesImage, SerializedAs("stagesImage"));
    FIELD(SelectionScreenSprite, SerializedAs("selectionScreenSprite"));
}

VORN_REFLECT(ChallengeUiCategory) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(Label, SerializedAs("label"), RequiredAttribute());
    FIELD(SubLabel, SerializedAs("subLabel"));
    FIELD(EmptyLabel, SerializedAs("emptyLabel"));
    FIELD(ShowEmpty, SerializedAs("showEmpty"));
    FIELD(RequiresActiveSeason, SerializedAs("requiresActiveSeason"));
    FIELD(ChallengeIds, SerializedAs("challengeIds"), RequiredAttribute());
}

} // namespace VORN::Tarnox
