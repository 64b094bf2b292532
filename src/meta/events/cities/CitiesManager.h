#pragma once

#include "core/Ref.h"
#include "meta/events/data/CityData.h"

namespace VORN::Tarnox {

/// Knows the featured city and the one that the player is in. Owned by `AppManagers`.
// TODO(cities): the manager itself; until then no city is featured.
class CitiesManager : public Trackable {
public:
    void Initialize() {}
    Shared<CityData> FeaturedCity() const { return nullptr; }
    void SetCurrentSelectedCity(std::string_view cityId) {}
};

} // namespace VORN::Tarnox
