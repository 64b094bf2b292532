#pragma once

namespace VORN::Tarnox {

/// What a route's jump preview reads of an arc.
class IJumpCurve {
public:
    virtual float Speed() const = 0;
    virtual float Height() const = 0;
    /// How much higher than its start the arc is meant to end; a note for whoever lays out the route.
    virtual float EndOffsetY() const = 0;

protected:
    ~IJumpCurve() = default;
};

} // namespace VORN::Tarnox
