#pragma once

#include "core/Ref.h"
#include "records/events/CityData.h"
#include "records/events/FeatureCityData.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The game-data section "cities".
struct CityDataCollection {
    Shared<Tarnox::CityData> GetById(std::string_view id) const;

    std::vector<Shared<Tarnox::CityData>> CityData;        ///< Required. Every city; an id twice finds the first.
    std::vector<Shared<FeatureCityData>> FeaturedCityData; ///< Required. The first whose slot is happening wins.
};

} // namespace VORN::Tarnox
