/*
 * Ties the challenge header to a shared countdown flag: each change updates the visuals and
 * switches the main group, from `Initialize` until the widget is disabled.
 */
#include "runner/powers/revive/ChallengeReviveHeaderWidget.h"

namespace VORN::Tarnox {

void ChallengeReviveHeaderWidget::Initialize(const Shared<ChallengeInstanceData>& challengeInstance) {
    if (!challengeInstance)
        return;
    ChallengeHeaderWidget::Initialize(challengeInstance);
    if (_countdownActive) {
        // Removed first so that a second `Initialize` does not subscribe twice.
        _countdownActive->OnChanged.RemoveAll(this);
        _countdownActive->OnChanged.Add(this, &ChallengeReviveHeaderWidget::HandleCountdownChanged);
        // Applies the present value at once, as the event reports only later changes.
        HandleCountdownChanged(_countdownActive->Value());
    }
}

void ChallengeReviveHeaderWidget::HandleCountdownChanged(bool active) {
    UpdateVisuals(active);
    if (_mainGroup)
        _mainGroup->SetActive(active);
}

void ChallengeReviveHeaderWidget::OnDisable() {
    if (_countdownActive)
        _countdownActive->OnChanged.RemoveAll(this);
}

VORN_REFLECT(ChallengeReviveHeaderWidget, ChallengeHeaderWidget) {
    FIELDS(_countdownActive, _mainGroup);
}

} // namespace VORN::Tarnox
