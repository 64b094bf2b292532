#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// The counter of the season's coins that drops down under the top bar, as the top bar shows and hides it. The
/// season's widget implements it.
class EventCoinsBar : public Component {
public:
    /// Ready for the current season; transparent while there is none.
    virtual void Init() = 0;
    /// Shown and in its place at once.
    virtual void ShowImmediate() = 0;
    /// Transparent.
    virtual void Hide() = 0;
    /// Drops down shown, or goes up.
    virtual void UpdateVisibility(bool visible) = 0;
};

} // namespace VORN::Tarnox
