/*
 * Moves a bar between its rest position and a point outside the view, and keeps the reward boxes
 * placed on it. Enter and Exit just set the state of a slide; Update carries it out frame by frame
 * and raises OnEnterComplete when a slide in ends. Initialize has to run first, because it records
 * the rest position that the slides are measured from.
 */
#include "meta/challenges/screens/CoinMeterProgressBar.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/CoinMeterRewardWidget.h"
#include "meta/economy/RewardsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "ui/UIManager.h"
#include "ui/flying/FlyingSpriteController.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {
namespace {

constexpr float SlideHeights = 3;
} // namespace

// Bar.

void CoinMeterProgressBar::Initialize(int speed) {
    _animationSpeed = speed;
    // Recorded on the first call alone: a later call could come while the bar is displaced and
    // would take that place for rest.
    if (!_initialized && MainTransform)
        _originalAnchorPos = MainTransform->AnchoredPosition();
    _initialized = true;
    _rewardWidgets.clear();
}

float CoinMeterProgressBar::Travel() const {
    return MainTransform ? SlideHeights * MainTransform->Size().y : 0;
}

void CoinMeterProgressBar::ClearAnimation() {
    _barAnimation = 0;
    _offset = 0;
    if (MainTransform && _initialized)
        MainTransform->SetAnchoredPosition(_originalAnchorPos);
}

void CoinMeterProgressBar::Enter(int direction) {
    ClearAnimation();
    // y grows upwards, so +1 starts at a negative offset. A bar 40 units high starts at -120 and,
    // at 450 units a second, needs about 0.27 seconds.
    _offset = direction > 0 ? -Travel() : Travel();
    _target = 0;
    _barAnimation = 1;
    if (MainTransform)
        MainTransform->SetAnchoredPosition(_originalAnchorPos + Vec2(0, _offset));
}

void CoinMeterProgressBar::Exit(int direction) {
    // The slide out starts from rest, even if the bar was still on its way in.
    ClearAnimation();
    _target = direction > 0 ? Travel() : -Travel();
    _barAnimation = -1;
}

void CoinMeterProgressBar::Update() {
    if (_barAnimation == 0 || !MainTransform)
        return;
    const float goal = _barAnimation > 0 ? 0 : _target;
    // Unscaled time keeps the slide going when game time is slowed or stopped.
    const float step = static_cast<float>(std::max(_animationSpeed, 0)) * Time::UnscaledDeltaTime();
    // A speed of 0 or less jumps to the goal at once. Otherwise the last step lands exactly on the
    // goal instead of passing it.
    const bool arrived = _animationSpeed <= 0 || std::abs(goal - _offset) <= step;
    _offset = arrived ? goal : _offset + (goal > _offset ? step : -step);
    MainTransform->SetAnchoredPosition(_originalAnchorPos + Vec2(0, _offset));
    if (!arrived)
        return;
    const bool entered = _barAnimation > 0;
    // Cleared before the event, since a listener may start the next slide on this bar and clearing
    // it afterwards would cancel that slide.
    _barAnimation = 0;
    if (entered)
        OnEnterComplete.Raise();
}

void CoinMeterProgressBar::Clean() {
    ClearAnimation();
    for (const Ref<CoinMeterRewardWidget>& widget : _rewardWidgets)
        if (widget)
            Destroy(&widget->Owner());
    _rewardWidgets.clear();
}

Ref<CoinMeterRewardWidget> CoinMeterProgressBar::GetRewardWidget(int index) const {
    return index >= 0 && index < std::ssize(_rewardWidgets) ? _rewardWidgets[static_cast<size_t>(index)] : nullptr;
}

VORN_REFLECT(CoinMeterProgressBar, Component) {
    FIELDS(Bar, MainTransform, FillImage, HighlightImage, _animationSpeed);
}

} // namespace VORN::Tarnox
