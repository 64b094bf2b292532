#pragma once

#include "meta/base/popups/PopupCollection.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/menus/home/BaseMainMenuSlice.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class FTUEPopupNotification;
class HuntsMainMenuWidget;
class MainMenuAdWatchingControl;
class MainMenuInterstitialsControl;
class PromotionsButtonWidget;

/// The home screen. Each time it comes to rest it lets at most one thing interrupt the player.
class MainMenuSlice final : public BaseMainMenuSlice {
public:
    void PrepareShow() override;
    void UpdateContext() override;
    void ViewFullyShown() override;
    void PrepareHide() override;

private:
    VORN_REFLECTED;
    void RefreshUI();
    void RefreshHighscore();
    void RefreshItemMultipliers();
    void EvaluatePopups();
    void ScheduleInterruption();
    Routine Interrupt();
    void OnAnyAdClosed();
    void OnExternalPopupReceived();

    Ref<TextLabel> _highscoreText;
    Ref<PromotionsButtonWidget> _promotionsButtonWidget;
    Ref<HuntsMainMenuWidget> _huntsWidget;
    Ref<MainMenuAdWatchingControl> _rewardedAdWatchingControl;
    Ref<MainMenuInterstitialsControl> _interstitialsControl;
    Ref<AddedMultiplierWidget> _characterMultiplier; ///< What live events add for the selected one; may be unset.
    Ref<AddedMultiplierWidget> _boardMultiplier;
    Ref<FTUEPopupNotification> _ftueSocialNotification; ///< Invites the player to sign in.
    RoutineId _interstitialsNextFrameCheck = 0;
    PopupCollection _eligiblePopups; ///< Those before and after the interstitial share its maximum.
};

} // namespace VORN::Tarnox
