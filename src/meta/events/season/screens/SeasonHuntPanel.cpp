/*
 * Runs the season screen: a recycled list of tier rows, a top banner, tooltips for taps and the
 * opening scroll or unlock animation. OnEnable takes the current hunt from the manager, and
 * Repopulate pushes it into the list and banner; the list then calls back here for its rows, which
 * ask this panel for their looks and pass their taps on to it. Most later changes only set
 * `_isDirty`, and Update refreshes the hunt, banner and rows together on the next frame.
 * DoOpenSequence decides what happens once the view is shown.
 */
#include "meta/events/season/screens/SeasonHuntPanel.h"

#include "content/device/AppNativeStoreManager.h"
#include "core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "foundation/common/SystemProvider.h"
#include "meta/base/tooltips/GenericTimerTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/SkipSeasonTierPopupStateInfo.h"
#include "meta/events/season/screens/SeasonHuntTopBanner.h"
#include "meta/events/season/screens/SeasonHuntUnlockTierSequence.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/season/SeasonHuntRewardStateInfo.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/TimeFormatter.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

SeasonHuntManager& Manager() {
    return AppManagers::SeasonHunt();
}

// A hunt without tiers counts as having no data, so code behind this check may rely on the hunt,
// its Data and at least one tier.
bool HasData(const Shared<SeasonHunt>& hunt) {
    return hunt && hunt->Data && !hunt->Tiers.empty();
}

} // namespace

// --- The list --------------------------------------------------------------------------------------------------------

int SeasonHuntPanel::GetNumberOfChildren(UIRecycleScrolling&) {
    // The extra row is the one for repeating tiers, at the end. With 30 regular tiers there are 31
    // rows, and index 30 is the repeating one.
    return HasData(_hunt) ? _hunt->Data->NumberOfNonRepeatingTiers() + 1 : 0;
}

Ref<Transform> SeasonHuntPanel::GetElementParent(UIRecycleScrolling&, int) {
    return _elementsRoot;
}

Ref<UIRecycleScrollingElement> SeasonHuntPanel::GetElementTemplate(UIRecycleScrolling&, int index) {
    // With 30 regular tiers, row 0 takes the first template, row 29 the last and row 30 the
    // repeating one. With a single regular tier row 0 is both first and last, and the first
    // template wins. A special template that is unset falls through to the plain one.
    const int regular = HasData(_hunt) ? _hunt->Data->NumberOfNonRepeatingTiers() : 0;
    if (index == 0 && _firstTierTemplate)
        return _firstTierTemplate;
    if (index == regular - 1 && _lastTierTemplate)
        return _lastTierTemplate;
    if (index == regular && _repeatingTierTemplate)
        return _repeatingTierTemplate;
    return _tierTemplate;
}

void SeasonHuntPanel::BuildElement(UIRecycleScrollingElement& element, int index) {
    auto* widget = dynamic_cast<SeasonHuntTierWidget*>(&element);
    if (!widget || !HasData(_hunt))
        return;
    const int regular = _hunt->Data->NumberOfNonRepeatingTiers();
    Shared<SeasonHuntTier> tier;
    // A regular row takes the tier at its own index, while the last row shows whichever repeating
    // tier the hunt picks. If Tiers is shorter than the regular count, the row gets no tier and is
    // left unpopulated.
    if (index < regular && index < std::ssize(_hunt->Tiers))
        tier = _hunt->Tiers[index];
    else if (index >= regular)
        tier = _hunt->GetRepeatingTierToDisplay();
    if (!tier)
        return;
    widget->Populate(tier, this, _renderImageCamera, _renderModelRoot);
    // Comes after Populate, so that the override gets a row that already has its tier.
    if (_override)
        _override->HandleTierWidgetBuilt(*widget);
}

// --- The rows' looks -------------------------------------------------------------------------------------------------

SeasonHuntTierVisualState SeasonHuntPanel::GetTierVisualState(int tierIndex) {
    using enum SeasonHuntTierVisualState;
    // A playing animation decides first; its Default means that the hunt's own state below
    // applies.
    if (_override)
        if (const SeasonHuntTierVisualState state = _override->GetTierVisualStateOverride(tierIndex); state != Default)
            return state;
    if (!_hunt || tierIndex < 0 || tierIndex >= std::ssize(_hunt->Tiers))
        return Locked;
    const SeasonHuntTier& tier = *_hunt->Tiers[tierIndex];
    // The checks run from the most specific to the least, and the first that fits wins. A claimed
    // tier has also been unlocked, for one, and must not show as Unlocked.
    if (tier.IsMainRewardClaimed())
        return Claimed;
    // One tier at a time is claimable. Another that is unlocked but not yet claimed shows as
    // Unlocked below until its turn comes.
    if (_hunt->NextClaimableTier.get() == &tier)
        return Claimable;
    // A repeating tier that has its tokens but is not next in line to be claimed.
    if (tier.IsRepeatingTier && _hunt->HasEnoughTokensFor(tier))
        return ClaimableBlocked;
    if (tier.HasBeenUnlocked())
        return Unlocked;
    if (tier.IsTimeGated)
        return TimeGated;
    return Locked;
}

bool SeasonHuntPanel::IsTierDisplayedAsCurrent(int tierIndex) {
    // Unlike for the looks, an override's answer is final here, a "no" included.
    if (_override)
        return _override->IsTierDisplayedAsCurrent(tierIndex);
    // An ended season has no tier to reach next.
    return _hunt && tierIndex == _hunt->TierIndex && !_hunt->IsComplete() && !_hunt->IsExpired;
}

// --- Taps ------------------------------------------------------------------------------------------------------------

void SeasonHuntPanel::HandleTryClaimReward(SeasonHuntTierWidget& tierWidget) {
    const Shared<SeasonHuntTier> tier = tierWidget.Tier();
    if (!tier || !_hunt)
        return;
    if (tier->HasBeenUnlocked() && !tier->IsMainRewardClaimed()) {
        if (_hunt->NextClaimableTier != tier) {
            // Older rewards come first.
            ShowToolTip(tierWidget.TipAnchor(), ClaimOtherRewardsHint, false);
            return;
        }
        // The claim is made before anything is shown, so the reward is granted even if there is no
        // view system to present it.
        const RewardList granted = Manager().ClaimTierRewards(tier, false);
        RewardList shown;
        // The granted list may hold nulls; they are dropped here, and if nothing is left no reward
        // view opens.
        std::ranges::copy_if(granted, std::back_inserter(shown), [](const auto& reward) { return reward != nullptr; });
        if (!shown.empty() && _rewardViewSystem)
            _rewardViewSystem->ShowMultipleRewardViews(shown, RewardPlacement::SeasonHuntRewards, {},
                                                       New<SeasonHuntRewardStateInfo>());
        // The row and banner catch up in the next Update.
        _isDirty = true;
        return;
    }
    // Only claimed tiers get here with this true, since the unclaimed ones returned above. A tap
    // on them does nothing.
    if (tier->HasBeenUnlocked())
        return;
    // At the time gate only the tier to reach next gets the hint with the timer. Later ones are
    // told about timed tiers, or about repeating ones if they repeat.
    if (_hunt->ReachedTimeGate()) {
        if (tier->TierIndex == _hunt->TierIndex)
            ShowToolTip(tierWidget.TipAnchor(), TimeGatedHint, true);
        else
            ShowToolTip(tierWidget.TipAnchor(), tier->IsRepeatingTier ? RepeatingTierHint : TimedTierToolTip, false);
        return;
    }
    ShowToolTip(tierWidget.TipAnchor(), tier->IsRepeatingTier ? RepeatingTierHint : TierLockedHint, false);
}

void SeasonHuntPanel::HandleTrySkipTier() {
    // Past today's cap no token is missing, and a tier of a later day would not open: there is nothing to buy before
    // the next day opens.
    const Shared<SeasonHuntRewardData> next = Manager().GetNextUnlockableRewardData();
    if (HasData(_hunt) && (_hunt->MissingTokens() <= 0 || (next && Manager().IsRewardTimeGated(next.get())))) {
        // If the row is scrolled out of view its slot is not filled, so there is no anchor and no
        // tooltip; the popup stays shut either way.
        if (const Ref<SeasonHuntTierWidget> row = GetTierWidget(_hunt->TierIndex))
            ShowToolTip(row->TipAnchor(), TimeGatedHint, true);
        return;
    }
    auto info = New<SkipSeasonTierPopupStateInfo>();
    // Price and manager travel with the popup's payload. The price is the one at the time of the
    // tap.
    info->SkipPrice = Manager().GetSkipTierPrice();
    info->SeasonHuntManager = &Manager();
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiSkipSeasonTierView, std::move(info));
}

void SeasonHuntPanel::HandleProgressWidgetClicked() {
    if (!HasData(_hunt) || _hunt->IsExpired || !_topBanner || !_topBanner->ProgressWidget())
        return;
    const Shared<SeasonHuntTier> current = _hunt->CurrentTier();
    Transform& anchor = _topBanner->ProgressWidget()->TierLabelAnchor();
    // Time gating is checked first because a gated tier is usually still locked too, and the timer
    // says more than the plain hint. An unlocked tier that is not gated gives no tooltip.
    if (current && current->IsTimeGated)
        ShowToolTip(anchor, TimeGatedHint, true);
    else if (current && !current->HasBeenUnlocked())
        ShowToolTip(anchor, TierLockedHint, false);
}

void SeasonHuntPanel::HandleShowInfoPopup() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiSeasonHuntInfoPopupView);
}

void SeasonHuntPanel::ShowToolTip(Transform& anchor, const char* key, bool showTimer) {
    // Held at zero, so that a part that ended five seconds ago reads as no time left and not as
    // minus five seconds. Without data it is zero as well.
    const TimeSpan left =
        HasData(_hunt) ? std::max(TimeSpan(), _hunt->CurrentPartEndTime() - AppCore::Time().ClientTime()) : TimeSpan();
    // The key's {0}, where it has one, is the time left in today's part; it says it, so the bubble's own timer stays
    // hidden.
    const std::string time = TimeFormatter::FormatTimeShowNumbers(left, 2);
    // The tooltip's parent is the container if set, else the slice, else the panel itself.
    Transform* container = _tooltipContainer ? _tooltipContainer.Get()
                           : _parentSlice    ? &_parentSlice->GetTransform()
                                             : &GetTransform();
    AppManagers::Tooltips().ForceShowTooltip(
        showTimer ? TooltipIdentifier::GenericTimer : TooltipIdentifier::GenericDismissable, anchor, *container,
        GenericTimerTooltip::CreateData(TooltipLocalesRaw(key, time), false, left, TooltipArrowAnchor::BottomCenter));
}

// --- Slots and scrolling ---------------------------------------------------------------------------------------------

Ref<SeasonHuntTierWidget> SeasonHuntPanel::GetTierWidget(int tierIndex) const {
    if (!_recycleScrolling)
        return nullptr;
    const auto& slots = _recycleScrolling->RecycleScrollingSlots();
    // Null is an ordinary result here: a row outside the view has a slot but may have no element
    // in it. Callers must check.
    if (tierIndex < 0 || tierIndex >= std::ssize(slots) || !slots[tierIndex] || !slots[tierIndex]->IsFilled())
        return nullptr;
    return slots[tierIndex]->Element.As<SeasonHuntTierWidget>();
}

Ref<RectTransform> SeasonHuntPanel::GetTierWidgetSlotTransform(int tierIndex) const {
    if (!_recycleScrolling)
        return nullptr;
    const auto& slots = _recycleScrolling->RecycleScrollingSlots();
    if (slots.empty())
        return nullptr;
    // Out-of-range tiers go to the nearest end: with 31 slots, 40 becomes 30 and -1 becomes 0. The
    // slot need not be filled, which is what allows scrolling to a row that is not built yet.
    const int index = std::clamp(tierIndex, 0, static_cast<int>(slots.size()) - 1);
    return slots[index] ? &slots[index]->GetRectTransform() : nullptr;
}

void SeasonHuntPanel::ScrollToTier(int tierIndex, bool immediate) {
    const Ref<RectTransform> slot = GetTierWidgetSlotTransform(tierIndex);
    if (!slot || !_scrollListSnapping)
        return;
    // A duration of 0 jumps straight there. An ended season is never scrolled with an animation.
    const bool jump = immediate || (_hunt && _hunt->IsExpired);
    _scrollListSnapping->ScrollToElement(*slot, jump ? 0 : _scrollDuration);
}

void SeasonHuntPanel::DownloadUpdateAction() {
    AppCore::Instance().NativeStoreManager().OpenStore();
}

// --- Life ------------------------------------------------------------------------------------------------------------

void SeasonHuntPanel::OnEnable() {
    TabbedPanel::OnEnable();
    if (!_parentSlice)
        _parentSlice = GetComponentInParent<Slice>();
    if (const Ref<SystemProvider> provider = SystemProvider::Instance())
        _rewardViewSystem = provider->GetSystem<RewardViewSystem>();
    // The tab opens after its slice has read its context; the payload is taken here as well.
    if (_parentSlice && !_stateInfo)
        _stateInfo = _parentSlice->Payload<SeasonHuntPanelStateInfo>();
    // Runs before Subscribe, so a refresh event raised by it does not reach this panel, which
    // reads the hunt itself two lines below.
    Manager().Refresh();
    Subscribe(true);
    _hunt = Manager().CurrentSeasonHunt;
    // Needs `_hunt`, and comes before Repopulate so that the sequence is prepared by the time the
    // rows are rebuilt.
    TryPrepareAnimation();
    if (_recycleScrolling)
        _recycleScrolling->SetProvider(this);
    Repopulate();
    // On the first opening HandleViewFullyShown starts the sequence instead, once the view is in
    // place. When the tab is enabled again later, it starts here.
    if (_hasBeenShown)
        DoOpenSequence();
}

void SeasonHuntPanel::OnDisable() {
    Subscribe(false);
    // The list must not go on asking a disabled panel for rows.
    if (_recycleScrolling)
        _recycleScrolling->SetProvider(nullptr);
    TabbedPanel::OnDisable();
}

void SeasonHuntPanel::Subscribe(bool subscribe) {
    SeasonHuntManager& manager = Manager();
    // All handlers are removed first in both cases, so subscribing twice does not make a handler
    // run twice.
    manager.OnSeasonHuntRefreshed.RemoveAll(this);
    manager.OnCurrentTierSkipped.RemoveAll(this);
    if (_parentSlice) {
        _parentSlice->OnPrepareShow.RemoveAll(this);
        _parentSlice->OnViewFullyShown.RemoveAll(this);
    }
    if (_infoButton)
        _infoButton->OnClick.RemoveAll(this);
    if (_unlockSequence)
        _unlockSequence->SequenceEnded.RemoveAll(this);
    if (!subscribe)
        return;
    // The rows keep the looks that the clips left them with; once the sequence ends they show the hunt again.
    if (_unlockSequence)
        _unlockSequence->SequenceEnded.Add(this, [this] { _isDirty = true; });
    manager.OnSeasonHuntRefreshed.Add(this, &SeasonHuntPanel::HandleSeasonHuntRefreshed);
    manager.OnCurrentTierSkipped.Add(this, &SeasonHuntPanel::HandleTierSkipped);
    if (_parentSlice) {
        _parentSlice->OnPrepareShow.Add(this, &SeasonHuntPanel::HandlePrepareShow);
        _parentSlice->OnViewFullyShown.Add(this, &SeasonHuntPanel::HandleViewFullyShown);
    }
    if (_infoButton)
        _infoButton->OnClick.Add(this, &SeasonHuntPanel::HandleShowInfoPopup);
}

void SeasonHuntPanel::HandlePrepareShow() {
    // A show without a payload of this type keeps the earlier one.
    if (_parentSlice)
        if (const auto info = _parentSlice->Payload<SeasonHuntPanelStateInfo>())
            _stateInfo = info;
}

void SeasonHuntPanel::HandleViewFullyShown() {
    _waitingForNewSeasonPopup = false;
    // Must run before `_hasBeenShown` is set: AutoScrollToTarget forces a layout only while that
    // is still false.
    DoOpenSequence();
    _hasBeenShown = true;
}

void SeasonHuntPanel::HandleSeasonHuntRefreshed() {
    // Without a hunt from OnEnable a refresh is ignored. Otherwise the manager's hunt is taken
    // again, since it may be another object by now.
    if (!_hunt)
        return;
    _hunt = Manager().CurrentSeasonHunt;
    Repopulate();
}

void SeasonHuntPanel::HandleTierSkipped(const Shared<SeasonHuntTier>&, const Currency&) {
    // Prepares the unlock animation but does not play it; the repaint waits for Update.
    TryPrepareAnimation();
    _isDirty = true;
}

void SeasonHuntPanel::Update() {
    // Once the season has expired, neither the timer nor a pending `_isDirty` is handled here; the
    // expired look comes from Repopulate.
    if (!HasData(_hunt) || _hunt->IsExpired)
        return;
    if (_isDirty) {
        // Cleared before the work, so that a change flagged during the refresh is kept for the
        // next frame.
        _isDirty = false;
        _hunt->Refresh();
        if (_topBanner)
            _topBanner->Refresh();
        if (_recycleScrolling)
            _recycleScrolling->RefreshElements();
    }
    if (_topBanner)
        _topBanner->UpdateTimer();
}

// Puts the screen into one of three states: no data (empty list, its own notice, no info button),
// running, or expired. An expired season that has data still lists its tiers, with the expired
// notice and banner on top.
void SeasonHuntPanel::Repopulate() {
    if (!HasData(_hunt)) {
        if (_recycleScrolling)
            _recycleScrolling->CleanupElements(true);
        if (_seasonHuntExpiredNoData)
            _seasonHuntExpiredNoData->SetActive(true);
        if (_seasonHuntExpired)
            _seasonHuntExpired->SetActive(false);
        if (_topBanner)
            _topBanner->ShowExpired(false);
        if (_infoButton)
            _infoButton->Owner().SetActive(false);
        return;
    }
    if (_infoButton)
        _infoButton->Owner().SetActive(true);
    if (_seasonHuntExpiredNoData)
        _seasonHuntExpiredNoData->SetActive(false);
    if (_seasonHuntExpired)
        _seasonHuntExpired->SetActive(false);
    // The hunt is brought up to date before the list, the banner and the expiry check below read
    // it.
    _hunt->Refresh();
    if (_recycleScrolling)
        _recycleScrolling->NotifyNewData(true);
    if (_topBanner)
        _topBanner->SetData(_hunt);
    if (_hunt->IsExpired) {
        if (_seasonHuntExpired)
            _seasonHuntExpired->SetActive(true);
        if (_topBanner)
            _topBanner->ShowExpired();
    }
}

void SeasonHuntPanel::TryPrepareAnimation() {
    if (!HasData(_hunt) || !_unlockSequence)
        return;
    // If tier 3 was the last one seen and the hunt is now at 5, the sequence runs from 3 to 5.
    // Seen 5 at 5 prepares nothing, and neither does seen 0 at 1.
    const int previous = Manager().GetLastUnlockedSeasonTierSeen();
    const int target = _hunt->TierIndex;
    // A lone unlock of the very first tier is not animated.
    if (previous < target && target > 1)
        _unlockSequence->PrepareSequence(previous, target, _hunt->ReachedTimeGate());
}

void SeasonHuntPanel::DoOpenSequence() {
    if (!HasData(_hunt))
        return;
    // The popup for a new season goes first and puts off both scroll and animation; a later call,
    // when the view is fully shown again, gets past this point.
    if (TryShowNewSeasonPopup()) {
        _waitingForNewSeasonPopup = true;
        if (_unlockSequence)
            _unlockSequence->PrepareFirstTimeScroll();
        return;
    }
    // Nothing to animate, so the list just goes to the tier of interest.
    if (!_unlockSequence || !_unlockSequence->HasAnimationToPlay()) {
        AutoScrollToTarget();
        return;
    }
    if (_unlockText) {
        const Shared<SeasonHuntTier> last = _hunt->LastUnlockedTier();
        _unlockText->SetKey(last && last->IsRepeatingTier ? RepeatingTierUnlocked : TierUnlocked);
    }
    // Recorded before playing, so that TryPrepareAnimation finds seen and current equal next time
    // and does not prepare the same unlock again.
    Manager().MarkUnlockedSeasonTierAsSeen(_hunt->TierIndex);
    // The rows need their final places before the clips start.
    ForceLayout();
    _unlockSequence->PlayAnimations();
}

bool SeasonHuntPanel::TryShowNewSeasonPopup() {
    if (!Manager().ShouldShowNewSeasonHuntPopup())
        return false;
    // Noted as shown when it is queued, so that the next opening goes on to the scroll or
    // animation.
    Manager().NewSeasonHuntPopupShown();
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiNewSeasonHuntPopupView);
    return true;
}

void SeasonHuntPanel::AutoScrollToTarget() {
    if (!_hasBeenShown)
        ForceLayout();
    const auto [index, animated] = FindAutoScrollTarget();
    _autoScrollIndex = index;
    if (index >= 0)
        ScrollToTier(index, !animated);
}

std::pair<int, bool> SeasonHuntPanel::FindAutoScrollTarget() {
    if (!HasData(_hunt))
        return {0, false};
    // A reward asked for by the opener comes first, then the next claimable tier, then the last
    // one reached. Only the first of these scrolls with an animation.
    if (_stateInfo && _stateInfo->AutoScrollReward) {
        // The crew's action hands over the tier's own record: the same object, not an equal one.
        for (const Shared<SeasonHuntTier>& tier : _hunt->Tiers) {
            const auto& rewards =
                tier->MainRewardData ? tier->MainRewardData->TierRewards : std::vector<Shared<RewardWithFallback>>();
            if (!rewards.empty() && rewards.front() && rewards.front()->Reward == _stateInfo->AutoScrollReward) {
                // Used up once it is found, or each later opening would scroll back to it. A
                // reward that matches no tier stays set and falls through to the targets below.
                _stateInfo->AutoScrollReward = nullptr;
                return {tier->TierIndex, true};
            }
        }
    }
    if (_hunt->NextClaimableTier)
        return {_hunt->NextClaimableTier->TierIndex, false};
    // TierIndex is the tier to reach next, so the one before it was reached last: 5 gives 4, and 0
    // stays at 0.
    return {std::max(_hunt->TierIndex - 1, 0), false};
}

void SeasonHuntPanel::ForceLayout() {
    // The canvases are laid out first, since the list then places its rows within them.
    Canvas::ForceUpdateCanvases();
    if (_recycleScrolling)
        _recycleScrolling->UpdateRecycleScrolling();
}

VORN_REFLECT(SeasonHuntPanel, TabbedPanel) {
    FIELDS(_topBanner, _seasonHuntExpiredNoData, _seasonHuntExpired, _unlockSequence, _infoButton, _recycleScrolling,
           _scrollListSnapping, _elementsRoot, _tierTemplate, _firstTierTemplate, _lastTierTemplate,
           _repeatingTierTemplate, _renderImageCamera, _renderModelRoot, _unlockText, _tooltipContainer,
           _scrollDuration);
    METHODS(HandleProgressWidgetClicked, HandleShowInfoPopup, DownloadUpdateAction);
}

} // namespace VORN::Tarnox
