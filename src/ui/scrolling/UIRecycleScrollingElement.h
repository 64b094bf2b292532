#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Base of the rows of a recycling list. Its template needs a `LayoutElement`, and is as large as a row.
class UIRecycleScrollingElement : public Component {
public:
    /// Once for each instance, before it is first built.
    virtual void InitializeElement() {}
    /// Each time that it leaves a slot.
    virtual void CleanupElement() {}

    bool IsInitialized = false;
};

} // namespace VORN::Tarnox
