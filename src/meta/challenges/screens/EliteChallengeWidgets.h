#pragma once

#include "engine/animation/AnimationCurve.h"
#include "meta/challenges/screens/ChallengeTierWidgets.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace VORN {
class EventChannelUserWarning;
class LayoutElement;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ScrollListSnapping;
class VORNButton;
struct EliteRewardTierData;

/// The head of a challenge's elite section: the score that opens it while it is closed, the join button once it is
/// open, and the joined look; each with an online and an offline look. Lives with the tier list; main thread only.
class EliteChallengeHeaderWidget : public Component {
public:
    static constexpr std::string_view ConnectionErrorKey = "ui.dropdown.connectionError";
    static constexpr std::string_view CheckSettingsKey = "ui.dropdown.checkSettings";

    /// `onEntered` runs once the player has joined through this header.
    void Initialize(Shared<ChallengeInstanceData> challenge, std::function<void()> onEntered);
    void OnNetworkChanged(bool hasNetwork);
    /// The join button: offline it warns, joined it does nothing.
    void OnEnteredClicked();
    std::string GetIneligibleText() const;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;

    Ref<SceneObject> _ineligibleGroup;
    Ref<SceneObject> _eligibleGroup;
    Ref<SceneObject> _joinedGroup;
    Ref<SceneObject> _eligibleHasNetwork;
    Ref<SceneObject> _eligibleNoNetwork;
    Ref<SceneObject> _joinedHasNetwork;
    Ref<SceneObject> _joinedNoNetwork;
    Ref<EventChannelUserWarning> _userWarningEvent;
    Ref<VORNButton> _enterButton;
    Ref<RichTextLocalized> _ineligibleText;
    std::function<void()> _enterCallback;
    Shared<ChallengeInstanceData> _challenge;
};

/// Opens the elite tiers below the header once the player joins: its height grows from nothing to the description
/// and the tiers, while the list keeps what the player sees in place.
class EliteChallengeExpander : public Component {
public:
    void Setup(int tierCount, Ref<ScrollListSnapping> scrollRect);
    void Expand();
    /// Where the elite entries go.
    const Ref<Transform>& Root() const { return _content; }
    float Height() const;

private:
    VORN_REFLECTED;

    void Apply(float value);

    Ref<LayoutElement> _layout;
    Ref<Transform> _content;
    float _expandTime = 0.4f;   ///< Seconds of real time of the opening; 0 opens at once.
    float _widgetSize = 0;      ///< Height of one elite tier entry, in units; 0 or more.
    float _descriptionSize = 0; ///< Height of the description, in units; 0 or more.
    AnimationCurve _animation;  ///< The share of the full height by the opening's progress; empty is linear.
    float _value = 0;           ///< The opening's progress, 0 to 1.
    int32_t _tierCount = 0;
    Ref<ScrollListSnapping> _scrollRect;
    float _startScrollPos = 0;
};

/// Points an eligible player at the join button with a tooltip while the list is scrolled down through its middle;
/// a tap on it scrolls up to the header. Added to the tier list at run time; one a list.
class EliteChallengeJoinReminder : public Component {
public:
    void Setup(Shared<ChallengeInstanceData> challengeInstance, Ref<ScrollListSnapping> scrollSnapping,
               Ref<Transform> anchorPoint, Ref<Transform> tooltipContainer);
    bool IsShowingTooltip() const { return _eliteTooltipId != -1; }

private:
    VORN_REFLECTED;

    void Update() override;
    void OnDestroy() override;
    void ShowTooltip();
    void HideTooltip();
    void OnTooltipClicked();

    int32_t _eliteTooltipId = -1;
    bool _updateCheck = false;
    float _tooltipScrollWait = 0;
    Ref<ScrollListSnapping> _scrollSnapping;
    Shared<ChallengeInstanceData> _challengeInstance;
    Ref<Transform> _anchorPoint;
    Ref<Transform> _tooltipContainer;
};

/// One elite tier of the running list: "qualifier" for the first, a rank label for the others. While the challenge
/// runs a tap explains how to reach it; only the highest tier reached is claimed, after the end.
class EliteChallengeTierWidget : public BaseDailyChallengeTierWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                    ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                    Ref<Transform> renderModelsRoot) override;
    virtual std::string GetLabelText() const;

protected:
    std::string GetTooltipTextKey() const override { return "aimtToGetAHighScore"; }
    void HandleUnclaimedClicked() override;

    Ref<RichTextLocalized> _LabelLocalized;
    Shared<EliteRewardTierData> _eliteTier;

private:
    VORN_REFLECTED;
};

/// An elite tier on the panel after the end: its sticker, what it asked for, and the player's marker on the tier won.
class EliteChallengeTierClaimWidget : public EliteChallengeTierWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, Shared<RewardTierData> rewardTier,
                    ClaimCallback callback, int tierIndex, Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                    Ref<Transform> renderModelsRoot) override;
    std::string GetLabelText() const override;
    std::string GetStickerText() const;

protected:
    std::string GetTooltipTextKey() const override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _stickerLocalized;
    Ref<ChallengePlayerWidget> _challengePlayer;
    int32_t _unlockedTierIndex = -1;
};

/// The panel of an ended challenge that the player joined the elite part of: the final score, the elite tiers with
/// the one won in gold, and the buttons that all lead to one claim of everything. Rebuilt on every initialization.
class EliteChallengeOverWidget : public Component {
public:
    void Initialize(Shared<ChallengeInstanceData> instanceData, std::function<void()> handleClaimAllPressed,
                    Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot);
    void Clean();
    std::string GetMainBodyText() const;
    std::string GetBodyTextRelatedToTierScore(int tierIndex) const;
    /// Each runs the claim of everything, whatever the tier.
    void OnNewClicked();
    void OnClaimEliteTier(int index);

    const std::vector<Ref<EliteChallengeTierClaimWidget>>& ClaimWidgets() const { return _claimEliteTierWidgets; }

private:
    VORN_REFLECTED;

    Ref<SceneObject> _groupClaimElite;
    Ref<SceneObject> _groupStartNew;
    Ref<SceneObject> _groupClaimOld;
    Ref<EliteChallengeTierClaimWidget> _claimEliteTierWidgetBlue_Template;
    Ref<EliteChallengeTierClaimWidget> _claimEliteTierWidgetGold_Template;
    std::vector<Ref<EliteChallengeTierClaimWidget>> _claimEliteTierWidgets;
    Ref<VORNButton> _startNewButton;
    Ref<VORNButton> _claimOldButton;
    Ref<RichTextLocalized> _mainBodyText;
    Ref<TextLabel> _score; ///< The player's final score.
    Ref<Transform> _scrollViewContent;
    Ref<ScrollListSnapping> _scrollSnapping;
    std::function<void()> _handleClaimAllPressed;
    bool _hasUnclaimedNormalChallenges = false;
    bool _hasUnclaimedEliteChallenges = false;
    Shared<ChallengeInstanceData> _instanceData;
};

} // namespace VORN::Tarnox
