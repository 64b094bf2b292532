/*
 * Shows the season's progress by feeding the shared progress widget either the manager's current
 * hunt or its last snapshot. Each update runs the base step first, then picks a visual state
 * through ISeasonHuntProgress and fills the labels and timers that state left active. Times are
 * read from the current hunt even while a snapshot is displayed. The bar's value is held within
 * its target.
 */
#include "meta/events/season/screens/SeasonHuntProgressWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/economy/season/SeasonHuntProgressSnapshot.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {
namespace {

// Null for null progress as well as for progress of another type, so callers need just one check.
const SeasonHunt* AsHunt(const BaseProgressWidget::ProgressData& progress) {
    return dynamic_cast<const SeasonHunt*>(progress.get());
}
} // namespace

// --- Progress --------------------------------------------------------------------------------------------------------

BaseProgressWidget::ProgressData SeasonHuntProgressWidget::GetCurrentProgress() {
    return AppManagers::SeasonHunt().CurrentSeasonHunt;
}

BaseProgressWidget::ProgressData SeasonHuntProgressWidget::GetLastProgressSnapshot() {
    return AppManagers::SeasonHunt().LastSeasonHuntProgressSnapshot;
}

// A hunt without data or with an empty tier list counts as no progress, as does any progress that
// is not a SeasonHunt.
bool SeasonHuntProgressWidget::HasAnyProgress(const ProgressData& progress) {
    const SeasonHunt* hunt = AsHunt(progress);
    return hunt && hunt->Data && !hunt->Tiers.empty();
}

void SeasonHuntProgressWidget::LoadAddressableItems() {
    BaseProgressWidget::LoadAddressableItems();
    if (_tokenLoader)
        _tokenLoader->LoadToken();
}

// The first match wins, so the order is the priority: an unclaimed reward hides expiry, and expiry
// hides the time gate. A look switched off by its flag falls through: an expired season with an
// unclaimed reward shows Expired when _showClaimReward is false.
void SeasonHuntProgressWidget::UpdateProgressState(const ProgressData& progress) {
    BaseProgressWidget::UpdateProgressState(progress);
    const auto* season = dynamic_cast<const ISeasonHuntProgress*>(progress.get());
    if (!season)
        _progressState = ProgressVisualState::NoData;
    else if (season->HasUnclaimedReward() && _showClaimReward)
        _progressState = ProgressVisualState::ClaimableReward;
    else if (season->Expired() && _showExpired)
        _progressState = ProgressVisualState::Expired;
    else if (season->ReachedTimeGate())
        _progressState = ProgressVisualState::TimeGated;
    else
        _progressState = ProgressVisualState::Default;
    // Without season progress both backgrounds keep their last setting.
    if (season && _switchTierIndicatorBackgroundForRepeated) {
        const bool repeating = season->CurrentTierRepeating();
        if (_regularTierIndicatorBackground)
            _regularTierIndicatorBackground->SetActive(!repeating);
        if (_repeatingTierIndicatorBackground)
            _repeatingTierIndicatorBackground->SetActive(repeating);
    }
}

void SeasonHuntProgressWidget::UpdateVisibleElements(const ProgressData& progress) {
    BaseProgressWidget::UpdateVisibleElements(progress);
    const auto* season = dynamic_cast<const ISeasonHuntProgress*>(progress.get());
    // The snapshot of a run knows no times: those come from the hunt that is shown now.
    const Shared<SeasonHunt> hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    // Hidden indicators are skipped, so this must run after the base call has settled what is
    // visible.
    if (_timeGateTimeIndicator && _timeGateTimeIndicator->Owner().ActiveInHierarchy() && hunt && hunt->Data)
        _timeGateTimeIndicator->SetTargetTime(hunt->CurrentPartEndTime());
    if (_nextTierLabel && season && _nextTierLabel->Owner().ActiveInHierarchy())
        _nextTierLabel->SetText(std::to_string(season->CurrentTierIndex()));
    if (!_seasonTimeIndicator)
        return;
    // A missing hunt or missing data counts as expired here, which also guards the TimeSlot read
    // below.
    const bool expired = !hunt || !hunt->Data || hunt->IsExpired;
    _seasonTimeIndicator->Owner().SetActive(!expired);
    // Checked again after SetActive, because an inactive parent can still keep the indicator
    // hidden.
    if (!expired && _seasonTimeIndicator->Owner().ActiveInHierarchy())
        _seasonTimeIndicator->Init(hunt->TimeSlot.EndTime, true, {}, true, false);
}

// Holds the current value between 0 and the target: 130 of 100 becomes 100 of 100, and -5 of 100
// becomes 0 of 100. The inner max keeps the upper bound from falling below the lower one, which
// std::clamp does not allow; a negative target is itself returned unchanged.
std::pair<int64_t, int64_t> SeasonHuntProgressWidget::GetProgressAndTarget(const IRewardProgress& progress,
                                                                           bool forceFill) {
    const auto [current, target] = BaseProgressWidget::GetProgressAndTarget(progress, forceFill);
    return {std::clamp<int64_t>(current, 0, std::max<int64_t>(target, 0)), target};
}

Transform& SeasonHuntProgressWidget::TierLabelAnchor() const {
    return _nextTierLabel ? _nextTierLabel->GetTransform() : GetTransform();
}
VORN_REFLECT(SeasonHuntProgressWidget, BaseProgressWidget) {
    FIELDS(_nextTierLabel, _timeGateTimeIndicator, _seasonTimeIndicator, _tokenLoader, _showClaimReward, _showExpired,
           _switchTierIndicatorBackgroundForRepeated, _regularTierIndicatorBackground,
           _repeatingTierIndicatorBackground);
}

} // namespace VORN::Tarnox
