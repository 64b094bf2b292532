#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "foundation/common/CacheBehavior.h"
#include "meta/challenges/screens/AdEnabledChallengeTierWidget.h"
#include "meta/challenges/screens/ChallengePlayerWidget.h"
#include "meta/challenges/screens/ChallengeTierColorSchemaReceiver.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN {

class Animation;
} // namespace VORN

namespace VORN::Tarnox {

class ProgressBar;
class RichTextLocalized;
struct ChallengeMetaPlayer;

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
