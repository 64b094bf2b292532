/*
 * Follows the milestones of one group, one at a time, and moves the ticker in and out as they are
 * reached. UpdateNextMilestone drops the current provider through CleanUp, asks the core runner
 * for the next one and subscribes to its reached event; either handler leads back to
 * UpdateNextMilestone, so the cycle goes on until no provider comes back. _currentProvider is the
 * one the slot is subscribed to, and _tween holds the slide in progress.
 */
#include "runner/flow/hud/MilestoneWidgetController.h"

#include "core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "records/AppManagers.h"
#include "records/challenges/Milestone.h"
#include "records/run/RunStatus.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunVariableMilestoneProvider.h"

namespace VORN::Tarnox {

// The slot.

void MilestoneWidgetController::Start() {
    // Later slides return to this resting place, so it is read before UpdateNextMilestone can move
    // the ticker.
    _startPos = _milestoneWidget->GetRectTransform().AnchoredPosition();
    AppManagers::Run().OnRunStarted.Add(this, &MilestoneWidgetController::UpdateNextMilestone);
    UpdateNextMilestone();
}

void MilestoneWidgetController::UpdateNextMilestone() {
    CleanUp();
    const Shared<RunVariableMilestoneProvider> next =
        AppManagers::CoreRunner().GetNextMilestone(_groupId).As<RunVariableMilestoneProvider>();
    if (next && next->Data()->MilestoneType != MilestoneType::CoinsMilestone) {
        _currentProvider = next;
        next->OnMilestoneReached.Add(this, &MilestoneWidgetController::HandleMilestoneCompleted);
        _milestoneWidget->Owner().SetActive(true);
        _milestoneWidget->Populate(next);
        SetAlpha(1);
        RectTransform& rect = _milestoneWidget->GetRectTransform();
        // After a completed milestone this is _showStartX, so with the defaults the ticker slides
        // from x 420 to its resting x; on the first call from Start it already equals _startPos.x
        // and nothing moves.
        const float fromX = rect.AnchoredPosition().x;
        _tween = Tween::Value(*this, fromX, _startPos.x, _showDuration, [&rect](float x) {
                     rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
                 }).SetUnscaled();
        Hidden = false;
        return;
    }
    // A coin goal leaves the slot hidden, as CleanUp set it, but still needs a handler so that
    // reaching it brings up the milestone after it.
    if (next) {
        _currentProvider = next;
        next->OnMilestoneReached.Add(this, &MilestoneWidgetController::HandleMilestoneCompletedImmediate);
    }
    OnVisibleStateChanged.Raise();
}

void MilestoneWidgetController::CleanUp() {
    Hidden = true;
    _tween.Kill();
    // Must come before the pointer is dropped, or a former milestone could still call this slot's
    // handlers.
    if (_currentProvider)
        _currentProvider->OnMilestoneReached.RemoveAll(this);
    _currentProvider = nullptr;
    if (_milestoneWidget) {
        _milestoneWidget->CleanUp();
        _milestoneWidget->Owner().SetActive(false);
    }
}

void MilestoneWidgetController::HandleMilestoneCompleted(const Shared<Milestone>& /*milestone*/) {
    RectTransform& rect = _milestoneWidget->GetRectTransform();
    const Vec2 from = rect.AnchoredPosition();
    _tween.Kill();
    _tween = Tween::Sequence(*this)
                 .Append(Tween::Value(*this, from.y, _hideEndY, _hideDuration,
                                      [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }))
                 .Join(Tween::Value(*this, 1.0f, 0.0f, _hideDuration, [this](float alpha) { SetAlpha(alpha); }))
                 .AppendCallback([this, &rect] {
                     // The height is restored here because UpdateNextMilestone animates x alone.
                     rect.SetAnchoredPosition({_showStartX, _startPos.y});
                     UpdateNextMilestone();
                 })
                 .SetUnscaled();
}

void MilestoneWidgetController::HandleMilestoneCompletedImmediate(const Shared<Milestone>& /*milestone*/) {
    OnVisibleStateChanged.Raise();
    UpdateNextMilestone();
}

// The returned tween is not kept in _tween, so CleanUp does not kill it.
Tween MilestoneWidgetController::Show() {
    Transform& transform = _milestoneWidget->GetRectTransform();
    SetAlpha(0);
    transform.SetLocalScale(Vec3(_bannerShowStartScale));
    return Tween::Sequence(*this)
        .Append(Tween::Value(*this, 0.0f, 1.0f, _bannerShowDuration, [this](float alpha) { SetAlpha(alpha); })
                    .SetEase(_bannerShowAlphaCurve))
        .Join(Tween::Scale(transform, Vec3(1), _bannerShowDuration).SetEase(_bannerShowScaleCurve))
        .SetUnscaled();
}

// Leaves Hidden, the alpha and the active state as they are; Show brings the scale back to 1.
void MilestoneWidgetController::Hide() {
    _milestoneWidget->GetRectTransform().SetLocalScale(Vec3(0));
}

void MilestoneWidgetController::SetAlpha(float alpha) {
    if (_canvasGroup)
        _canvasGroup->Alpha = alpha;
}

VORN_REFLECT(MilestoneWidgetController, Component) {
    FIELDS(_groupId, _milestoneWidget, _canvasGroup, _hideDuration, _hideEndY, _showDuration, _showStartX,
           _bannerShowDuration, _bannerShowStartScale, _bannerShowAlphaCurve, _bannerShowScaleCurve);
}

} // namespace VORN::Tarnox
