#pragma once

#include "core/Event.h"
#include "meta/economy/RewardKeeper.h"
#include "meta/events/cities/MapCity.h"
#include "records/events/CityData.h"
#include "records/events/FeatureCityData.h"

namespace VORN::Tarnox {

/// Knows the active cities, the featured one and the one that the player is in. City ids are matched in any letter
/// case. Reached as `AppManagers::Cities()`.
class CitiesManager : public Trackable, public IRewardAvailability {
public:
    void Initialize();
    /// Rebuilds everything from the game data; the selection stays while its city is active.
    void Setup();
    void RefreshActiveCities();
    void DetermineCurrentlyFeaturedCity();
    /// The featured city again, as when a slot begins or ends.
    void RefreshCityStates() { DetermineCurrentlyFeaturedCity(); }
    /// Null for none.
    void SetFeaturedCity(const Shared<FeatureCityData>& featureData);

    // Each of these may be null.
    Shared<MapCity> GetCity(std::string_view id) const;
    Shared<MapCity> FeaturedCity() const { return _featuredCity; }
    Shared<TimeSlotData> FeaturedCityTimeSlot() const { return _featuredCityTimeSlot; }
    /// The city that ships with the game.
    Shared<MapCity> FallbackBundledCity() const;
    Shared<MapCity> GetCurrentFallbackCity() const { return _featuredCity ? _featuredCity : FallbackBundledCity(); }
    Shared<MapCity> CurrentSelectedCity() const { return GetCity(_selectedCityId); }

    /// A city that is active and not yet owned.
    bool CanReceiveReward(const RewardItemData& reward) const override {
        const auto city = GetCity(reward.ID);
        return city && !city->IsOwned();
    }
    const std::vector<Shared<MapCity>>& GetCities() const { return _activeCities; }
    std::string GetFeaturedOrBuiltIn() const;
    const std::string& SelectedCityId() const { return _selectedCityId; }
    void SetCurrentSelectedCity(std::string_view id);
    void SetCityPermanentlyOwned(const Shared<MapCity>& mapCity);
    static void SetCityTemporarilyOwned(const Shared<MapCity>& mapCity) { mapCity->IsTemporarilyOwned = true; }

    /// The player is in the featured city and has not been welcomed to it.
    bool ShouldShowNewFeaturedCityPopup() const;
    void FlagFeaturedCityPopupAsShown() const;

    Event<Shared<MapCity>, Shared<MapCity>> OnFeaturedCityChanged; ///< The previous, then the new one.
    Event<Shared<MapCity>> OnCurrentSelectedCityChanged;
    Event<Shared<MapCity>> OnCityOwnedStateChanged;
    Event<> OnActiveCitiesChanged;

private:
    std::vector<Shared<MapCity>> _activeCities;
    Shared<MapCity> _featuredCity;
    Shared<TimeSlotData> _featuredCityTimeSlot;
    std::string _selectedCityId;
};

} // namespace VORN::Tarnox
