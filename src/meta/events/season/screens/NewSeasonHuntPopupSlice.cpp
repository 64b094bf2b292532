/*
 * Names and pictures the featured city each time the popup is about to show. The city id is
 * fetched once per show and kept in the slice, since both the text and the picture are made from
 * it.
 */
#include "meta/events/season/screens/NewSeasonHuntPopupSlice.h"

#include "core/Reflect.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/ISeasonHuntManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

// For the id "rome" this gives "icon_city_rome_01".
std::string CityPicture(std::string_view cityId) {
    return fmt::format("icon_city_{}_01", cityId);
}
} // namespace

// --- New season ------------------------------------------------------------------------------------------------------

void NewSeasonHuntPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    // The built-in city stands in while none is featured, so that the popup never names nothing.
    _cityId = AppManagers::Cities().GetFeaturedOrBuiltIn();
    // The function captures the slice, not the name, so each call looks the name up again for the
    // id held then.
    _cityText->SetText([this] { return LocalizationHelper::GetCityName(_cityId); });
    if (_imageLoader)
        _imageLoader->Request(CityPicture(_cityId));
}

VORN_REFLECT(NewSeasonHuntPopupSlice, Slice) {
    FIELDS(_cityText, _imageLoader);
}

} // namespace VORN::Tarnox
