/*
 * Shows a city picture while a season hunt with data is running and hides it otherwise. Enabling
 * subscribes Refresh to the game data passes and disabling removes it, so a disabled widget hears
 * no pass. That is why OnEnable also calls Refresh at once.
 */
#include "meta/events/cities/widgets/ShopSeasonHeaderWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/images/ImageLoader.h"

namespace VORN::Tarnox {

void ShopSeasonHeaderWidget::OnEnable() {
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ShopSeasonHeaderWidget::Refresh);
    Refresh();
}

void ShopSeasonHeaderWidget::OnDisable() {
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void ShopSeasonHeaderWidget::Refresh() {
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    // Shown and hidden both ways: a season may start or end between two passes.
    const bool running = hunt && hunt->Data && !hunt->IsExpired;
    if (_cityImageRoot)
        _cityImageRoot->SetActive(running);
    // The image is requested only while it can be seen; a city id "rome" gives
    // "icon_city_rome_01".
    if (running && _seasonImageLoader)
        _seasonImageLoader->Request(Format(CityImageFormat, AppManagers::Cities().GetFeaturedOrBuiltIn()), nullptr);
}

VORN_REFLECT(ShopSeasonHeaderWidget, Component) {
    FIELDS(_seasonImageLoader, _cityImageRoot);
}

} // namespace VORN::Tarnox
