/*
 * Follows a listener's availability and turns elapsed time into show and hide events.
 */
#include "runner/flow/hints/RunHintInstance.h"

namespace VORN::Tarnox {

void RunHintInstance::Initialize() {
    HintListener->OnHintStateChanged.Add(this, [this](bool available) {
        // Stored before the event, as its handlers search by this flag.
        IsAvailable = available;
        OnHintAvailabilityChanged.Raise(this, available);
    });
    IsAvailable = HintListener->GetCurrentState();
}

void RunHintInstance::Update(float deltaTime) {
    if (!IsAvailable)
        return;
    _timer += deltaTime;
    if (ShouldHide()) {
        // Set before the event, whose handler may make this same hint ready again.
        SetAsHidden();
        OnHideHint.Raise(this);
    } else if (ShouldShow()) {
        SetShowing();
        OnShowHint.Raise(this);
    }
}

void RunHintInstance::Enter(State state) {
    _currentState = state;
    _timer = 0;
}

} // namespace VORN::Tarnox
