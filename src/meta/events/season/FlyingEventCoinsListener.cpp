/*
 * Counts the event coin flights under way and ties the mini bar's visibility to that count. A new
 * flight shows the bar and cancels a pending hide; the landing that brings the count to zero
 * starts the delayed one. For example, with two flights the first landing leaves 1 and changes
 * nothing, and the second leaves 0 and starts the wait.
 */
#include "meta/events/season/FlyingEventCoinsListener.h"

#include "core/Reflect.h"
#include "meta/events/EventCoinsMiniBar.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void FlyingEventCoinsListener::OnEnable() {
    // Flights from before a disable are forgotten; the floor at zero in HandleOperationCompleted
    // keeps their late landings from making the count negative.
    _numOperations = 0;
    if (_initMiniBar && _eventCoinsMiniBar) {
        _eventCoinsMiniBar->Init();
        _eventCoinsMiniBar->Hide();
    }
}

void FlyingEventCoinsListener::OnDisable() {
    CancelHide();
}

void FlyingEventCoinsListener::CancelHide() {
    // The id is zeroed as the routine is stopped, since a leftover id would keep the next hide
    // from starting.
    StopRoutine(std::exchange(_hideRoutine, 0));
}

void FlyingEventCoinsListener::HandleOperationAdded(FlyingSpriteOperation& operation) {
    if (!InterestedInFlyingSpriteIdentifier(operation.RewardItem))
        return;
    FlyingSpriteListener::HandleOperationAdded(operation);
    ++_numOperations;
    CancelHide();
    if (_eventCoinsMiniBar)
        _eventCoinsMiniBar->UpdateVisibility(true);
}

void FlyingEventCoinsListener::HandleOperationCompleted(Ref<FlyingSpriteOperation> operation) {
    FlyingSpriteListener::HandleOperationCompleted(operation);
    _numOperations = std::max(0, _numOperations - 1);
    // One wait at a time, and none on an inactive object.
    if (_numOperations == 0 && _hideRoutine == 0 && Owner().ActiveInHierarchy())
        _hideRoutine = StartRoutine(HideAfterDelay());
}

Routine FlyingEventCoinsListener::HideAfterDelay() {
    co_await WaitRealSeconds{_hideDelayTs};
    if (_eventCoinsMiniBar)
        _eventCoinsMiniBar->UpdateVisibility(false);
    // Marks the wait as over, so that a later landing can start another.
    _hideRoutine = 0;
}

VORN_REFLECT(FlyingEventCoinsListener, FlyingSpriteListener) {
    FIELDS(_hideDelayTs, _eventCoinsMiniBar, _initMiniBar);
}

} // namespace VORN::Tarnox
