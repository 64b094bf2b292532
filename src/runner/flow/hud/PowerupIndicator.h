#pragma once

#include "engine/animation/Gradient.h"
#include "engine/scene/Component.h"
#include "foundation/signals/FloatVariable.h"
#include "foundation/signals/IntVariable.h"

namespace VORN {
class Animation;
class CanvasGroup;
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class Power;
class ProgressBar;
class UIAnimation;

/// One power on the HUD: its icon and a bar of the time left, blinking near the end. Data says what shows it; it hides
/// itself once the bar is empty and no cool-down runs.
class PowerupIndicator final : public Component {
public:
    void Initialize();
    void ShowIndicator();
    void HideIndicator();
    void SetPosition(Vec2 position) { GetRectTransform().SetAnchoredPosition(position); }

    /// From 0 to 1: of the power while it is active, else of the duration variable.
    float FillDegree() const;
    bool InCooldown() const;
    bool ShouldHideIndicator() const;

    bool IsShown = false;
    Event<Ref<PowerupIndicator>> Shown;
    Event<Ref<PowerupIndicator>> Hidden;

private:
    VORN_REFLECTED;
    static constexpr const char* CooldownAnim = "PowerupCooldown";

    void Update() override;
    void UpdateBar();
    void UpdateBlink();
    void ResetBlinkScale();
    void RefreshCountLabel();
    void HandlePowerActivated(Ref<Power> power);
    void Trace(std::string_view step) const;

    Ref<CanvasGroup> _rootCanvas;
    Ref<TextLabel> _countLabel;
    Ref<ProgressBar> _durationBar;
    Ref<Image> _durationBarBase;
    Gradient _durationBarGradient; ///< Tints the base by the fill degree.
    Ref<CanvasGroup> _durationBarCanvas;
    // These four may be unset.
    Ref<IntVariable> _powerUpCountVariable;
    Ref<FloatVariable> _durationVariable;
    Ref<Animation> _cooldownAnimation;
    Ref<UIAnimation> _uiAnimation; ///< The blink.
    std::string _powerId;
    float _finishAnimationTime = 0; ///< Seconds before the end at which the blink starts.
    bool _debug = false;

    Ref<Power> _activePower;
};

} // namespace VORN::Tarnox
