/*
 * Drives the head of the season tab from one stored SeasonHunt. SetData stores the season and goes
 * through ShowCity, which also colours the countdown and gives it its first value through
 * UpdateTimer. ShowExpired swaps the countdown for the season-over flag; SetData swaps them back,
 * so ShowExpired has to come after it.
 */
#include "meta/events/season/screens/SeasonHuntTopBanner.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/cities/MapCity.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"

namespace VORN::Tarnox {
namespace {

DateTime Now() {
    return AppCore::Time().ClientTime();
}
} // namespace

// --- Banner ----------------------------------------------------------------------------------------------------------

CitiesManager& SeasonHuntTopBanner::CityController() const {
    return AppManagers::Cities();
}

void SeasonHuntTopBanner::SetData(Shared<SeasonHunt> seasonHunt) {
    // ShowCity and UpdateTimer read the member, so the season is stored before either runs. A null
    // season is accepted and leaves the receivers' colours as they were.
    _seasonHunt = std::move(seasonHunt);
    ShowCity();
    if (_timerExpiredParent)
        _timerExpiredParent->SetActive(false);
    if (_timeIndicator)
        _timeIndicator->Owner().SetActive(true);
    if (_progressWidget)
        _progressWidget->ShowProgress();
    if (_seasonHunt && _seasonHunt->Data)
        for (const Ref<SeasonHuntColorReceiver>& receiver : _colorReceivers)
            if (receiver)
                receiver->ApplyColors(*_seasonHunt->Data);
}

void SeasonHuntTopBanner::ShowCity() {
    const Shared<MapCity> featured = CityController().FeaturedCity();
    const bool shown = featured && _seasonHunt && _seasonHunt->Data;
    if (_cityTextParent)
        _cityTextParent->SetActive(shown);
    if (shown) {
        _cityId = featured->ID;
        // The lambda reads the member and not the local `featured`, so it still has its id if the
        // label calls it after this method has returned.
        _currentCityText->SetText([this] { return LocalizationHelper::GetCityName(_cityId); });
    }
    // Colour and countdown do not depend on a featured city, hence a guard apart from `shown`.
    if (!_seasonHunt || !_seasonHunt->Data || !_timeIndicator)
        return;
    if (!_seasonHunt->Data->UIColors.empty())
        _timeIndicator->SetColor(_seasonHunt->Data->UIColors.front(), "#FFFFFF");
    UpdateTimer();
}

void SeasonHuntTopBanner::Refresh() {
    if (_progressWidget)
        _progressWidget->ShowProgress();
}

void SeasonHuntTopBanner::ShowExpired(bool seasonShown) {
    if (_timeIndicator)
        _timeIndicator->Owner().SetActive(false);
    if (_timerExpiredParent)
        _timerExpiredParent->SetActive(seasonShown);
    Refresh();
}

void SeasonHuntTopBanner::UpdateTimer() {
    // Once the end has passed the difference is negative; the empty TimeSpan is the floor.
    if (_timeIndicator && _seasonHunt && _seasonHunt->Data)
        _timeIndicator->SetTimeSpan(std::max(TimeSpan(), _seasonHunt->TimeSlot.EndTime - Now()));
}
VORN_REFLECT(SeasonHuntTopBanner, Component) {
    FIELDS(_cityTextParent, _currentCityText, _timeIndicator, _timerExpiredParent, _progressWidget, _colorReceivers);
}

} // namespace VORN::Tarnox
