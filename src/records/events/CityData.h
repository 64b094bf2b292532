#pragma once

#include "core/Ref.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct ProductData;
struct TimeSlotData;

/// A place on the globe, as two angles in degrees.
struct AngleCoordinatesData {
    float X = 0;
    float Y = 0;
};

struct CityData {
    Shared<ProductData> UnlockProduct() const;

    std::string ID; ///< Also the city id of its world theme.
    bool IsActive = false;
    Shared<AngleCoordinatesData> AngleCoordinates;
    std::string UnlockProductId;
};

/// Features a city during a time slot.
struct FeatureCityData {
    Shared<TimeSlotData> TimeSlot() const;

    std::string FeaturedCityID;
    std::string TimeSlotId;
};

/// The game-data section "cities".
struct CityDataCollection {
    Shared<Tarnox::CityData> GetById(std::string_view id) const;

    std::vector<Shared<Tarnox::CityData>> CityData;
    std::vector<Shared<FeatureCityData>> FeaturedCityData; ///< The first that is happening wins.
};

} // namespace VORN::Tarnox
