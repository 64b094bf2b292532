#pragma once

#include "core/OrderedMap.h"
#include "runner/powers/data/ReviveChoiceInfo.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/StateInfo.h"

namespace VORN {
class Image;
class Sprite;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AdsButtonWidget;
struct ActiveReviveBonus;

/// What is on offer after a death.
struct RunReviveStateInfo : StateInfo {
    bool ReviveForKeys = false;
    bool ReviveForAds = false;
    int CurrentKeys = 0;
    int KeyCost = 0;
    Shared<ActiveReviveBonus> Bonus;
};

/// Offers a revive for a few seconds, and ends the run if none is taken. It moves the run only by raising channels.
// TODO(multiple-revive): the screen for several bonuses.
class RunReviveScreen final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

    void ReviveWithKeys();
    /// A tap beside the panel, or the back key. Too early, it does nothing: the player may still be swiping.
    void HandleOutsideClick();

private:
    VORN_REFLECTED;
    void Update() override;
    void RefreshKeyCount() const;
    void OfferAd();
    void StopListeningToAd();
    void HandleAdFailure();
    void HandleAdWatched();
    ReviveChoiceType AdChoice() const;
    void Dismiss();
    void RecordChoice(ReviveChoiceType choice, bool revived);

    Ref<Image> _timerImage; ///< A radial fill.
    Ref<TextLabel> _useKeysButtonText;
    Ref<TextLabel> _keyCountText;
    Ref<SceneObject> _keysButton;
    Ref<AdsButtonWidget> _adStatusButton;
    Ref<SceneObject> _bonusRoot;
    Ref<Image> _bonusIcon;
    Ref<TextLabel> _bonusName;
    OrderedMap<std::string, Shared<Sprite>> _bonusIcons; ///< By reward id.

    Shared<RunReviveStateInfo> _stateInfo; ///< Set while it is shown.
    ReviveChoiceInfo _choiceInfo;
    float _outsideClickTime = 0; ///< Real seconds since it was shown,
    float _autoDismissTime = 0;  ///< and those of them that the countdown ran.
    float _timeToAutoDismiss = 0;
    float _delayForUserDismiss = 0;
    bool _isWaitingForAd = false;  ///< The ad button was tapped, and its ad has not started.
    bool _countdownPaused = false; ///< An ad or a purchase is under way, or the choice is made.
};

} // namespace VORN::Tarnox
