#pragma once

#include "engine/scene/Component.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class StackedMultiplierListWidget;

/// "+3" for what live events add to a character or a board; hidden below its minimum. A tap may list them.
class AddedMultiplierWidget final : public Component {
public:
    void SetItemMultipliers(std::string_view itemId, TemporaryMultiplierType type);
    void SetMultipliers(AddedScoreMultipliers multipliers);
    void SetMultiplier(int value);
    void Hide();
    /// The list of the multipliers last set, in a copy of the tooltip object or in that object itself.
    void ShowToolTip();

private:
    VORN_REFLECTED;

    Ref<SceneObject> _visualRoot; ///< May be unset.
    Ref<TextLabel> _multiplierText;
    std::string _multiplierFormat = "+{0}";          ///< {0} is the sum.
    int _minValueForDisplay = 1;                     ///< A smaller sum hides the widget.
    Ref<StackedMultiplierListWidget> _tooltipObject; ///< May be unset.
    Ref<Transform> _tooltipParent;                   ///< Unset, this widget.
    bool _instantiateTooltip = true;                 ///< Else the tooltip object itself is filled and shown.
    std::vector<Shared<AddedScoreMultiplier>> _multipliers;
};

} // namespace VORN::Tarnox
