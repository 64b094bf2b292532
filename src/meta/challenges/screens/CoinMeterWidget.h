#pragma once

#include "core/Event.h"
#include "core/Math.h"
#include "engine/animation/Tween.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/screens/BaseChallengeWidget.h"
#include "meta/challenges/screens/ChallengeTierWidgets.h"
#include "records/economy/RewardItemData.h"

#include <vector>

namespace VORN {
class Image;
class RectTransform;
} // namespace VORN

namespace VORN::Tarnox {

class CoinMeterRewardWidget;
class NumberLocalized;
class ProgressBar;
class RichTextLocalized;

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

/// One box of the meter: its required coins, closed or open (with the doubler's look for an optional video), a
/// mark and a bounce once claimed, and a tooltip with its rewards when tapped while locked or claimed.
class CoinMeterRewardWidget final : public AdEnabledChallengeTierWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                    ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                    Ref<Transform> renderModelsRoot) override;
    void RefreshState(const RewardTierData& rewardTier);
    /// `RefreshState`, then the open box bounces up and back.
    void ShowUnlockAndRefreshState(const RewardTierData& rewardTier);
    Ref<Transform> GetRewardRoot() const { return _rewardRoot; }
    bool IsLastReward() const { return _isLastReward; }

protected:
    std::string GetTooltipTextKey() const override;
    void HandleLockedClicked() override;
    void HandleClaimedClicked() override;

private:
    VORN_REFLECTED;

    void ShowRewardsTooltip();

    Ref<Image> _checkmark; ///< May be unset.
    Ref<TextLabel> _scoreText;
    Ref<Image> _closedBox;
    Ref<Image> _openBox;
    Shared<Sprite> _closedDefaultSprite;
    Shared<Sprite> _openedDefaultSprite;
    Shared<Sprite> _closedDoublerSprite;
    Shared<Sprite> _openedDoublerSprite;
    Ref<SceneObject> _readyToClaimIndicator;
    Ref<Transform> _rewardRoot;
    float _bounceTime = 0.2f;               ///< Seconds each way of the claimed box's bounce; 0 or less skips it.
    float _bounceAmount = 15;               ///< Units the claimed box rises.
    bool _isLastReward = false;             ///< Set on the stage's last box: its tooltip opens to the left.
    Ref<SceneObject> _notificationIconRoot; ///< May be unset.
    Tween _bounceSequence;
    float _openBoxInitialY = 0;
};

/// What a box's tooltip shows: its text and its rewards.
struct CoinMeterRewardTooltipData : TooltipData {
    TooltipLocale LocalizedText;
    std::vector<Shared<RewardWithFallback>> Rewards;
};

/// A box's tooltip: its text over its rewards, as many slots as they fill.
class CoinMeterRewardTooltip final : public SimpleTooltip<CoinMeterRewardTooltipData> {
public:
    static Shared<CoinMeterRewardTooltipData> CreateData(TooltipLocale locale,
                                                         std::vector<Shared<RewardWithFallback>> rewards);
    void RefreshRewards(const std::vector<Shared<RewardWithFallback>>& rewards);

protected:
    void OnInitialize(const Shared<CoinMeterRewardTooltipData>& data) override;

private:
    VORN_REFLECTED;

    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<RichTextLocalized> _localized;
};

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
