/*
 * Counts down on unscaled time while the run is paused. Entry loads the starting number from the
 * subclass, updates lower it and publish each drop, and at zero the subclass's event is raised,
 * which moves the machine on. Any change of focus starts the count over.
 */
#include "runner/flow/machine/RunStateCountdown.h"

#include "content/device/AppLifeCycle.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/TimeScaleController.h"

namespace VORN::Tarnox {

void RunStateCountdown::OnEnterState() {
    _events->GameCountdownStarted->Raise();
    _paused = false;
    _variables->CountdownActive->SetValue(true);
    _lastCountdown = GetCountdownTime();
    _countdown = static_cast<float>(_lastCountdown);
    // Raised directly, so listeners hear the starting number although no new value is set here.
    _variables->PauseCountdown->OnChanged.Raise(_lastCountdown);
    AppManagers::CoreRunner().Pause();
    TimeScaleController::Pause();
    AppCore::Instance().LifeCycle->OnApplicationFocusEvent.Add(this, &RunStateCountdown::OnFocusChanged);
}

void RunStateCountdown::OnStateUpdate() {
    if (_paused || std::exchange(_skipFrame, false))
        return;
    _countdown -= Time::UnscaledDeltaTime() * CountdownSpeed;
    if (_countdown <= 0) {
        _variables->RunPaused->SetValue(false);
        GetCountdownStartedEvent()->Raise();
        _variables->CountdownActive->SetValue(false);
        TimeScaleController::Resume();
    } else if (const int shown = CeilToInt(_countdown); shown < _lastCountdown) {
        // With 3 showing, a count of 2.1 rounds up to 3 and changes nothing, while 1.9 rounds up
        // to 2, which is published once.
        _variables->PauseCountdown->SetValue(_lastCountdown = shown);
    }
}

void RunStateCountdown::OnFocusChanged(bool hasFocus) {
    _paused = !hasFocus;
    _skipFrame = hasFocus;
    _lastCountdown = GetCountdownTime();
    _countdown = static_cast<float>(_lastCountdown);
    _variables->PauseCountdown->SetValue(_lastCountdown);
}

void RunStateCountdown::ExitState() {
    _variables->CountdownActive->SetValue(false);
    _variables->PauseCountdown->SetValue(_lastCountdown = 0);
    _variables->RunPaused->SetValue(false);
    AppCore::Instance().LifeCycle->OnApplicationFocusEvent.RemoveAll(this);
}

} // namespace VORN::Tarnox
