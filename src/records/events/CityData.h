#pragma once

#include "core/Ref.h"
#include "records/events/AngleCoordinatesData.h"

#include <string>

namespace VORN::Tarnox {

struct ProductData;

struct CityData {
    Shared<ProductData> UnlockProduct() const;

    std::string ID;        ///< Also the city id of its world theme; matched in any letter case.
    bool IsActive = false; ///< Required. False leaves the city out of the game, even when featured.
    Shared<AngleCoordinatesData> AngleCoordinates; ///< Required. Its place on the globe; nothing reads it yet.
    std::string UnlockProductId; ///< The product id that unlocks it; empty for none. Nothing reads it yet.
};

} // namespace VORN::Tarnox
