/*
 * Draws the way between two rewards as a bar, a label and a set of state objects. `ShowProgress`
 * jumps to the present. The animated way starts with `PrepareProgressAnimation`, which shows the
 * snapshot and listens for the bar's arrival; `AnimateProgress` then sends the bar off, and
 * `Update` writes the label from the value the bar displays. `OnBarArrived` ends with
 * `ShowProgress`, which puts the real numbers and state in place after a forced fill. Derived
 * classes supply the progress and choose the state.
 */
#include "ui/widgets/BaseProgressWidget.h"

#include "engine/animation/Animation.h"
#include "engine/ui/text/TextLabel.h"
#include "records/economy/IRewardProgress.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ProgressVisualStateElements.h"

#include <fmt/format.h>

namespace VORN::Tarnox {

void BaseProgressWidget::ShowProgress() {
    const ProgressData progress = GetCurrentProgress();
    if (!HasAnyProgress(progress))
        return ForceVisualState(ProgressVisualState::NoData);
    _lastDisplayed = progress;
    LoadAddressableItems();
    SetState(progress);
    UpdateVisibleElements(progress);
}

void BaseProgressWidget::PrepareProgressAnimation() {
    const ProgressData snapshot = GetLastProgressSnapshot();
    if (!snapshot)
        return ForceVisualState(ProgressVisualState::NoData);
    LoadAddressableItems();
    SetState(snapshot);
    UpdateVisibleElements(snapshot);
    if (_progressState == ProgressVisualState::ClaimableReward && _animation)
        _animation->Stop();
    // Subscribed after the snapshot is drawn, so that an event raised by that immediate change
    // would not count as the arrival.
    _progressBar->OnDoneAnimating.Add(this, &BaseProgressWidget::OnBarArrived);
}

void BaseProgressWidget::AnimateProgress(float forcedDuration) {
    const ProgressData snapshot = GetLastProgressSnapshot();
    if (!snapshot)
        return;
    _lastDisplayed = GetCurrentProgress();
    // Once the snapshot's target is reached, the bar stays on the snapshot's scale and fills up.
    // With a snapshot between 100 and 200 and a present value of 230, it runs to 100 of 100, and
    // `OnBarArrived` then switches to the new span. At 150 it would simply run to 50 of 100.
    const bool forceFill = _lastDisplayed->AbsoluteProgress() >= snapshot->NextRewardTarget();
    Display(forceFill ? *snapshot : *_lastDisplayed, forcedDuration, false, forceFill);
}

void BaseProgressWidget::OnBarArrived() {
    // Removed first, because `ShowProgress` sets the bar again and must not lead back here.
    _progressBar->OnDoneAnimating.RemoveAll(this);
    // `ShowProgress` can return without reaching `Display`, which would leave `Update` following
    // the bar.
    _followedTarget.reset();
    ShowProgress();
}

void BaseProgressWidget::ForceVisualState(ProgressVisualState state) {
    _progressState = state;
    RefreshStateObjects();
}

void BaseProgressWidget::Click() {
    if (_progressState != ProgressVisualState::NoData)
        _onClicked.Raise();
}

void BaseProgressWidget::PlayClaimButtonPopAnimation() {
    _animation->Play(_claimButtonPopClip->Name());
}

void BaseProgressWidget::StopClaimButtonAnimation() {
    _animation->Stop();
}

void BaseProgressWidget::SetState(const ProgressData& progress) {
    const ProgressVisualState before = _progressState;
    UpdateProgressState(progress);
    // A refresh switches every state object off before one goes on, so it is done only when the
    // state has changed.
    if (_progressState != before)
        RefreshStateObjects();
    CurrentProgress = progress;
}

void BaseProgressWidget::UpdateVisibleElements(const ProgressData& progress) {
    if (_progressBar->Owner().ActiveInHierarchy())
        Display(*progress, -1, true, false);
}

std::pair<int64_t, int64_t> BaseProgressWidget::GetProgressAndTarget(const IRewardProgress& progress, bool forceFill) {
    // With rewards at 100 and 200, an absolute 150 becomes 50 of 100, and a forced fill 100 of
    // 100.
    const int64_t previous = progress.PreviousRewardTarget(), next = progress.NextRewardTarget();
    return {(forceFill ? next : progress.AbsoluteProgress()) - previous, next - previous};
}

void BaseProgressWidget::OnEnable() {
    RefreshStateObjects();
    // `UpdateVisibleElements` skips a bar that is not active, so progress set in the meantime is
    // drawn now.
    if (_lastDisplayed)
        UpdateVisibleElements(_lastDisplayed);
}

void BaseProgressWidget::Display(const IRewardProgress& progress, float forcedDuration, bool immediate,
                                 bool forceFill) {
    const auto [done, target] = GetProgressAndTarget(progress, forceFill);
    _progressBar->ForceAnimationTime(forcedDuration);
    // An empty span counts as full, which also avoids a division by zero.
    _progressBar->Set(target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 1, immediate);
    _progressBar->UpdateVisuals(immediate);
    // When animated, the label is left to `Update`; when immediate, following stops and the label
    // is written here.
    _followedTarget = immediate ? std::nullopt : std::optional(target);
    if (immediate)
        WriteLabel(done, target);
}

void BaseProgressWidget::Update() {
    if (_followedTarget)
        WriteLabel(RoundToInt(_progressBar->DisplayedValue() * static_cast<double>(*_followedTarget)),
                   *_followedTarget);
}

void BaseProgressWidget::WriteLabel(int64_t progress, int64_t target) {
    // A 64-bit number takes at most 20 characters with its sign, so two and the separator need 41
    // and fit without a bounds check.
    std::array<char, 48> text{};
    _progressLabel->SetText({text.data(), fmt::format_to(text.data(), "{}{}{}", progress, ProgressSeparator, target)});
}

void BaseProgressWidget::RefreshStateObjects() const {
    // Switching all off before one goes on keeps an object active that is listed under two states.
    // If several entries have the current state, the last one wins; if none has, all stay off.
    const ProgressVisualStateElements* shown = nullptr;
    for (const ProgressVisualStateElements& visuals : _progressVisuals) {
        visuals.SetActive(false);
        if (visuals.State == _progressState)
            shown = &visuals;
    }
    if (shown)
        shown->SetActive(true);
}
VORN_REFLECT(BaseProgressWidget, Component) {
    FIELDS(_progressLabel, _progressBar, _onClicked, _progressVisuals, _animation, _claimButtonPopClip);
    METHODS(Click, PlayClaimButtonPopAnimation, StopClaimButtonAnimation, ForceVisualState);
}

} // namespace VORN::Tarnox
