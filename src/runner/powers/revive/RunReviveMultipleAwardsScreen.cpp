/*
 * Runs an offer whose rewards are claimed one ad at a time. The base screen drives it: its
 * PrepareShow leads to SetupBonusInformation or SetNoActiveBonus, and each watched ad comes in
 * through OnAdWatchedSuccess. _currentIndex is both the number of ads watched and the next slot to
 * claim, and _totalLength is where claiming ends. The last slot, the close button or a tap outside
 * after the first ad leads to BeginRevive.
 */
#include "runner/powers/revive/RunReviveMultipleAwardsScreen.h"

#include "engine/ui/text/TextLabel.h"
#include "meta/base/tooltips/GenericDoubleTooltip.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "runner/powers/revive/ActiveMultipleReviveBonus.h"
#include "runner/session/CoreRunnerManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

std::string Localized(std::string_view key) {
    return AppManagers::Localization().GetString(key);
}

} // namespace

// The base call comes last because it fills _totalLength and may show _noBonusPurchaseButton; a
// reset after it would wipe the new offer.
void RunReviveMultipleAwardsScreen::PrepareShow() {
    // As the last showing may have left them.
    _currentIndex = _totalLength = 0;
    _continueObj->SetActive(true);
    _keyCounterObj->SetActive(true);
    _closeButton->Owner().SetActive(false);
    _noBonusPurchaseButton->SetActive(false);
    _adsButtonText->Clean();
    _adsButtonText->UpdateText();
    RunReviveScreen::PrepareShow();
}

void RunReviveMultipleAwardsScreen::SetupBonusInformation() {
    // Hiding the screen leaves this handler in place, so it is removed first; otherwise each
    // showing would add another.
    _closeButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.Add(this, &RunReviveMultipleAwardsScreen::BeginRevive);
    const auto bonus = GetBonusAs<ActiveMultipleReviveBonus>();
    const int items = bonus ? static_cast<int>(bonus->BonusDatas.size()) : 0;
    // 5 rewards on 3 slots make 3 claimable; 2 rewards on 3 slots make 2, and the third slot is
    // hidden.
    _totalLength = std::min(items, static_cast<int>(_reviveItems.size()));
    for (int k = 0; k < std::ssize(_reviveItems); ++k) {
        if (k < _totalLength)
            _reviveItems[k]->Initialize(bonus->BonusDatas[k], k, items);
        else
            _reviveItems[k]->Owner().SetActive(false);
    }
    _closeButton->Owner().SetActive(false);
    _rewardsContainer->SetActive(true);
}

void RunReviveMultipleAwardsScreen::OnBonusAnimationPlay() {
    for (const Ref<MultipleReviveRewardItem>& item : _reviveItems)
        item->TryShow();
}

void RunReviveMultipleAwardsScreen::SetNoKeyRevive() {
    _continueObj->SetActive(false);
}

void RunReviveMultipleAwardsScreen::SetNoActiveAds() {
    _rewardsContainer->SetActive(false);
}

void RunReviveMultipleAwardsScreen::SetNoActiveBonus() {
    _currentIndex = _totalLength = 0;
    _adsButtonText->SetText([] { return Localized("ui.store.watch"); });
    _noBonusPurchaseButton->SetActive(StateInfo().ReviveForKeys);
    _noBonusUseKeysButtonText->SetText(std::to_string(StateInfo().KeyCost));
    // The base has already set this from ReviveForKeys; _noBonusPurchaseButton stands in for it
    // here.
    _keysButton->SetActive(false);
    _continueObj->SetActive(false);
    _rewardsContainer->SetActive(false); // Its slots would still show an earlier offer.
}

// With 3 slots, the first ad unlocks index 0 and moves on to 1; the third moves the index to 3 and
// revives. With no slots, the first ad revives at once.
void RunReviveMultipleAwardsScreen::OnAdWatchedSuccess() {
    DisableCountdown();
    _continueObj->SetActive(false);
    _keyCounterObj->SetActive(false);
    _noBonusPurchaseButton->SetActive(false);
    _closeButton->Owner().SetActive(true);
    if (_totalLength > 0) {
        _reviveItems[_currentIndex]->ProgressState();
        GetBonusAs<ActiveMultipleReviveBonus>()->UnlockBonus(_currentIndex);
    }
    if (_currentIndex == 0) {
        AppManagers::Profiles().Current->AdPlacement->UseMultipleRevive();
        _adsButtonText->SetText([] { return Localized("ui.reviveCommunication.get_bonus"); });
        ForceHeadlineNoHint(Localized("ui.reviveCommunication.want_another"));
    }
    // Counted before BeginRevive, because NotifyAnalytics compares the index with the number of
    // the reward it reports.
    if (++_currentIndex < _totalLength)
        _reviveItems[_currentIndex]->ProgressState();
    else
        BeginRevive();
}

void RunReviveMultipleAwardsScreen::OnUserClickOutside() {
    // Once an ad has been watched, leaving must not end the run and lose the claimed reward.
    if (_currentIndex > 0)
        BeginRevive();
    else
        Dismiss();
}

void RunReviveMultipleAwardsScreen::NotifyAnalytics(const ReviveChoiceInfo& info) {
    CoreRunnerManager& coreRunner = AppManagers::CoreRunner();
    ReviveChoiceInfo report = info;
    report.AllBonusItems.clear();
    const auto bonus = GetBonusAs<ActiveMultipleReviveBonus>();
    if (bonus) {
        for (const Shared<RewardItemData>& item : bonus->BonusDatas)
            report.AllBonusItems.push_back(item->ID);
    }
    if (report.AllBonusItems.empty()) {
        return coreRunner.MakeReviveChoice(report, report.Revived); // numbers no bonus: there is none
    }
    // Nothing is claimed yet, as with keys, a failed first ad or a dismissal, so the first reward
    // stands for the whole offer.
    if (_currentIndex == 0) {
        report.ChoiceNumber = 1;
        report.BonusReviveId = report.AllBonusItems.front();
        return coreRunner.MakeReviveChoice(report, report.Revived);
    }
    // Only the last reward unlocked counts as the revive itself.
    for (int i = 0; i < std::ssize(bonus->UnlockedBonusDatas); ++i) {
        report.ChoiceNumber = i + 1;
        report.BonusReviveId = bonus->UnlockedBonusDatas[i]->ID;
        coreRunner.MakeReviveChoice(report, report.Revived && i + 1 == _currentIndex);
    }
}

void RunReviveMultipleAwardsScreen::OnDestroy() {
    if (_closeButton)
        _closeButton->OnClick.RemoveAll(this);
}

// _keysButton belongs to the base, which reflects it; the two counters are state of one showing
// and stay out.
VORN_REFLECT(RunReviveMultipleAwardsScreen, RunReviveScreen) {
    FIELDS(_reviveItems, _rewardsContainer, _continueObj, _closeButton, _keyCounterObj, _noBonusPurchaseButton,
           _noBonusUseKeysButtonText, _adsButtonText);
}

} // namespace VORN::Tarnox
