/*
 * Adds a city id, a token visuals id and an end time to StateInfo.
 */
#pragma once

#include "core/DateTime.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct WelcomeCityPopupStateInfo : StateInfo {
    std::string CityId;
    std::string TokenVisualsId;
    DateTime EndSeasonTime;
};

} // namespace VORN::Tarnox
