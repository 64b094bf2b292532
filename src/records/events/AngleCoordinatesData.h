#pragma once

namespace VORN::Tarnox {

/// A place on the globe, as two angles in degrees.
struct AngleCoordinatesData {
    float X = 0; ///< Required. Degrees; nothing reads it yet.
    float Y = 0; ///< Required. Degrees; nothing reads it yet.
};

} // namespace VORN::Tarnox
