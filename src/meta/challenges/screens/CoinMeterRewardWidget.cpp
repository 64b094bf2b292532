/*
 * Shows one reward tier as a box and keeps its look in step with the tier's claim state.
 * Initialize picks the sprites and calls RefreshState; after a claim, ShowUnlockAndRefreshState
 * does the same refresh and adds a bounce. Taps on a locked or claimed box both end in
 * ShowRewardsTooltip, which reads the tier held by the base class.
 */
#include "meta/challenges/screens/CoinMeterRewardWidget.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/CoinMeterRewardTooltip.h"
#include "meta/economy/RewardsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "ui/UIManager.h"
#include "ui/flying/FlyingSpriteController.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {

// Box.

void CoinMeterRewardWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance,
                                       Shared<RewardTierData> rewardTier, ClaimCallback callback, int tierIndex,
                                       Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                                       Ref<Transform> renderModelsRoot) {
    // The tier is copied here while the other arguments are moved, because it is still read below.
    AdEnabledChallengeTierWidget::Initialize(std::move(challengeInstance), rewardTier, std::move(callback), tierIndex,
                                             std::move(tooltipContainer), std::move(renderCamera),
                                             std::move(renderModelsRoot));
    // The height the bounce returns to, so it has to be read while the open box is at rest.
    if (_openBox)
        _openBoxInitialY = _openBox->GetTransform().LocalPosition().y;
    const bool doubler = rewardTier && rewardTier->HasOptionalAd();
    // If the wanted sprite is unset, the image keeps the one it already has.
    if (_closedBox && (doubler ? _closedDoublerSprite : _closedDefaultSprite))
        _closedBox->SetSprite(doubler ? _closedDoublerSprite : _closedDefaultSprite);
    if (_openBox && (doubler ? _openedDoublerSprite : _openedDefaultSprite))
        _openBox->SetSprite(doubler ? _openedDoublerSprite : _openedDefaultSprite);
    if (rewardTier)
        RefreshState(*rewardTier);
}

void CoinMeterRewardWidget::RefreshState(const RewardTierData& rewardTier) {
    if (_scoreText)
        _scoreText->SetText(LocalizationExtensions::ToFormattedNumber(rewardTier.RequiredScore));
    const bool claimed = rewardTier.IsClaimed();
    if (_checkmark)
        _checkmark->Owner().SetActive(claimed);
    // Open and closed box are exact opposites, so one of the two images shows at a time.
    if (_openBox)
        _openBox->Owner().SetActive(claimed);
    if (_closedBox)
        _closedBox->Owner().SetActive(!claimed);
    if (_readyToClaimIndicator)
        _readyToClaimIndicator->SetActive(rewardTier.IsUnclaimed());
    // Stricter than the indicator above: a tier that can be claimed only after an ad gets the
    // indicator but no notification icon.
    if (_notificationIconRoot)
        _notificationIconRoot->SetActive(rewardTier.IsUnclaimed() && !rewardTier.MustWatchAdToClaim());
}

void CoinMeterRewardWidget::ShowUnlockAndRefreshState(const RewardTierData& rewardTier) {
    RefreshState(rewardTier);
    // Stops a bounce still running, so that two tweens don't move the same box.
    _bounceSequence.Kill();
    if (!_openBox || _bounceTime <= 0)
        return;
    Transform& box = _openBox->GetTransform();
    const Vec3 rest = box.LocalPosition();
    // Heights come from the stored rest height, not from the present one, so a bounce cut short
    // doesn't shift the next. With rest at 10 and a rise of 15, the box goes to 25 and back to 10,
    // in 0.4 seconds at 0.2 each way.
    const Vec3 low(rest.x, _openBoxInitialY, rest.z);
    const Vec3 high(rest.x, _openBoxInitialY + _bounceAmount, rest.z);
    Tween sequence = Tween::Sequence(*this).Append(Tween::LocalMove(box, high, _bounceTime));
    // Joined to the rise, so the mark fades in from clear to opaque while the box goes up. The
    // callback tests its reference again because it runs on later frames.
    if (_checkmark)
        sequence = sequence.Join(Tween::Value(*this, 0.0f, 1.0f, _bounceTime, [checkmark = _checkmark](float alpha) {
            if (checkmark)
                checkmark->SetColor(Color(1, 1, 1, alpha));
        }));
    _bounceSequence = sequence.Append(Tween::LocalMove(box, low, _bounceTime)).SetUnscaled();
}

std::string CoinMeterRewardWidget::GetTooltipTextKey() const {
    // Chooses the text by whether the tier still needs an ad; without a tier the plain description
    // is used.
    return _rewardTier && _rewardTier->MustWatchAdToClaim() ? "rewardDescriptionAd" : "rewardDescription";
}

void CoinMeterRewardWidget::HandleLockedClicked() {
    ShowRewardsTooltip();
}

void CoinMeterRewardWidget::HandleClaimedClicked() {
    ShowRewardsTooltip();
}

void CoinMeterRewardWidget::ShowRewardsTooltip() {
    if (!_tooltipContainer || !_rewardTier)
        return;
    // Falls back to the box itself when no anchor point is set.
    const Ref<Transform> anchor = _tooltipAnchorPoint ? _tooltipAnchorPoint : Ref<Transform>(&GetTransform());
    AppManagers::Tooltips().ForceShowTooltip(
        _isLastReward ? TooltipIdentifier::CoinMeterAwardRight : TooltipIdentifier::CoinMeterAwardCenter, *anchor,
        *_tooltipContainer,
        CoinMeterRewardTooltip::CreateData(TextOf(&BaseChallengeRewardWidget::GetTooltipText), _rewardTier->Rewards));
}

VORN_REFLECT(CoinMeterRewardWidget, AdEnabledChallengeTierWidget) {
    FIELDS(_checkmark, _scoreText, _closedBox, _openBox, _closedDefaultSprite, _openedDefaultSprite,
           _closedDoublerSprite, _openedDoublerSprite, _readyToClaimIndicator, _rewardRoot, _bounceTime, _bounceAmount,
           _isLastReward, _notificationIconRoot);
}

} // namespace VORN::Tarnox
