/*
 * Puts a video advertisement between the tap on an unclaimed challenge tier and its claim.
 * `Initialize` sets up the video block, and `HandleUnclaimedClicked` then picks a path: claim at
 * once, ask through a popup, or press the ad button. The paths that lead to a claim meet in
 * `OnAdDonePlaying`, which hides the block and hands over to the base class.
 */
#include "meta/challenges/screens/AdEnabledChallengeTierWidget.h"

#include <cmath>

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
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
#include "records/ads/AdPlacementOptionsId.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/ProgressBar.h"

namespace VORN::Tarnox {
namespace {

bool IsOnline() {
    return Network::NetworkConnectionListener::Instance().IsInternetAvailable();
}
} // namespace

// ---- the video block

void AdEnabledChallengeTierWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance,
                                              Shared<RewardTierData> rewardTier, ClaimCallback callback, int tierIndex,
                                              Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                                              Ref<Transform> renderModelsRoot) {
    // The arguments are moved away here, so the code below reads the member `_rewardTier` instead
    // of the parameter.
    BaseDailyChallengeTierWidget::Initialize(std::move(challengeInstance), std::move(rewardTier), std::move(callback),
                                             tierIndex, std::move(tooltipContainer), std::move(renderCamera),
                                             std::move(renderModelsRoot));
    // A null tier makes this false, and the early return below then keeps the later dereferences
    // from being reached.
    const bool mustWatch = _rewardTier && _rewardTier->MustWatchAdToClaim();
    OptionalParts::SetActive(_adsRoot, mustWatch);
    if (_adTvAnimation) {
        if (mustWatch && _rewardTier->IsUnclaimed())
            _adTvAnimation->Play();
        else
            _adTvAnimation->Stop();
    }
    if (!mustWatch)
        return;
    if (_rewardTier->IsUnclaimed() && _adsButton) {
        // Removing first keeps one subscription when the widget is initialized again; two would
        // run the claim twice for one video.
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
        _adsButton->OnWatchedAdSuccess.Add(this, &AdEnabledChallengeTierWidget::OnAdDonePlaying);
        _adsButton->Initialize(AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::ChallengeRewardID),
                               Ads::RequestType::Single);
    } else if (_rewardTier->IsClaimed()) {
        // A claimed tier has no video left to offer, so the block shown above is hidden again.
        OptionalParts::SetActive(_adsRoot, false);
    }
}

// A tier without `AdRequired` claims directly. One with an optional ad opens the popup and
// returns, leaving the claim to `OnAdPopupDone`. Otherwise the ad button is pressed, and the claim
// waits for its success event.
void AdEnabledChallengeTierWidget::HandleUnclaimedClicked() {
    if (!_rewardTier->AdRequired)
        return OnAdDonePlaying();
    if (_rewardTier->HasOptionalAd()) {
        const auto state = New<ChallengeAdrewardStateInfo>();
        state->Callback = {this, &AdEnabledChallengeTierWidget::OnAdPopupDone};
        state->Multiplier = _rewardTier->OptionalMultiplier;
        // Null entries are skipped, as each one is dereferenced for the copy: three entries with
        // one null give the popup two rewards.
        for (const Shared<RewardWithFallback>& entry : _rewardTier->Rewards)
            if (entry)
                state->Rewards.push_back(*entry);
        UIManager::Navigation().QueueNavigation("ui_challenge_ad_reward_popup_view", state);
        return;
    }
    if (!IsOnline())
        HandleLockedClicked(); // the tooltip of an unclaimed tier says why no video comes
    if (_adsButton)
        _adsButton->FakeClick();
}

// The popup's answer decides only the multiplier flag: the claim goes ahead with `watchedAd` true
// or false.
void AdEnabledChallengeTierWidget::OnAdPopupDone(bool watchedAd) {
    // Set before the claim starts, so code run by the claim already finds the player's choice on
    // the tier.
    _rewardTier->ClaimedWithOptionalMultiplier = watchedAd;
    OnAdDonePlaying();
}

void AdEnabledChallengeTierWidget::OnAdDonePlaying() {
    OptionalParts::SetActive(_adsRoot, false);
    // The qualified call is needed: a plain one would enter this class's override again, and a
    // tier without `AdRequired` would recurse without end.
    BaseDailyChallengeTierWidget::HandleUnclaimedClicked();
}

void AdEnabledChallengeTierWidget::OnDestroy() {
    if (_adsButton)
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    BaseDailyChallengeTierWidget::OnDestroy();
}
VORN_REFLECT(AdEnabledChallengeTierWidget, BaseDailyChallengeTierWidget) {
    FIELDS(_adTvAnimation, _adsRoot, _adsButton);
}

} // namespace VORN::Tarnox
