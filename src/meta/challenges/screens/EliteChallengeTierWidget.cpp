/*
 * Fills one elite tier entry and decides what a tap on it does while its reward is unclaimed.
 * Initialize lets the base widget take the arguments, refreshes the rewards, then looks up the
 * tier's elite record, whose label GetLabelText puts into the text. A tap goes to the locked
 * tooltip or to the base handling, depending on whether the challenge is still running.
 */
#include "meta/challenges/screens/EliteChallengeTierWidget.h"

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
#include "records/challenges/EliteRewardTierData.h"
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

// ---- elite tiers

void EliteChallengeTierWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance,
                                          Shared<RewardTierData> rewardTier, ClaimCallback callback, int tierIndex,
                                          Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                                          Ref<Transform> renderModelsRoot) {
    // rewardTier is copied while the other handles are moved, because the search below still
    // compares against it.
    BaseDailyChallengeTierWidget::Initialize(std::move(challengeInstance), rewardTier, std::move(callback), tierIndex,
                                             std::move(tooltipContainer), std::move(renderCamera),
                                             std::move(renderModelsRoot));
    RefreshRewards();
    // The elite record of this tier, found among the elite part's own, since only they carry a label.
    _eliteTier = nullptr;
    // The match is by address, not by value: an equal copy of the record would not be found, and
    // the label would then be formatted with an empty string.
    if (_challengeInstance && _challengeInstance->EliteChallenge)
        for (const Shared<EliteRewardTierData>& tier : _challengeInstance->EliteChallenge->RewardTiers)
            if (tier && tier.get() == rewardTier.get())
                _eliteTier = tier;
    if (_LabelLocalized)
        _LabelLocalized->SetText([this] { return GetLabelText(); });
}

// Index 0 has a fixed text and needs no record; index 1 and up put the record's label into the
// format string.
std::string EliteChallengeTierWidget::GetLabelText() const {
    if (_tierIndex == 0)
        return Texts().GetString("ui.dailyChallenge.percentiles_qualifierScore");
    return Texts().FormatString("ui.dailyChallenge.percentiles_topScore", _eliteTier ? _eliteTier->Label : "");
}

// Without an instance, or once the run is over, the tap falls through to the base class.
void EliteChallengeTierWidget::HandleUnclaimedClicked() {
    if (_challengeInstance && AppManagers::Challenges().IsRunning(*_challengeInstance))
        return ShowLockedTooltip();
    BaseDailyChallengeTierWidget::HandleUnclaimedClicked();
}
VORN_REFLECT(EliteChallengeTierWidget, BaseDailyChallengeTierWidget) {
    FIELDS(_LabelLocalized);
}

} // namespace VORN::Tarnox
