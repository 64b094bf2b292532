#pragma once

#include <vector>

#include "core/Event.h"
#include "core/Math.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/screens/AdEnabledChallengeTierWidget.h"
#include "meta/challenges/screens/BaseChallengeWidget.h"
#include "records/economy/RewardItemData.h"

namespace VORN {

class Image;
class RectTransform;
} // namespace VORN

namespace VORN::Tarnox {

class CoinMeterRewardWidget;
class ProgressBar;

/// One of the meter's two bars: its fill, its boxes and its vertical slide in and out of view. Owned by
/// `CoinMeterWidget`, which fills one while the other slides away.
class CoinMeterProgressBar final : public Component {
public:
    /// `speed`: units a second of the slides.
    void Initialize(int speed);
    /// Slides in from three bar heights below (+1) or above (-1); `OnEnterComplete` follows at rest.
    void Enter(int direction);
    /// Slides out to three bar heights above (+1) or below (-1).
    void Exit(int direction);
    /// Stops a slide and puts the bar at rest.
    void ClearAnimation();
    /// Destroys its boxes.
    void Clean();
    void AddReward(Ref<CoinMeterRewardWidget> widget) { _rewardWidgets.push_back(std::move(widget)); }
    /// Null outside the list.
    Ref<CoinMeterRewardWidget> GetRewardWidget(int index) const;
    bool IsSliding() const { return _barAnimation != 0; }

    Ref<ProgressBar> Bar;
    Ref<RectTransform> MainTransform;
    Ref<Image> FillImage;
    Ref<Image> HighlightImage; ///< May be unset.
    Event<> OnEnterComplete;

private:
    VORN_REFLECTED;

    void Update() override;
    void OnDestroy() override { Clean(); }
    float Travel() const;

    std::vector<Ref<CoinMeterRewardWidget>> _rewardWidgets;
    Vec2 _originalAnchorPos{};
    bool _initialized = false;
    int _barAnimation = 0; ///< +1 in, -1 out, 0 at rest.
    float _target = 0;     ///< Of the slide out, in units from rest.
    float _offset = 0;     ///< Now, in units from rest along y.
    int _animationSpeed = 450;
};

} // namespace VORN::Tarnox
