#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

/// Collects the finished week, then opens its result.
class TopRunRewardButton : public Component {
public:
    void HandleClick();

private:
    VORN_REFLECTED;

    Task<> Collect();

    bool _closeCurrent = true; ///< Go back from the current view before the result opens.
    bool _collecting = false;
};

} // namespace VORN::Tarnox
