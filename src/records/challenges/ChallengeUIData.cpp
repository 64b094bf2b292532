/*
 * Ties the texts, pictures and colours of a challenge's screens to their JSON names. No field is
 * marked as required, so data may leave out whatever a challenge does not need, and the code that
 * shows it must cope with empty values. The JSON names are spelled out apart from the members, so
 * a member can be renamed without touching the data.
 */
#include "records/challenges/ChallengeUIData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeUIData) {
    // When left out it stays 0, which sorts ahead of every positive order.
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
    // A pointer, so its absence shows as null, where the text fields show theirs by being empty.
    FIELD(CustomHint, SerializedAs("customHint"));
    FIELD(PopupTextKey, SerializedAs("popupTextKey"));
    FIELD(EventWidgetSprite, SerializedAs("eventWidgetSprite"));
    FIELD(LoadingScreenSprite, SerializedAs("loadingScreenSprite"));
    FIELD(StagesImage, SerializedAs("stagesImage"));
    FIELD(SelectionScreenSprite, SerializedAs("selectionScreenSprite"));
}

} // namespace VORN::Tarnox
