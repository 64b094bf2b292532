#pragma once

#include "core/Event.h"
#include "core/Math.h"
#include "engine/animation/Tween.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/screens/AdEnabledChallengeTierWidget.h"
#include "meta/challenges/screens/BaseChallengeWidget.h"
#include "meta/challenges/screens/CoinMeterProgressBar.h"
#include "meta/challenges/screens/CoinMeterRewardWidget.h"
#include "records/economy/RewardItemData.h"
#include <vector>

namespace VORN {
class Image;
class RectTransform;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class CoinMeterRewardWidget;
class NumberLocalized;
class ProgressBar;
class RichTextLocalized;

/// The coin meter: a challenge of collecting coins, one stage at a time on a horizontal bar with its boxes at their
/// required amounts. The bar fills from what the player last saw; a full box claims at a tap; the arrows, and the
/// claim of a stage's last box, slide one bar out and the other in with the next stage. Shown in a challenge's tab
/// beside its daily challenge. Main thread only; the slides and bounces run on real time.
class CoinMeterWidget final : public BaseChallengeWidget {
public:
    void DisplayChallenge(Shared<ChallengeInstanceData> challengeInstance, Ref<Camera> renderCamera,
                          Ref<Transform> renderModelsRoot, bool accessEnabled) override;
    void RefreshUI();
    void RefreshTierControl();
    /// By that many stages; during a slide the request waits for its end, the last one winning.
    void MoveTiers(int change);
    void MoveUp() { MoveTiers(1); }
    void MoveDown() { MoveTiers(-1); }
    void ShowCoinTooltip();
    /// A box's claim; `index` is within the current stage.
    void HandleClaimRewardClicked(int index);

    int CurrentStage() const { return _currentGroupId; }
    bool IsAnimating() const { return _isAnimating; }
    const Ref<CoinMeterProgressBar>& ShownBar() const { return _currentShownProgressBar; }

private:
    VORN_REFLECTED;

    void OnDisable() override;
    void HandleEnterComplete();

    int _animationSpeed = 450; ///< Units a second of the stage slides; 0 or less jumps.
    Ref<CoinMeterProgressBar> _progressBar_A;
    Ref<CoinMeterProgressBar> _progressBar_B;
    Ref<CoinMeterProgressBar> _currentShownProgressBar;
    Ref<CoinMeterProgressBar> _currentHiddenProgressBar;
    Color _normalColor{0, 1, 0, 1};
    Color _normalHighlightColor{0, 1, 1, 1};
    Color _fullColor{1, 0.92156863f, 0.015686275f, 1};
    Color _fullHighlightColor{1, 1, 1, 1};
    Ref<NumberLocalized> _coinsText;
    Ref<TextLabel> _currentGroupText;
    Ref<SceneObject> _upArrow;
    Ref<SceneObject> _downArrow;
    Ref<CoinMeterRewardWidget> _rewardWidget;
    Ref<CoinMeterRewardWidget> _finalRewardWidget;
    Ref<Transform> _coinTooltipAnchor;
    bool _isAnimating = false;
    int _changeWhileAnimating = 0;
};

} // namespace VORN::Tarnox
