#pragma once

#include "ui/navigation/SliceManager.h"

namespace VORN {
class Animator;
class Camera;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class EventCoinsBar;
class MultiplierIcon;
enum class ScoreMultiplierType;

/// The strip at the top of the menus: multiplier, balances and the settings button, each as the view asks. There is
/// one, which the slice manager shows and hides.
class TopMenuBar final : public BaseTopBar {
public:
    /// Only refreshes a bar that is already showing.
    void Show(TopBarElementsVisibility elementsVisibility) override;
    void Hide() override;
    /// Also plays a gain of multiplier that has not been shown yet.
    void Refresh(TopBarElementsVisibility elementsVisibility);
    int CameraCount() const override { return static_cast<int>(_cameras.size()); }
    void SetRenderingDepth(int firstCameraDepth) override;

    void ShowEventCoins(bool show);
    /// Whatever the view asks for. Only an immediate request is remembered.
    void ShowEventCoinsTemporary(bool show, bool immediate);
    void ShowMultiplierTip();
    void ShowCurrencyView();
    /// The callback always comes: at once when there is nothing to play, and at the latest when the bar hides.
    void PlayFlyToAnimation(ScoreMultiplierType type, int amount, const Delegate<>& callback);

private:
    VORN_REFLECTED;
    void ApplyElements();
    void RefreshMultiplier();
    void PopMultiplier();
    Routine PlayAtEndOfFrame(ScoreMultiplierType type, int amount);
    void FinishFlyToAnimations();

    std::vector<Ref<Camera>> _cameras;
    Ref<SceneObject> _currenciesGroup;
    Ref<SceneObject> _multiplierGroup;
    Ref<SceneObject> _settingGroup;
    Ref<EventCoinsBar> _eventCoinsMiniBar;
    Ref<TextLabel> _multiplierText;
    Ref<Animator> _multiplierAnimator;
    Ref<MultiplierIcon> _multiplierIcon; ///< May be unset.
    Ref<Transform> _tooltipRoot;

    bool _temporaryShowEventCoins = false;
    TopBarElementsVisibility _currentElements = TopBarElementsVisibility::None;
    std::vector<Delegate<>> _flyToCallbacks; ///< Of the animations under way.
};

} // namespace VORN::Tarnox
