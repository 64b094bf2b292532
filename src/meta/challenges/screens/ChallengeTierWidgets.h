#pragma once

#include "engine/animation/Tween.h"
#include "foundation/common/CacheBehavior.h"
#include "ui/schemas/UIElementColorReceiver.h"

#include <functional>
#include <vector>

namespace VORN {
class Animation;
class Camera;
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AdsButtonWidget;
class ChallengeInstanceData;
class ImageLoader;
class ModularRewardWidget;
class ProfileImageLoaderWidget;
class ProgressBar;
class RichTextLocalized;
struct ChallengeMetaPlayer;
struct RewardItemData;
struct RewardTierData;

/// The colours of one tier: its segment of the progress bar and its claim label.
class ChallengeTierColorSchemaReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Image> _progressBarFill;
    Ref<Image> _progressBarOverlay;
    Ref<TextLabel> _claimText;
};

/// One player's marker beside the tiers: a picture, an optional decoration and a tooltip root.
class ChallengePlayerWidget : public Component {
public:
    using TooltipCallback = std::function<void(const Shared<ChallengeMetaPlayer>&, Ref<Transform>)>;

    void BuildWidget(Shared<ChallengeMetaPlayer> metaPlayer, TooltipCallback showToolTip,
                     const std::string& decorationImage);
    void ShowPlayer();
    void ShowDecoration(const std::string& decorationImage);
    /// The marker's button.
    void ToggleTooltip();

    const Shared<ChallengeMetaPlayer>& Player() const { return _player; }

    /// Shows the player's tooltip at the marker's root; set by `BuildWidget`, may be empty.
    TooltipCallback OnToolTip;

private:
    VORN_REFLECTED;

    void OnEnable() override;

    Ref<ProfileImageLoaderWidget> _imageLoaderWidget;
    Ref<SceneObject> _tooltipRoot;
    Ref<SceneObject> _decorationRoot;
    Ref<ImageLoader> _decorationImageLoader;
    Shared<ChallengeMetaPlayer> _player;
};

/// Any tappable reward tier: a tap claims it, offers or plays its video, or explains it, by the tier's state, which
/// is read at every tap. Lives until the list that made it is rebuilt. Main thread only.
class BaseChallengeRewardWidget : public CacheBehavior {
public:
    using ClaimCallback = std::function<void(int)>;

    virtual void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                            ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer,
                            Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot);
    /// The tier's button.
    void ButtonClicked();
    void ShowLockedTooltip();
    std::string GetTooltipText() const;
    std::string GetLockedText() const;

    int TierIndex() const { return _tierIndex; }
    const Shared<RewardTierData>& RewardTier() const { return _rewardTier; }

protected:
    virtual std::string GetTooltipTextKey() const = 0;
    virtual void HandleUnclaimedClicked();
    virtual void HandleLockedClicked();
    virtual void HandleClaimedClicked() {}
    void ShowTooltip(std::function<std::string()> text);
    /// A tooltip's text, read from this widget while it lives: a tooltip can outlive the list that made the widget.
    std::function<std::string()> TextOf(std::string (BaseChallengeRewardWidget::*text)() const);

    Ref<Transform> _tooltipAnchorPoint;
    ClaimCallback _callback;
    int _tierIndex = 0;
    Shared<RewardTierData> _rewardTier;
    Shared<ChallengeInstanceData> _challengeInstance;
    Ref<Transform> _tooltipContainer;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;

private:
    VORN_REFLECTED;
};

/// Adds the tier's rewards, regular or one unique, and the decorations of the list's top and bottom entries.
class BaseDailyChallengeTierWidget : public BaseChallengeRewardWidget {
public:
    /// The top decorations show only on entry 0, the bottom ones only on the last.
    void SetWidgetIndex(int index, int totalWidgetCount);
    void RefreshRewards();
    /// Where a reward that flies to the top bar starts: its slot, else the tier.
    Ref<Transform> GetRewardRootForFlyingSprite(const RewardItemData& rewardItemData) const;

protected:
    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<ModularRewardWidget> _uniqueRewardWidget;
    Ref<SceneObject> _rewardsRoot;
    Ref<SceneObject> _uniqueRewardRoot;
    Ref<SceneObject> _upperTierElementsRoot;
    Ref<SceneObject> _lowerTierElementsRoot;

private:
    VORN_REFLECTED;

    void ShowReward(const Ref<ModularRewardWidget>& widget, const Shared<RewardItemData>& reward);

    std::vector<Shared<RewardItemData>> _shownRewards; ///< Of each slot, in order; null where hidden.
};

/// Adds the block that offers or requires a video before the claim.
class AdEnabledChallengeTierWidget : public BaseDailyChallengeTierWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                    ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                    Ref<Transform> renderModelsRoot) override;

protected:
    void HandleUnclaimedClicked() override;
    /// Every way to a claim ends here: a plain tap, a watched video and an answered offer.
    virtual void OnAdDonePlaying();
    void OnAdPopupDone(bool watchedAd);

    Ref<Animation> _adTvAnimation;
    Ref<SceneObject> _adsRoot;
    Ref<AdsButtonWidget> _adsButton;

private:
    VORN_REFLECTED;

    void OnDestroy() override;
};

/// A regular tier of the list: its score band, its segment of the progress bar, its backgrounds and the markers of
/// the players whose scores fall in its band.
class DailyChallengeTierWidget : public AdEnabledChallengeTierWidget {
public:
    /// Sets the band [scoreMin, scoreMax) and shows `displayedScore` at once.
    void SetupScoreLimits(float displayedScore, float scoreMin, float scoreMax);
    void SetupColorSchema(const std::string& schemaID);
    void RefreshState();
    /// The fill from 0 to 1 of a score; the required score sits at the middle.
    float GetFill(float score) const;
    Tween AnimateTowardsScore(float score, float time, std::function<void()> onDone);
    float GetRelativeYPosition(float score) const;
    /// The share of a climb from `preAnimationScore` to `targetScore` that this tier takes.
    float GetRelativeAnimationTime(float preAnimationScore, float targetScore) const;
    Tween AddPlayerIndicator(Ref<ChallengePlayerWidget> playerIndicator, float score, float movementDuration);
    void CreatePlayerIndicators(const std::vector<Shared<ChallengeMetaPlayer>>& players,
                                const ChallengePlayerWidget::TooltipCallback& showTooltip);
    Ref<ChallengePlayerWidget> CreatePlayerIndicator(const Shared<ChallengeMetaPlayer>& player,
                                                     const ChallengePlayerWidget::TooltipCallback& showTooltip,
                                                     const std::string& decorationImage);
    void ClearPlayers();

    float ScoreMin = 0;
    float ScoreMax = 0;

    float DisplayedScore() const { return _displayedScore; }
    float FillShown() const;
    const std::vector<Ref<ChallengePlayerWidget>>& PlayerIndicators() const { return _playerIndicators; }

protected:
    std::string GetTooltipTextKey() const override;
    void OnAdDonePlaying() override;

private:
    VORN_REFLECTED;

    void RefreshBackground(bool animate);
    float TierHeight() const;

    Ref<RichTextLocalized> _scoreRequiredText;
    Ref<SceneObject> _lockedBackground;
    Ref<SceneObject> _unclaimedBackground;
    Ref<SceneObject> _claimedBackground;
    Ref<SceneObject> _unlockedScoreBackground;
    Ref<ProgressBar> _progressFill;
    Ref<ChallengePlayerWidget> _playerWidgetTemplate;
    Ref<ChallengePlayerWidget> _meWidgetTemplate;
    Ref<Transform> _playerIndicatorRoot;
    Ref<Transform> _playerIndicatorAnimationReference;
    float _scoreBounce = 1.15f;   ///< Scale of the score's bounce when reached; 1 is none, below 1 shrinks.
    float _bgBounce = 1.05f;      ///< Scale of the background's bounce when reached; 1 is none, below 1 shrinks.
    float _bounceSeconds = 0.12f; ///< One way of a bounce; 0 or less skips it.
    std::vector<Ref<Animation>> _rewardClaimAnimations;
    Ref<ChallengeTierColorSchemaReceiver> _colorReceiver;
    std::vector<Ref<ChallengePlayerWidget>> _playerIndicators;
    float _displayedScore = 0;
    bool _hasPendingBackgroundUpdate = false;
};

} // namespace VORN::Tarnox
