/*
 * Shows one tier of a score challenge as a piece of a vertical bar, with the tier's required score
 * at its middle. GetFill turns a score into a fill from 0 to 1, and the bar, the heights of the
 * player markers and the share of animation time are all taken from it. SetupScoreLimits has to
 * come first, since it sets the range and the displayed score that GetFill and the backgrounds
 * depend on. AnimateTowardsScore then moves the bar and changes the background once on the way.
 */
#include "meta/challenges/screens/DailyChallengeTierWidget.h"

#include <cmath>

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeAdRewardStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {
namespace {

// The tolerance grows with the values: near 1000 it is 0.01, while for values below 1 it stays at
// 0.00001. A fixed tolerance would be too fine for large scores held as floats.
bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}
} // namespace

// ---- a regular tier

std::string DailyChallengeTierWidget::GetTooltipTextKey() const {
    return _rewardTier && _rewardTier->MustWatchAdToClaim() ? "rewardDescriptionAd" : "rewardDescription";
}

void DailyChallengeTierWidget::OnAdDonePlaying() {
    for (const Ref<Animation>& animation : _rewardClaimAnimations)
        if (animation)
            animation->Play();
    AdEnabledChallengeTierWidget::OnAdDonePlaying();
}

// Each half of the bar has its own scale. With limits 100 and 400 and 200 required, 150 gives
// 0.25, 200 gives 0.5, 300 gives 0.75 and 400 gives 1. Without a tier the lower limit stands in
// for the required score.
float DailyChallengeTierWidget::GetFill(float score) const {
    const float required = _rewardTier ? static_cast<float>(_rewardTier->RequiredScore) : ScoreMin;
    if (score < required) {
        const float span = required - ScoreMin;
        // Scores below the lower limit clamp to 0. The check of the span avoids a division by zero
        // when the requirement is the lower limit itself.
        return span > 0 ? std::clamp((score - ScoreMin) / span, 0.0f, 1.0f) * 0.5f : 0.0f;
    }
    // A tier that requires its upper limit has no upper half, so reaching it fills the bar at
    // once. With limits 100 and 400 and 400 required, 399 gives just under 0.5 and 400 gives 1.
    // This also keeps the division below from a zero span.
    if (Approximately(ScoreMax, required) || ScoreMax < required)
        return 1;
    return 0.5f + std::min(1.0f, (score - required) / (ScoreMax - required)) * 0.5f;
}

void DailyChallengeTierWidget::SetupScoreLimits(float displayedScore, float scoreMin, float scoreMax) {
    ScoreMin = scoreMin;
    ScoreMax = scoreMax;
    _displayedScore = displayedScore;
    _playerIndicators.clear();
    RefreshState();
}

void DailyChallengeTierWidget::SetupColorSchema(const std::string& schemaID) {
    if (_colorReceiver)
        _colorReceiver->ApplySchema(schemaID);
}

void DailyChallengeTierWidget::RefreshState() {
    RefreshRewards();
    // The label gets a function holding a copy of the score, so it can make the text without
    // reaching back into this widget or its tier.
    if (_scoreRequiredText && _rewardTier)
        _scoreRequiredText->SetText(
            [score = _rewardTier->RequiredScore] { return LocalizationExtensions::ToShortenNumber(score); });
    RefreshBackground(false);
    if (_progressFill)
        _progressFill->SetValueNormalized(GetFill(_displayedScore), true);
}

// Reads the bar itself, so during a tween it gives the fill on screen, while `_displayedScore`
// already holds the target.
float DailyChallengeTierWidget::FillShown() const {
    return _progressFill ? _progressFill->ValueNormalized() : GetFill(_displayedScore);
}

void DailyChallengeTierWidget::RefreshBackground(bool animate) {
    OptionalParts::SetActive(_lockedBackground, false);
    OptionalParts::SetActive(_unclaimedBackground, false);
    OptionalParts::SetActive(_claimedBackground, false);
    // `reached` implies a tier, which is why the branches below may read `_rewardTier` without
    // another check. Exactly one of the three backgrounds is chosen.
    const bool reached = _rewardTier && _displayedScore >= static_cast<float>(_rewardTier->RequiredScore);
    if (!reached)
        OptionalParts::SetActive(_lockedBackground, true);
    else if (_rewardTier->IsClaimed())
        OptionalParts::SetActive(_claimedBackground, true);
    else
        OptionalParts::SetActive(_unclaimedBackground, true);
    OptionalParts::SetActive(_unlockedScoreBackground, reached);
    if (!reached || !animate || _bounceSeconds <= 0)
        return;
    // Two yoyo loops go to the bounce scale and back, so the text ends at the scale it started
    // from.
    if (_scoreRequiredText)
        Tween::Scale(_scoreRequiredText->GetTransform(), Vec3(_scoreBounce), _bounceSeconds)
            .SetLoops(2, LoopType::Yoyo);
    for (const Ref<SceneObject>& background : {_unclaimedBackground, _claimedBackground})
        if (background && background->ActiveSelf())
            Tween::Scale(background->GetTransform(), Vec3(_bgBounce), _bounceSeconds).SetLoops(2, LoopType::Yoyo);
}

// The displayed score jumps to the target at once; only the fill takes time. The pending flag
// makes the background change once per run: from 0.25 to 0.75 it changes with a bounce when the
// bar passes 0.5, from 0.6 to 0.9 it is refreshed without one at the end.
Tween DailyChallengeTierWidget::AnimateTowardsScore(float score, float time, std::function<void()> onDone) {
    _hasPendingBackgroundUpdate = true;
    _displayedScore = score;
    const float from = FillShown();
    const float to = GetFill(score);
    const bool crossesMiddle = to >= 0.5f && from < 0.5f;
    Tween tween = Tween::Value(*this, from, to, std::max(0.0f, time), [this](float fill) {
                      if (_progressFill)
                          _progressFill->SetValueNormalized(fill, true);
                  }).SetEase(Ease::Linear);
    if (crossesMiddle)
        tween = tween.OnUpdate([this] {
            if (_hasPendingBackgroundUpdate && FillShown() >= 0.5f) {
                _hasPendingBackgroundUpdate = false;
                RefreshBackground(true);
            }
        });
    return tween.OnComplete([this, onDone = std::move(onDone)] {
        // Covers a run that never crosses the middle, and one that ends before an update has seen
        // the crossing. `onDone` follows, so the caller finds the background already settled.
        if (_hasPendingBackgroundUpdate) {
            _hasPendingBackgroundUpdate = false;
            RefreshBackground(false);
        }
        if (onDone)
            onDone();
    });
}

// Without a rect the height is 0, which puts every marker at the foot of the tier.
float DailyChallengeTierWidget::TierHeight() const {
    const RectTransform* rect = const_cast<Transform&>(GetTransform()).AsRect();
    return rect ? rect->GetRect().height : 0;
}

float DailyChallengeTierWidget::GetRelativeYPosition(float score) const {
    return TierHeight() * GetFill(score);
}

// The share of a whole tier's time that this move takes here, so a score passing through several
// tiers can keep an even pace. With limits 100 and 400 and 200 required, going from 150 to 300
// takes 0.75 - 0.25 = 0.5; passing the whole range takes 1.
float DailyChallengeTierWidget::GetRelativeAnimationTime(float preAnimationScore, float targetScore) const {
    if (preAnimationScore < ScoreMin && targetScore >= ScoreMax)
        return 1;
    const float pre = std::max(preAnimationScore, ScoreMin);
    const float target = std::min(targetScore, ScoreMax);
    const float required = _rewardTier ? static_cast<float>(_rewardTier->RequiredScore) : ScoreMin;
    // A tier that requires its lower limit starts at a fill of 0.5. Counting from 0 adds that
    // first half to the time while the target stays below the upper limit.
    const float preFill = Approximately(required, ScoreMin) && target < ScoreMax ? 0.0f : GetFill(pre);
    return GetFill(target) - preFill;
}

// Gives null without a player, a root or a matching template. The marker is not added to
// `_playerIndicators` here, so a caller using this directly must keep it: ClearPlayers destroys
// only those in the list.
Ref<ChallengePlayerWidget>
DailyChallengeTierWidget::CreatePlayerIndicator(const Shared<ChallengeMetaPlayer>& player,
                                                const ChallengePlayerWidget::TooltipCallback& showTooltip,
                                                const std::string& decorationImage) {
    const Ref<ChallengePlayerWidget>& prototype = player && player->IsMe ? _meWidgetTemplate : _playerWidgetTemplate;
    if (!prototype || !_playerIndicatorRoot || !player)
        return nullptr;
    const Ref<ChallengePlayerWidget> marker = Instantiate(prototype, _playerIndicatorRoot.Get());
    marker->Owner().SetActive(true);
    marker->BuildWidget(player, showTooltip, decorationImage);
    // The player's own marker follows the displayed score, so it stands level with the bar even
    // when the real score is already ahead; the others stand at their real scores.
    const float score = player->IsMe ? _displayedScore : static_cast<float>(player->Score);
    marker->GetTransform().SetLocalPosition(GetTransform().Up() * GetRelativeYPosition(score));
    marker->GetTransform().SetLocalScale(Vec3(1));
    return marker;
}

void DailyChallengeTierWidget::CreatePlayerIndicators(const std::vector<Shared<ChallengeMetaPlayer>>& players,
                                                      const ChallengePlayerWidget::TooltipCallback& showTooltip) {
    // Old markers are destroyed first, so a repeated call replaces them instead of doubling them.
    ClearPlayers();
    for (const Shared<ChallengeMetaPlayer>& player : players)
        if (const auto marker = CreatePlayerIndicator(player, showTooltip, {}))
            _playerIndicators.push_back(marker);
}

void DailyChallengeTierWidget::ClearPlayers() {
    for (const Ref<ChallengePlayerWidget>& marker : _playerIndicators)
        if (marker)
            Destroy(&marker->Owner());
    _playerIndicators.clear();
}

// Takes over a marker that may hang under another parent, such as another tier, and moves it to
// the height of `score` here. A null marker gives an empty tween.
Tween DailyChallengeTierWidget::AddPlayerIndicator(Ref<ChallengePlayerWidget> playerIndicator, float score,
                                                   float movementDuration) {
    if (!playerIndicator)
        return {};
    Transform& marker = playerIndicator->GetTransform();
    // The markers stand in the indicator root's frame, beside the bar, not at the tier's middle.
    const Vec3 aim = GetTransform().Up() * GetRelativeYPosition(score);
    Vec3 target = _playerIndicatorRoot ? _playerIndicatorRoot->TransformPoint(aim) : GetTransform().TransformPoint(aim);
    if (_playerIndicatorAnimationReference && !_playerIndicatorRoot) {
        _playerIndicatorAnimationReference->SetLocalPosition(GetTransform().Up() * GetRelativeYPosition(score));
        target = _playerIndicatorAnimationReference->Position();
    }
    // LocalMove works in the frame of the marker's present parent, so the world target is
    // converted to it; without a parent the two are the same.
    const Vec3 local = marker.Parent() ? marker.Parent()->InverseTransformPoint(target) : target;
    return Tween::LocalMove(marker, local, std::max(0.0f, movementDuration)).OnComplete([this, playerIndicator] {
        // The parent changes only after the move, since the target was worked out in the old
        // parent's frame. The marker is checked again because it may have been destroyed on the
        // way.
        if (playerIndicator && _playerIndicatorRoot)
            playerIndicator->GetTransform().SetParent(_playerIndicatorRoot.Get(), true);
    });
}
// The score limits and the displayed score are not reflected; they come from SetupScoreLimits.
VORN_REFLECT(DailyChallengeTierWidget, AdEnabledChallengeTierWidget) {
    FIELDS(_scoreRequiredText, _lockedBackground, _unclaimedBackground, _claimedBackground, _unlockedScoreBackground,
           _progressFill, _playerWidgetTemplate, _meWidgetTemplate, _playerIndicatorRoot,
           _playerIndicatorAnimationReference, _scoreBounce, _bgBounce, _bounceSeconds, _rewardClaimAnimations,
           _colorReceiver);
}

} // namespace VORN::Tarnox
