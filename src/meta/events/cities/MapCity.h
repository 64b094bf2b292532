#pragma once

#include "records/events/CityData.h"

namespace VORN::Tarnox {

/// An active city. Ownership lives in memory only, and starts again with every rebuild of the list.
struct MapCity {
    bool IsOwned() const { return IsPermanentlyOwned || IsTemporarilyOwned; }

    std::string ID;
    Shared<CityData> MapCityData;
    bool IsPermanentlyOwned = false;
    bool IsTemporarilyOwned = false;
};

} // namespace VORN::Tarnox
