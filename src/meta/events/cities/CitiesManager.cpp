/*
 * Builds the list of active cities from the game data, picks the featured one and tracks which
 * city is selected and which are owned, raising an event for each change. Setup does it all in a
 * fixed order, because the featured and built-in cities are both looked up in the active list. The
 * selection is held as an id and not as a pointer, so it survives a rebuild of that list.
 */
#include "meta/events/cities/CitiesManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "foundation/settings/Settings.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/cities/MapCity.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/events/CityDataCollection.h"
#include "records/menus/UISeenModel.h"
#include "records/world/ThemeSettings.h"

namespace VORN::Tarnox {

// Builds nothing yet: the list stays empty until a profile is loaded or merged, or game data is
// processed.
void CitiesManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &CitiesManager::Setup);
    AppManagers::Profiles().OnProfileMerged.Add(this, &CitiesManager::Setup);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &CitiesManager::Setup);
    AppManagers::Rewards().SetAvailability(RewardType::City, *this);
}

void CitiesManager::Setup() {
    RefreshActiveCities();
    DetermineCurrentlyFeaturedCity();
    // The rebuild made new, unowned MapCity objects, so the built-in city has to be granted again
    // each time.
    if (const auto builtIn = FallbackBundledCity())
        SetCityPermanentlyOwned(builtIn);
    // Steps in only if the selected id is empty or no longer active. The featured city is
    // preferred, then the built-in one.
    if (const auto fallback = GetCurrentFallbackCity(); fallback && !CurrentSelectedCity())
        SetCurrentSelectedCity(fallback->ID);
}

void CitiesManager::RefreshActiveCities() {
    _activeCities.clear();
    for (const auto& city : FindAll(GameDataManager::Instance().Cities()->CityData, &CityData::IsActive))
        _activeCities.push_back(New<MapCity>(MapCity{city->ID, city}));
    // Within Setup this is raised before the featured city is determined, so listeners still see
    // the previous one.
    OnActiveCitiesChanged.Raise();
}

void CitiesManager::DetermineCurrentlyFeaturedCity() {
    // If several slots are running, the first in the data's order wins.
    SetFeaturedCity(
        FindFirst(GameDataManager::Instance().Cities()->FeaturedCityData, [](const FeatureCityData& feature) {
            return SchedulerManager::GetTimeSlotStatus(feature.TimeSlot()).Happening;
        }));
}

void CitiesManager::SetFeaturedCity(const Shared<FeatureCityData>& featureData) {
    const auto previous = std::exchange(_featuredCity, featureData ? GetCity(featureData->FeaturedCityID) : nullptr);
    _featuredCityTimeSlot = featureData ? featureData->TimeSlot() : nullptr;
    // Compares ids, since a rebuild gives the same city a new object. Going from "rome" to "Rome"
    // raises nothing; going from none to "rome", or back to none, does.
    if (previous && featureData ? !EqualsIgnoreCase(previous->ID, featureData->FeaturedCityID)
                                : previous || featureData)
        OnFeaturedCityChanged.Raise(previous, _featuredCity);
}

Shared<MapCity> CitiesManager::GetCity(std::string_view id) const {
    // An empty id matches no city.
    return FindFirst(_activeCities, [&](const MapCity& city) { return !id.empty() && EqualsIgnoreCase(city.ID, id); });
}

Shared<MapCity> CitiesManager::FallbackBundledCity() const {
    return GetCity(Settings::Fetch<ThemeSettings>()->BuiltInCityID);
}

std::string CitiesManager::GetFeaturedOrBuiltIn() const {
    const auto city = GetCurrentFallbackCity();
    return city ? city->ID : "";
}

// The id is not checked against the active list, so listeners can receive null.
void CitiesManager::SetCurrentSelectedCity(std::string_view id) {
    if (!_selectedCityId.empty() && EqualsIgnoreCase(_selectedCityId, id))
        return;
    _selectedCityId = id;
    OnCurrentSelectedCityChanged.Raise(CurrentSelectedCity());
}

// Needs a non-null city, and raises the event even if the city was already owned.
void CitiesManager::SetCityPermanentlyOwned(const Shared<MapCity>& mapCity) {
    mapCity->IsPermanentlyOwned = true;
    OnCityOwnedStateChanged.Raise(mapCity);
}

bool CitiesManager::ShouldShowNewFeaturedCityPopup() const {
    return _featuredCity && EqualsIgnoreCase(_selectedCityId, _featuredCity->ID) &&
           !EqualsIgnoreCase(AppManagers::Profiles().Current->UISeen->LastSeasonShownId, _featuredCity->ID);
}

void CitiesManager::FlagFeaturedCityPopupAsShown() const {
    if (_featuredCity)
        AppManagers::Profiles().Current->UISeen->SetLastSeenSeason(_featuredCity->ID);
}

} // namespace VORN::Tarnox
