/*
 * Turns the call-to-action text of a promotion display into an enum value and maps the display's
 * fields to JSON.
 */
#include "records/economy/BasePromotionDisplayData.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

CallToActionType BasePromotionDisplayData::GetCallActionType() const {
    // `Tarnox::` is needed because the string member of the same name hides the enum here; in
    // front of `::`, as in the return below, the member is not considered.
    const auto action = TryParseEnum<Tarnox::CallToActionType>(CallToActionType);
    // An empty text falls back to the popup without a log entry.
    if (!action && !CallToActionType.empty())
        AppLegacyLoggers::Instance().Meta.ErrorFormat("Unknown call to action {0}.", CallToActionType);
    return action.value_or(CallToActionType::OpenPopup);
}

VORN_ENUM(DisplayInfoType, None, HomeButton, ShopWidget, Popup, EndRunBanner, MeMenu);
VORN_ENUM(CallToActionType, OpenPopup, PurchaseOrView, Inspect, OpenStore, OpenOffers, OpenChallenge, OpenMeCharacters,
          OpenMeBoards);

// `SharedDisplayData` is not listed, so it does not come from this mapping.
VORN_REFLECT(BasePromotionDisplayData) {
    FIELD(CallToActionType, SerializedAs("callToActionType"));
    FIELD(BackgroundImageId, SerializedAs("backgroundImageId"), IgnoreIfDefault());
    FIELD(IconId, SerializedAs("iconId"), IgnoreIfDefault());
    FIELD(Overrider, SerializedAs("override"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
