/*
 * Shows a challenge's reward tiers one stage at a time on two bars that take turns. RefreshUI
 * rebuilds the shown bar from the current stage; MoveTiers swaps the bars, fills the new one and
 * slides both, and HandleEnterComplete ends the move and starts one requested meanwhile. A claim
 * comes back from a box through HandleClaimRewardClicked, which may move on to the next stage.
 * Bars, stage number and the animation flag are shared by all these steps, so their order matters.
 */
#include "meta/challenges/screens/CoinMeterWidget.h"

#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/base/tooltips/GenericTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/CoinMeterProgressBar.h"
#include "meta/challenges/screens/CoinMeterRewardWidget.h"
#include "meta/economy/RewardsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "ui/UIManager.h"
#include "ui/flying/FlyingSpriteController.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/NumberLocalized.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/ProgressBar.h"

#include <fmt/format.h>

#include <algorithm>

namespace VORN::Tarnox {

// Meter.

void CoinMeterWidget::DisplayChallenge(Shared<ChallengeInstanceData> challengeInstance, Ref<Camera> renderCamera,
                                       Ref<Transform> renderModelsRoot, bool /*accessEnabled*/) {
    BaseChallengeWidget::DisplayChallenge(std::move(challengeInstance), std::move(renderCamera),
                                          std::move(renderModelsRoot), true);
    if (!_challengeInstance)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    if (challenges.DoesPlayerQualify(*_challengeInstance))
        challenges.MarkAdTierAsSeen(*_challengeInstance);
    // Drops the listener of a slide that was cut short, before the shown bar is reset to A.
    if (_currentShownProgressBar)
        _currentShownProgressBar->OnEnterComplete.RemoveAll(this);
    _isAnimating = false;
    _changeWhileAnimating = 0;
    _currentShownProgressBar = _progressBar_A;
    _currentHiddenProgressBar = _progressBar_B;
    for (const Ref<CoinMeterProgressBar>& bar : {_progressBar_A, _progressBar_B})
        if (bar) {
            // Clean has to come before Initialize, which merely empties the list: the other way
            // round, the old box objects would stay in the scene.
            bar->Clean();
            bar->Initialize(_animationSpeed);
        }
    RefreshUI();
}

void CoinMeterWidget::RefreshTierControl() {
    // Stages count from 0, so a highest of 0 means a single stage, and arrows and counter are
    // hidden. At stage 0 with a highest of 2, just the up arrow shows and the text reads 1/3.
    const int highest = _highestGroupId, current = _currentGroupId;
    if (_upArrow)
        _upArrow->SetActive(highest != 0 && current != highest);
    if (_downArrow)
        _downArrow->SetActive(highest != 0 && current != 0);
    if (_currentGroupText) {
        _currentGroupText->Owner().SetActive(highest != 0);
        _currentGroupText->SetText(fmt::format("{}/{}", current + 1, highest + 1));
    }
}

void CoinMeterWidget::RefreshUI() {
    if (!_challengeInstance || !_currentShownProgressBar)
        return;
    CoinMeterProgressBar& bar = *_currentShownProgressBar;
    bar.Clean();
    RefreshTierControl();

    const ChallengeInstanceData& challenge = *_challengeInstance;
    const int stage = _currentGroupId;
    const auto score = static_cast<float>(challenge.CurrentScore);
    // Kept for the claim handler, which turns a box's index within the stage into an index in the
    // whole tier list.
    _indexOffset = challenge.GetIndexOffsetByGroup(stage);
    const ChallengeInstanceData::Tiers tiers = challenge.GetRewardTiersByGroup(stage);
    // The stage runs from the previous stage's top requirement to its own last tier. With 100 and
    // 300 the span is 200.
    const auto previous = static_cast<float>(challenge.GetPrevGroupHighestRequirement(stage));
    const auto last = tiers.empty() || !tiers.back() ? previous : static_cast<float>(tiers.back()->RequiredScore);
    const auto total = static_cast<float>(challenge.GetHighestRequirement());
    const float span = last - previous;

    // Brings the layout up to date before the width is read, as the boxes are placed by it.
    if (bar.MainTransform)
        Layout::ForceRebuild(*bar.MainTransform);
    const float width = bar.MainTransform ? bar.MainTransform->Size().x : 0;
    // Capped at the whole challenge's top requirement, not the stage's: 350 coins with a top of
    // 300 show as 300.
    if (_coinsText)
        _coinsText->SetValue(static_cast<int64_t>(std::min(score, total)));

    for (size_t index = 0; index < tiers.size(); ++index) {
        const Shared<RewardTierData>& tier = tiers[index];
        // The stage's last tier gets its own template.
        const Ref<CoinMeterRewardWidget>& original = index + 1 == tiers.size() ? _finalRewardWidget : _rewardWidget;
        if (!tier || !original || !bar.MainTransform)
            continue;
        const Ref<CoinMeterRewardWidget> box = Instantiate(original, bar.MainTransform.Get());
        box->SetName(fmt::format("MeterBox{}", index + 1)); // For scripts: the stage's first box is MeterBox1.
        box->Owner().SetActive(true);
        box->Initialize(
            _challengeInstance, tier, [this](int tierIndex) { HandleClaimRewardClicked(tierIndex); },
            static_cast<int>(index), _tooltipContainer, _renderCamera, _renderModelsRoot);
        // The claim handler finds a box by its index within the stage, so boxes must be added in
        // tier order.
        bar.AddReward(box);
        // Mended: a stage whose tiers all ask the previous stage's amount has no span; its boxes sit at the right.
        const float share = span > 0 ? (static_cast<float>(tier->RequiredScore) - previous) / span : 1;
        // The offset counts from the bar's middle. On a bar 400 wide, a tier asking 150 in a stage
        // from 100 to 300 has a share of 0.25 and sits at -100.
        if (auto* rect = dynamic_cast<RectTransform*>(&box->GetTransform()))
            rect->SetAnchoredPosition(Vec2(width * (share - 0.5f), 0));
    }

    // The bar is given the share last seen first, then the present one. For a stage from 100 to
    // 300, 150 seen and 250 now give 0.25 and 0.75.
    const float seen = span > 0 ? std::min(1.0f, (static_cast<float>(challenge.LastSeenScore) - previous) / span) : 1;
    const float now = span > 0 ? std::min(1.0f, (score - previous) / span) : 1;
    if (bar.Bar) {
        bar.Bar->Set(seen, true);
        bar.Bar->Set(now, false);
    }
    // Capped at this stage's top, so coins beyond it still count as unseen when the next stage is
    // shown. Stored after the seen share was worked out, which needs the old value, and never
    // lowered.
    const auto newSeen =
        static_cast<int64_t>(std::min(score, static_cast<float>(challenge.GetGroupHighestRequirement(stage))));
    if (newSeen > challenge.LastSeenScore)
        UpdateLastSeenScore(newSeen);

    const bool full = now >= 1;
    if (bar.FillImage)
        bar.FillImage->SetColor(full ? _fullColor : _normalColor);
    if (bar.HighlightImage)
        bar.HighlightImage->SetColor(full ? _fullHighlightColor : _normalHighlightColor);
}

void CoinMeterWidget::MoveTiers(int change) {
    // Just one request is kept during a slide, and a newer one replaces it.
    if (_isAnimating) {
        _changeWhileAnimating = change;
        return;
    }
    // Stops at both ends: at the highest stage, a change of 1 gives the same stage and nothing
    // moves.
    const int stage = std::clamp(_currentGroupId + change, 0, std::max(_highestGroupId, 0));
    if (stage == _currentGroupId || !_currentShownProgressBar || !_currentHiddenProgressBar)
        return;
    _currentGroupId = stage;
    // Swapped before RefreshUI, which fills the shown bar, so the outgoing bar keeps its boxes
    // while it slides away.
    std::swap(_currentShownProgressBar, _currentHiddenProgressBar);
    RefreshUI();
    _isAnimating = true;
    _currentShownProgressBar->OnEnterComplete.Add(this, &CoinMeterWidget::HandleEnterComplete);
    // The sign is turned round: going up a stage brings the new bar in from above while the old
    // one leaves below.
    _currentShownProgressBar->Enter(-change);
    _currentHiddenProgressBar->Exit(-change);
}

void CoinMeterWidget::HandleEnterComplete() {
    if (_currentShownProgressBar)
        _currentShownProgressBar->OnEnterComplete.RemoveAll(this);
    // Cleared before the waiting move is started, as MoveTiers would otherwise store it again
    // instead of carrying it out.
    _isAnimating = false;
    if (const int change = std::exchange(_changeWhileAnimating, 0))
        MoveTiers(change);
}

void CoinMeterWidget::ShowCoinTooltip() {
    if (!_coinTooltipAnchor || !_tooltipContainer)
        return;
    AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::GenericDismissable, *_coinTooltipAnchor, *_tooltipContainer,
        GenericTooltip::CreateData(
            [] { return AppManagers::Localization().GetString("ui.dailyChallenge.coinmetertooltip"); },
            TooltipArrowAnchor::BottomLeft));
}

void CoinMeterWidget::HandleClaimRewardClicked(int index) {
    if (!_challengeInstance)
        return;
    // With an offset of 3, the stage's second box, index 1, stands for tier 4.
    const int tierIndex = index + _indexOffset;
    if (tierIndex < 0 || tierIndex >= std::ssize(_challengeInstance->RewardTiers) ||
        !_challengeInstance->RewardTiers[static_cast<size_t>(tierIndex)])
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    RewardTierData& tier = *_challengeInstance->RewardTiers[static_cast<size_t>(tierIndex)];
    // The multiplier is applied before the claim below, and the model's listeners are told of the
    // change.
    if (tier.ClaimedWithOptionalMultiplier) {
        tier.ApplyOptionalMultiplier();
        if (ChallengeModel* model = challenges.Model())
            model->NotifyChanges();
    }
    const RewardList rewards = challenges.ClaimReward(_challengeInstance, tier, tierIndex, false, -1);
    // Looked up before MoveTiers below can swap the bars; afterwards the same index would point
    // into another stage.
    const Ref<CoinMeterRewardWidget> box =
        _currentShownProgressBar ? _currentShownProgressBar->GetRewardWidget(index) : nullptr;
    // One reward that is not consumable suppresses the flying sprites for the whole claim.
    if (!RewardsManager::ContainsNotConsumableReward(rewards) && box && box->GetRewardRoot())
        if (const auto ui = UIManager::Instance(); ui && ui->FlyingSprite)
            for (const Shared<RewardItemData>& reward : rewards)
                if (reward && reward->HasFlyingFeedback())
                    ui->FlyingSprite->TriggerFlyingSprite(*reward, *box->GetRewardRoot());
    if (box)
        box->ShowUnlockAndRefreshState(tier);
    if (_challengeInstance->IsAllRewardsClaimedInGroup(_currentGroupId)) {
        // Moves first, so that the group stored as seen is the new stage. During a slide the move
        // waits, and the present stage is stored.
        MoveTiers(1);
        if (ChallengeModel* model = challenges.Model())
            model->UpdateLastSeenGroupId(*_challengeInstance, _currentGroupId);
    }
}

void CoinMeterWidget::OnDisable() {
    for (const Ref<CoinMeterProgressBar>& bar : {_progressBar_A, _progressBar_B})
        if (bar) {
            bar->OnEnterComplete.RemoveAll(this);
            bar->Clean();
        }
    // Clean stops a slide without raising its completion event, so the flag must be reset here;
    // left set, it would make each later MoveTiers wait for an event that doesn't come.
    _isAnimating = false;
    _changeWhileAnimating = 0;
}

VORN_REFLECT(CoinMeterWidget, BaseChallengeWidget) {
    FIELDS(_animationSpeed, _progressBar_A, _progressBar_B, _normalColor, _normalHighlightColor, _fullColor,
           _fullHighlightColor, _coinsText, _currentGroupText, _upArrow, _downArrow, _rewardWidget, _finalRewardWidget,
           _coinTooltipAnchor);
    METHOD(MoveUp);
    METHOD(MoveDown);
    METHOD(ShowCoinTooltip);
}

} // namespace VORN::Tarnox
