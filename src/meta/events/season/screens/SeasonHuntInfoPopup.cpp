/*
 * Explains the running season in a popup: city, token, two tips and either a countdown or a notice
 * that the season is over. All of it is set afresh in PrepareShow, from the featured city and the
 * current hunt.
 */
#include "meta/events/season/screens/SeasonHuntInfoPopup.h"

#include "core/Reflect.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/SkipSeasonTierPopupStateInfo.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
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

void SeasonHuntInfoPopup::PrepareShow() {
    Slice::PrepareShow();
    _cityId = AppManagers::Cities().GetFeaturedOrBuiltIn();
    if (_cityLoader)
        _cityLoader->Request(CityPicture(_cityId));
    if (_tokenLoader)
        _tokenLoader->LoadToken();
    _headerText->SetText([this] { return LocalizationHelper::GetCityName(_cityId); });
    // The slots are fixed by position: 0 for the hunt, 1 for event coins. A shorter list or an
    // unset slot just leaves that tip out.
    if (_tipWidgets.size() > 0 && _tipWidgets[0])
        _tipWidgets[0]->Init(HuntHeaderKey, HuntDescriptionKey);
    if (_tipWidgets.size() > 1 && _tipWidgets[1])
        _tipWidgets[1]->Init(EventCoinsHeaderKey, EventCoinsDescriptionKey);

    // No season yet counts as one that is over: there is no end to count down to.
    const Shared<SeasonHunt> hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    const bool expired = !hunt || !hunt->Data || hunt->IsExpired;
    // Exactly one of the two roots is active.
    _timerRoot->SetActive(!expired);
    _seasonEndRoot->SetActive(expired);
    // `expired` also covers a missing hunt, so past this check the hunt can be read.
    if (!expired)
        _timer->Init(hunt->TimeSlot.EndTime, true, {}, true, false);
}
VORN_REFLECT(SeasonHuntInfoPopup, Slice) {
    FIELDS(_headerText, _cityLoader, _tokenLoader, _tipWidgets, _timer, _timerRoot, _seasonEndRoot);
}

} // namespace VORN::Tarnox
