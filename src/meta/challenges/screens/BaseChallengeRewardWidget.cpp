/*
 * Turns a tap on a reward tier into a claim or an explanation, by the state the tier is in at that
 * moment. Initialize stores the shared tier, its challenge, the claim callback and the places for
 * tooltips and rendered models; ButtonClicked then picks one of three virtual handlers, which
 * derived tiers can replace. The unclaimed handler reports the tier's index through the callback,
 * and the locked one opens a tooltip. Tooltip text travels as a function, not as a finished
 * string, and comes from the same stored tier and challenge.
 */
#include "meta/challenges/screens/BaseChallengeRewardWidget.h"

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
#include "meta/base/tooltips/GenericTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeAdRewardStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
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

// ---- any tier

void BaseChallengeRewardWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance,
                                           Shared<RewardTierData> rewardTier, ClaimCallback callback, int tierIndex,
                                           Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                                           Ref<Transform> renderModelsRoot) {
    // The tier and the challenge are shared, not copied, so a state change made elsewhere shows at
    // the next tap.
    _challengeInstance = std::move(challengeInstance);
    _rewardTier = std::move(rewardTier);
    _callback = std::move(callback);
    _tierIndex = tierIndex;
    _tooltipContainer = std::move(tooltipContainer);
    _renderCamera = std::move(renderCamera);
    _renderModelsRoot = std::move(renderModelsRoot);
}

void BaseChallengeRewardWidget::ButtonClicked() {
    if (!_rewardTier)
        return;
    // Both unclaimed states take the same path, so an override of HandleUnclaimedClicked that
    // cares whether the video was seen has to read the state itself. Claimed falls to the default
    // branch, which does nothing here.
    switch (_rewardTier->State) {
    case RewardState::Locked: return HandleLockedClicked();
    case RewardState::Unclaimed:
    case RewardState::Unclaimed_AdSeen: return HandleUnclaimedClicked();
    default: return HandleClaimedClicked();
    }
}

void BaseChallengeRewardWidget::HandleUnclaimedClicked() {
    // The event is optional: without the systems, the library or the event itself, the claim below
    // still goes ahead.
    if (const auto systems = SystemProvider::Instance())
        if (const auto channels = systems->GetSystem<LegacyEventLibrary>(); channels && channels->PlayUnlockTierEvent)
            channels->PlayUnlockTierEvent->Raise();
    if (_callback)
        _callback(_tierIndex);
}

void BaseChallengeRewardWidget::HandleLockedClicked() {
    // This text follows the state at the time it is read, whereas ShowLockedTooltip asks for the
    // required score whatever the state is.
    ShowTooltip(TextOf(&BaseChallengeRewardWidget::GetTooltipText));
}

void BaseChallengeRewardWidget::ShowLockedTooltip() {
    ShowTooltip(TextOf(&BaseChallengeRewardWidget::GetLockedText));
}

void BaseChallengeRewardWidget::ShowTooltip(std::function<std::string()> text) {
    // Without an anchor of its own the tooltip points at the tier itself. A missing container
    // means no tooltip at all.
    const Ref<Transform> anchor = _tooltipAnchorPoint ? _tooltipAnchorPoint : Ref<Transform>(&GetTransform());
    if (!_tooltipContainer)
        return;
    AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::GenericDismissable, *anchor, *_tooltipContainer,
        GenericTooltip::CreateData(std::move(text), TooltipArrowAnchor::BottomCenter));
}

// Empty text means there is nothing to explain: no tier, or an unclaimed tier while online.
// Offline, an unclaimed tier says why its rewards are held back.
std::string BaseChallengeRewardWidget::GetTooltipText() const {
    if (!_rewardTier)
        return {};
    LocalizationManager& texts = AppManagers::Localization();
    switch (_rewardTier->State) {
    case RewardState::Locked: return GetLockedText();
    case RewardState::Unclaimed:
    case RewardState::Unclaimed_AdSeen:
        return IsOnline() ? std::string() : texts.GetString("ui.challenge.rewardsOffline");
    case RewardState::Claimed: return texts.GetString("ui.characters.youGot");
    }
    return {};
}

std::string BaseChallengeRewardWidget::GetLockedText() const {
    if (!_rewardTier || !_challengeInstance)
        return {};
    // The key joins the challenge's ID with the part that the derived class supplies, so each kind
    // of tier can word its condition differently. The required score fills the placeholder as a
    // formatted number.
    const std::string key = LocalizationHelper::GetChallengeKey(_challengeInstance->ChallengeID, GetTooltipTextKey());
    return AppManagers::Localization().FormatString(
        key, LocalizationExtensions::ToFormattedNumber(_rewardTier->RequiredScore));
}
VORN_REFLECT(BaseChallengeRewardWidget, CacheBehavior) {
    FIELDS(_tooltipAnchorPoint);
    METHOD(ButtonClicked);
}

} // namespace VORN::Tarnox
