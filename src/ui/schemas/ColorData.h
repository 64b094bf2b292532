#pragma once

namespace VORN::Tarnox {

// The records that restyle widgets. A colour whose alpha is 0 hides its graphic, and that is what most start as.

/// Base of the parts of a schema that a nested widget paints.
struct ColorData {
    virtual ~ColorData() = default;
};

} // namespace VORN::Tarnox
