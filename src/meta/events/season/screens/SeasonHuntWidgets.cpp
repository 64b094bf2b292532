/*
 * Shows a season's progress, colours and banner from the hunt held by the season manager or handed
 * to the banner. The progress widget supplies the current hunt and the last snapshot to its base
 * class, then refines the base's result with season states, tier backgrounds and timers. It reads
 * tiers and rewards through ISeasonHuntProgress from the progress it is given, but takes times
 * from the current hunt. The banner stores its own season in SetData, which must come before
 * UpdateTimer has anything to count, and passes refreshes on to the progress widget.
 */
#include "meta/events/season/screens/SeasonHuntWidgets.h"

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
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"

namespace VORN::Tarnox {
namespace {

DateTime Now() {
    return AppCore::Time().ClientTime();
}

// Gives null both for empty progress and for progress of another type, so callers need just one
// check.
const SeasonHunt* AsHunt(const BaseProgressWidget::ProgressData& progress) {
    return dynamic_cast<const SeasonHunt*>(progress.get());
}

} // namespace

// --- Colours ---------------------------------------------------------------------------------------------------------

void SeasonHuntColorReceiver::ApplyColors(const SeasonHuntData& data) const {
    // Each receiver gets the whole colour list and not one chosen entry; an empty list is passed
    // on as it is.
    for (const ColorReceiver& receiver : _colorReceivers)
        receiver.ApplyColor(data.UIColors);
}

// --- Progress --------------------------------------------------------------------------------------------------------

BaseProgressWidget::ProgressData SeasonHuntProgressWidget::GetCurrentProgress() {
    return AppManagers::SeasonHunt().CurrentSeasonHunt;
}

BaseProgressWidget::ProgressData SeasonHuntProgressWidget::GetLastProgressSnapshot() {
    return AppManagers::SeasonHunt().LastSeasonHuntProgressSnapshot;
}

// A hunt without data or without tiers counts as no progress, and so does a progress object that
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

// Every branch assigns _progressState, so the base's choice is replaced. The order is the
// priority: an expired season with an unclaimed reward shows ClaimableReward while
// _showClaimReward is on. With that flag and _showExpired both off, the same season falls through
// to TimeGated or Default.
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
    // Without season progress both backgrounds keep their last state; otherwise exactly one of the
    // two is asked to show.
    if (season && _switchTierIndicatorBackgroundForRepeated) {
        const bool repeating = season->CurrentTierRepeating();
        if (_regularTierIndicatorBackground)
            _regularTierIndicatorBackground->SetActive(!repeating);
        if (_repeatingTierIndicatorBackground)
            _repeatingTierIndicatorBackground->SetActive(repeating);
    }
}

// The base runs first, because the time gate and the tier label are filled only if they are active
// in the hierarchy after it.
void SeasonHuntProgressWidget::UpdateVisibleElements(const ProgressData& progress) {
    BaseProgressWidget::UpdateVisibleElements(progress);
    const auto* season = dynamic_cast<const ISeasonHuntProgress*>(progress.get());
    // The snapshot of a run knows no times: those come from the hunt that is shown now.
    const Shared<SeasonHunt> hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    if (_timeGateTimeIndicator && _timeGateTimeIndicator->Owner().ActiveInHierarchy() && hunt && hunt->Data)
        _timeGateTimeIndicator->SetTargetTime(hunt->CurrentPartEndTime());
    if (_nextTierLabel && season && _nextTierLabel->Owner().ActiveInHierarchy())
        _nextTierLabel->SetText(std::to_string(season->CurrentTierIndex()));
    if (!_seasonTimeIndicator)
        return;
    // A missing hunt or missing data counts as expired, which also makes the reads of `hunt` below
    // valid.
    const bool expired = !hunt || !hunt->Data || hunt->IsExpired;
    _seasonTimeIndicator->Owner().SetActive(!expired);
    // SetActive covers just the indicator's own object; a hidden parent still keeps it out of the
    // hierarchy, and then the timer is not started.
    if (!expired && _seasonTimeIndicator->Owner().ActiveInHierarchy())
        _seasonTimeIndicator->Init(hunt->TimeSlot.EndTime, true, {}, true, false);
}

// Limits the current value to the target but returns the target unchanged: 130 of 100 becomes 100
// of 100, and -5 of 100 becomes 0 of 100. The inner max keeps the upper bound from falling below
// 0, because std::clamp requires its bounds in order.
std::pair<int64_t, int64_t> SeasonHuntProgressWidget::GetProgressAndTarget(const IRewardProgress& progress,
                                                                           bool forceFill) {
    const auto [current, target] = BaseProgressWidget::GetProgressAndTarget(progress, forceFill);
    return {std::clamp<int64_t>(current, 0, std::max<int64_t>(target, 0)), target};
}

Transform& SeasonHuntProgressWidget::TierLabelAnchor() const {
    // Falls back to the widget's own transform, so the caller gets a valid reference even without
    // a tier label.
    return _nextTierLabel ? _nextTierLabel->GetTransform() : GetTransform();
}

// --- Banner ----------------------------------------------------------------------------------------------------------

CitiesManager& SeasonHuntTopBanner::CityController() const {
    return AppManagers::Cities();
}

// Also resets what ShowExpired did, by hiding the flag and showing the countdown again. The season
// is stored first because ShowCity and the colour loop read the member.
void SeasonHuntTopBanner::SetData(Shared<SeasonHunt> seasonHunt) {
    _seasonHunt = std::move(seasonHunt);
    ShowCity();
    if (_timerExpiredParent)
        _timerExpiredParent->SetActive(false);
    if (_timeIndicator)
        _timeIndicator->Owner().SetActive(true);
    if (_progressWidget)
        _progressWidget->ShowProgress();
    if (_seasonHunt && _seasonHunt->Data)
        for (const Ref<SeasonHuntColorReceiver>& receiver : _colorReceivers)
            if (receiver)
                receiver->ApplyColors(*_seasonHunt->Data);
}

void SeasonHuntTopBanner::ShowCity() {
    const Shared<MapCity> featured = CityController().FeaturedCity();
    // The city needs both a featured city and season data; the countdown below needs the data
    // alone, so it has its own guard.
    const bool shown = featured && _seasonHunt && _seasonHunt->Data;
    if (_cityTextParent)
        _cityTextParent->SetActive(shown);
    if (shown) {
        _cityId = featured->ID;
        _currentCityText->SetText([this] { return LocalizationHelper::GetCityName(_cityId); });
    }
    if (!_seasonHunt || !_seasonHunt->Data || !_timeIndicator)
        return;
    // Calling front() on an empty vector is undefined, so a season without colours leaves the
    // indicator's colour as it was.
    if (!_seasonHunt->Data->UIColors.empty())
        _timeIndicator->SetColor(_seasonHunt->Data->UIColors.front(), "#FFFFFF");
    UpdateTimer();
}

void SeasonHuntTopBanner::Refresh() {
    if (_progressWidget)
        _progressWidget->ShowProgress();
}

// The progress is redrawn as well, since an expired season can change the state chosen in
// UpdateProgressState.
void SeasonHuntTopBanner::ShowExpired() {
    if (_timeIndicator)
        _timeIndicator->Owner().SetActive(false);
    if (_timerExpiredParent)
        _timerExpiredParent->SetActive(true);
    Refresh();
}

void SeasonHuntTopBanner::UpdateTimer() {
    // Measured against the client clock on each call; an end that lies in the past gives the empty
    // span and not a negative one.
    if (_timeIndicator && _seasonHunt && _seasonHunt->Data)
        _timeIndicator->SetTimeSpan(std::max(TimeSpan(), _seasonHunt->TimeSlot.EndTime - Now()));
}

VORN_REFLECT(SeasonHuntColorReceiver, Component) {
    FIELDS(_colorReceivers);
}
VORN_REFLECT(SeasonHuntProgressWidget, BaseProgressWidget) {
    FIELDS(_nextTierLabel, _timeGateTimeIndicator, _seasonTimeIndicator, _tokenLoader, _showClaimReward, _showExpired,
           _switchTierIndicatorBackgroundForRepeated, _regularTierIndicatorBackground,
           _repeatingTierIndicatorBackground);
}
VORN_REFLECT(SeasonHuntTopBanner, Component) {
    FIELDS(_cityTextParent, _currentCityText, _timeIndicator, _timerExpiredParent, _progressWidget, _colorReceivers);
}

} // namespace VORN::Tarnox
