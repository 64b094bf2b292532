/*
 * Runs the event coin bar: its countdown, its warning colour and its slide in and out. OnCreate
 * records the resting place, height and colour that later calls work from, so it has to run before
 * them. Init sets up the countdown and the counter but doesn't make the bar visible; that is left
 * to Show and the calls built on it. Slides go through MoveTo, which keeps a single tween.
 */
#include "meta/events/EventCoinsMiniBar.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/events/AchievementCompleteDropdown.h"
#include "meta/events/EventChannelAchievement.h"
#include "meta/events/MissionCompleteDropdown.h"
#include "meta/events/MissionSetCompleteDropdown.h"
#include "meta/events/SeasonHuntRewardDropdown.h"
#include "meta/events/WordHuntProgressDropdown.h"
#include "meta/events/achievements/Achievement.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/hunts/screens/WordHuntStateWidget.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/events/AchievementData.h"
#include "records/events/MissionsModel.h"
#include "records/time/AppTime.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {
namespace {

/// The running season, when the game data has one.
const SeasonHunt* CurrentSeason() {
    // The result may be an expired season, so the caller checks for that. It is a borrowed
    // pointer, good only while the manager still holds that hunt.
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    return hunt && hunt->Data ? hunt.get() : nullptr;
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group)
        group->Alpha = alpha;
}
} // namespace

void EventCoinsMiniBar::OnCreate() {
    // Slides are measured from these two values, not from where the bar is now, so repeated calls
    // don't drift. With an anchor of 0 and a height of 200, down is -200 and up is 200.
    _originalAnchorY = Root().AnchoredPosition().y;
    _offsetY = Root().SizeDelta().y;
    // Taken once: a countdown that has turned to the warning colour must not make it the normal one.
    if (_timerBackground)
        _originalColor = _timerBackground->GetColor();
}

RectTransform& EventCoinsMiniBar::Root() const {
    return _root ? *_root : static_cast<RectTransform&>(GetTransform());
}

void EventCoinsMiniBar::Init() {
    // No season yet counts as one that is over.
    const SeasonHunt* hunt = CurrentSeason();
    if (!hunt || hunt->Expired()) {
        SetAlpha(_canvasGroups, 0);
        return;
    }
    Init(hunt->TimeSlot.EndTime);
}

void EventCoinsMiniBar::Init(DateTime endTime) {
    // Set before the counter is checked, so the countdown works on a bar without one.
    UpdateTimeIndicator(endTime);
    if (!_currencyCounter)
        return;
    _currencyCounter->SetDefaultState(_defaultCurrencyCounterState);
    _currencyCounter->SetState(_defaultCurrencyCounterState);
    _currencyCounter->SetDirectly();
}

void EventCoinsMiniBar::UpdateTimeIndicator(DateTime endTime) {
    // Back to normal first, so a bar given a later end time loses an earlier warning.
    if (_timerBackground)
        _timerBackground->SetColor(_originalColor);
    if (_timeIndicator)
        _timeIndicator->Init(endTime, false, {}, true, false);
    // The fraction is cut off, so 172800.9 seconds left already meet a threshold of 172800. A past
    // end gives a negative number and warns too.
    const auto secondsLeft = static_cast<int64_t>((endTime - AppCore::Time().ClientTime()).TotalSeconds());
    if (_showExpirationWarning && _timerBackground && secondsLeft <= _warningThreshold)
        _timerBackground->SetColor(_expirationWarningColor);
}

void EventCoinsMiniBar::Show() {
    SetAlpha(_canvasGroups, 1);
}

void EventCoinsMiniBar::Hide() {
    SetAlpha(_canvasGroups, 0);
}

void EventCoinsMiniBar::MoveTo(float anchorY, float duration, std::function<void()> then) {
    // The running slide is stopped first so that two don't move the bar at once. A leftover DropUp
    // would also hide a bar that has since been shown again.
    _drop.Kill();
    RectTransform& root = Root();
    const auto place = [&root](float y) { root.SetAnchoredPosition({root.AnchoredPosition().x, y}); };
    // Without a duration the bar is placed and the callback runs before this returns.
    if (duration <= 0) {
        place(anchorY);
        if (then)
            then();
        return;
    }
    _drop = Tween::Value(*this, root.AnchoredPosition().y, anchorY, duration, place).SetUnscaled();
    if (then)
        _drop.OnComplete(std::move(then));
}

void EventCoinsMiniBar::DropDown(float duration) {
    MoveTo(_originalAnchorY - _offsetY, duration, {});
}

void EventCoinsMiniBar::DropUp() {
    // Hiding waits for the end of the move, or the bar would vanish before sliding away.
    MoveTo(_originalAnchorY + _offsetY, _dropAnimationTs, [this] { Hide(); });
}

void EventCoinsMiniBar::UpdateVisibility(bool visible) {
    if (!visible)
        return DropUp();
    // Made opaque before the move so that the slide can be seen.
    Show();
    DropDown(_dropAnimationTs);
}

void EventCoinsMiniBar::ShowImmediate() {
    Show();
    DropDown(0);
}
VORN_REFLECT(EventCoinsMiniBar, EventCoinsBar) {
    // The values recorded in OnCreate and the tween are left out, as they belong to the running
    // bar and not to its setup.
    FIELDS(_root, _dropAnimationTs, _timeIndicator, _timerBackground, _expirationWarningColor, _showExpirationWarning,
           _warningThreshold, _currencyCounter, _defaultCurrencyCounterState, _canvasGroups);
}

} // namespace VORN::Tarnox
