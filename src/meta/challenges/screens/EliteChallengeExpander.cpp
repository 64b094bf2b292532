/*
 * Grows a layout element's minimum height from zero to its full size, and writes the list's scroll
 * position back on every step so that the growth does not carry the view along. Setup has to come
 * before Expand, because the tier count it stores decides the final height. Expand then feeds
 * progress from 0 to 1 into Apply, through a tween or in one jump.
 */
#include "meta/challenges/screens/EliteChallengeExpander.h"

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// ---- expander

void EliteChallengeExpander::Setup(int tierCount, Ref<ScrollListSnapping> scrollRect) {
    _tierCount = tierCount;
    _scrollRect = std::move(scrollRect);
}

float EliteChallengeExpander::Height() const {
    // A description of 100 units and three tiers of 50 give 100 + 50 * 3 = 250.
    return _descriptionSize + _widgetSize * static_cast<float>(_tierCount);
}

void EliteChallengeExpander::Apply(float value) {
    _value = value;
    const float share = _animation.IsEmpty() ? value : _animation.Evaluate(value);
    if (_layout)
        _layout->SetMinHeight(share * Height());
    if (_scrollRect)
        _scrollRect->SetScrollPos(_startScrollPos);
}

void EliteChallengeExpander::Expand() {
    Tween::KillAll(*this);
    // Has to be read before Apply(0) collapses the layout, since a change of content height can
    // shift the normalized position.
    _startScrollPos = _scrollRect ? _scrollRect->GetNormalizedPos() : 0;
    Apply(0);
    if (_expandTime <= 0)
        return Apply(1);
    // Unscaled time lets the opening run on while game time is slowed or paused.
    Tween::Progress(*this, _expandTime, [this](float value) { Apply(value); }).SetUnscaled();
}
VORN_REFLECT(EliteChallengeExpander, Component) {
    FIELDS(_layout, _content, _expandTime, _widgetSize, _descriptionSize, _animation);
}

} // namespace VORN::Tarnox
