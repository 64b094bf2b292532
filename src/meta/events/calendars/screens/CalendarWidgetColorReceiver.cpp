/*
 * Recolours the calendar popup from one schema, whether the caller has only its ID or the schema
 * object itself. The ID path looks the schema up and hands it to the object path, so the type
 * check and the painting exist once. The header and the overlay are receivers of their own and get
 * a nested part of the schema, while the body text takes a plain colour.
 */
#include "meta/events/calendars/screens/CalendarWidgetColorReceiver.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Tween.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/calendars/CalendarManager.h"
#include "meta/events/calendars/CalendarStateInfo.h"
#include "meta/events/calendars/screens/CalendarScreenParts.h"
#include "meta/events/calendars/screens/ClaimMissedRewardStateInfo.h"
#include "meta/events/season/SkinnedRewardWidgetColorReceiver.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/store/ModularRewardWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/economy/LootTableData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/CalendarWidgetColorSchema.h"
#include "ui/schemas/UIColorSchemaProvider.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

using CalendarScreenParts::UiLog;

} // namespace

namespace {} // namespace

void CalendarWidgetColorReceiver::ApplySchema(const std::string& schemaID) {
    ApplySchemaObject(GetSchema<CalendarWidgetColorSchema>(schemaID));
}

void CalendarWidgetColorReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    const auto calendar = schema.As<CalendarWidgetColorSchema>();
    // A schema of another type is logged and dropped before anything is painted, so the popup
    // keeps its previous colours as a whole instead of ending up half repainted.
    if (!calendar) {
        UiLog().Warning("Attempt to apply a color schema not valid");
        return;
    }
    ApplyReceiverData(_header, calendar->TopRibbonHeader);
    // The label is optional: without it the header and the overlay still get their colours.
    if (_bodyText)
        _bodyText->SetColor(calendar->BodyText);
    ApplyReceiverData(_completedOverlay, calendar->CompletedOverlay);
}

// No method of the class assigns these references; they are exposed through this list, so a newly
// painted part needs an entry here as well.
VORN_REFLECT(CalendarWidgetColorReceiver, UIElementColorReceiver) {
    FIELDS(_header, _bodyText, _completedOverlay);
}

} // namespace VORN::Tarnox
