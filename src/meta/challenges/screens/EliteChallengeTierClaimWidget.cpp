/*
 * Adds a badge, the player's own entry and result wording to the elite tier row. Initialize lets
 * the base class set the row up, then caches the unlocked tier index once, so a later unlock shows
 * only after another Initialize. The texts treat tier 0 as the qualifier, and the tooltip depends
 * on how the row's tier compares with the cached index.
 */
#include "meta/challenges/screens/EliteChallengeTierClaimWidget.h"

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}
} // namespace

void EliteChallengeTierClaimWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance,
                                               Shared<RewardTierData> rewardTier, ClaimCallback callback, int tierIndex,
                                               Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                                               Ref<Transform> renderModelsRoot) {
    // The base call has to come first. The arguments are moved into it, so everything after it
    // must use the members and not the parameters.
    EliteChallengeTierWidget::Initialize(std::move(challengeInstance), std::move(rewardTier), std::move(callback),
                                         tierIndex, std::move(tooltipContainer), std::move(renderCamera),
                                         std::move(renderModelsRoot));
    if (_stickerLocalized)
        _stickerLocalized->SetText([this] { return GetStickerText(); });
    // Without elite data the index is -1, which no tier lies below, so GetTooltipTextKey then
    // gives the high text for every row.
    _unlockedTierIndex = _challengeInstance && _challengeInstance->EliteChallenge
                             ? _challengeInstance->EliteChallenge->GetUnlockedTierIndex()
                             : -1;
    if (_challengePlayer && _challengeInstance)
        _challengePlayer->BuildWidget(AppManagers::Challenges().GetDummyMePlayer(*_challengeInstance), nullptr, {});
}

std::string EliteChallengeTierClaimWidget::GetStickerText() const {
    if (_tierIndex == 0)
        return Texts().GetString("ui.dailyChallenge.percentiles_qualifierScoreBadge");
    // Higher tiers name themselves by their label; without elite tier data the label is left
    // empty.
    return Texts().FormatString("ui.dailyChallenge.percentiles_topScoreBadge", _eliteTier ? _eliteTier->Label : "");
}

std::string EliteChallengeTierClaimWidget::GetLabelText() const {
    // The qualifier row has a fixed text without a number; the other rows show their required
    // score, or 0 when there is no reward tier.
    if (_tierIndex == 0)
        return Texts().GetString("ui.dailyChallenge.percentiles_qualifierRequirement");
    return Texts().FormatString(
        "ui.dailyChallenge.percentiles_resultRequirement",
        LocalizationExtensions::ToFormattedNumber(_rewardTier ? _rewardTier->RequiredScore : 0));
}

std::string EliteChallengeTierClaimWidget::GetTooltipTextKey() const {
    // With tier 2 unlocked, tiers 0 and 1 give the low text, while tier 2 itself and those above
    // it give the high one.
    return _tierIndex < _unlockedTierIndex ? "percentiles_resultTooltipLow" : "percentiles_resultTooltipHigh";
}
VORN_REFLECT(EliteChallengeTierClaimWidget, EliteChallengeTierWidget) {
    FIELDS(_stickerLocalized, _challengePlayer);
}

} // namespace VORN::Tarnox
