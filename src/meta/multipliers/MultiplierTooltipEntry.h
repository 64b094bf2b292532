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

class UITimeIndicator;

/// One source of multiplier in the tooltip; hidden while it adds nothing. Its countdown shows only for a positive
/// time left.
class MultiplierTooltipEntry final : public Component {
public:
    void Initialize(int multiplier, TimeSpan timeLeft);

private:
    VORN_REFLECTED;
    Ref<UITimeIndicator> _timeIndicator; ///< May be unset.
    Ref<TextLabel> _multiplierAmount;
};

} // namespace VORN::Tarnox
