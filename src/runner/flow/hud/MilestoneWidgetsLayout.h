#pragma once

#include "runner/flow/hud/MilestoneWidgetController.h"

#include <vector>

namespace VORN::Tarnox {

/// Stacks the slots that show something from the top down, closing the gaps of those that do not.
class MilestoneWidgetsLayout : public Component {
public:
    void ReadjustPositions();
    /// Takes the first slot's place and the second's distance from it.
    void FillValuesFromPositions();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void HandleVisibleStateChanged() { ReadjustPositions(); }

    std::vector<Ref<MilestoneWidgetController>> _widgets; ///< Top to bottom.
    float _ySpacing = 100; ///< From one shown slot to the next; negative stacks downward.
    Vec2 _topPosition{0};
};

} // namespace VORN::Tarnox
