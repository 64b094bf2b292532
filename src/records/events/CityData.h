#pragma once

#include "core/Ref.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

struct ProductData;
struct TimeSlotData;

/// A place on the globe, as two angles in degrees.
struct AngleCoordinatesData {
    float X = 0; ///< Required. Degrees; nothing reads it yet.
    float Y = 0; ///< Required. Degrees; nothing reads it yet.
};

struct CityData {
    Shared<ProductData> UnlockProduct() const;

    std::string ID;        ///< Also the city id of its world theme; matched in any letter case.
    bool IsActive = false; ///< Required. False leaves the city out of the game, even when featured.
    Shared<AngleCoordinatesData> AngleCoordinates; ///< Required. Its place on the globe; nothing reads it yet.
    std::string UnlockProductId; ///< The product id that unlocks it; empty for none. Nothing reads it yet.
};

/// Features a city during a time slot.
struct FeatureCityData {
    Shared<TimeSlotData> TimeSlot() const;

    /// Required. A city's ID, in any letter case; an unknown or inactive one features none.
    std::string FeaturedCityID;
    std::string TimeSlotId; ///< Required. A time slot id; an unknown one never happens.
};

/// The game-data section "cities".
struct CityDataCollection {
    Shared<Tarnox::CityData> GetById(std::string_view id) const;

    std::vector<Shared<Tarnox::CityData>> CityData;        ///< Required. Every city; an id twice finds the first.
    std::vector<Shared<FeatureCityData>> FeaturedCityData; ///< Required. The first whose slot is happening wins.
};

} // namespace VORN::Tarnox
