#pragma once

#include <string>

namespace VORN::Tarnox {

/// What tells whether an ad placement has shown all the ads it may for now: the ad placements, which the builder of
/// the popup queue hands each rewarded popup's condition. It must be a `Trackable`.
class IAdPlacementCaps {
public:
    virtual ~IAdPlacementCaps() = default;

    /// True for an id that game data lacks.
    virtual bool IsAdPlacementCapped(const std::string& id) const = 0;
};

} // namespace VORN::Tarnox
