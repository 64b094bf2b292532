#pragma once

#include "runner/powers/data/ReviveChoiceInfo.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/StateInfo.h"

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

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
// TODO(ads): the revive by ad with its bonus, and the screen for several bonuses.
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
    void Dismiss();
    void RecordChoice(ReviveChoiceType choice, bool revived);

    Ref<Image> _timerImage; ///< A radial fill.
    Ref<TextLabel> _useKeysButtonText;
    Ref<TextLabel> _keyCountText;
    Ref<SceneObject> _keysButton;

    Shared<RunReviveStateInfo> _stateInfo; ///< Set while it is shown.
    ReviveChoiceInfo _choiceInfo;
    float _outsideClickTime = 0; ///< Real seconds since it was shown,
    float _autoDismissTime = 0;  ///< and those of them that the countdown ran.
    float _timeToAutoDismiss = 0;
    float _delayForUserDismiss = 0;
    bool _countdownPaused = false; ///< A purchase is under way, or the choice is made.
};

} // namespace VORN::Tarnox
