#pragma once

#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN {

class Image;
class ParticleSystem;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class StackedMultiplierListWidget;
class UIAnimation;
class UIElementSpawner;
class UITimeIndicator;
class BaseLocalized;

/// The top bar's multiplier badge, into which a gain flies.
class MultiplierIcon final : public Component {
public:
    /// Nothing for an amount below 1.
    void TriggerFlyToAnimation(int amount, ScoreMultiplierType type);

    Event<> OnAnimationDone;

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void HandleArrival();

    Ref<SceneObject> _secondaryMultiplierIcon; ///< Shown while any bonus is on.
    Ref<SceneObject> _flyToAnimationRoot;
    Ref<Image> _animatedIcon;
    Ref<TextLabel> _animatedStarText;
    Ref<UIAnimation> _uiAnimation;
    Ref<ParticleSystem> _particleSystem; ///< May be unset.
};

} // namespace VORN::Tarnox
