/*
 * Times a single hint through waiting, showing and hidden, and reports each change by an event.
 * The owner starts the wait with SetReadyToShow and calls Update each frame; the clock stands
 * still while the hint is unavailable.
 */
#pragma once

#include "runner/flow/hints/HintVisuals.h"
#include "runner/flow/hints/RunHintVisualController.h"

namespace VORN::Tarnox {

/// The HUD's clock of one hint: it waits, shows and hides.
class RunHintInstance : public Trackable {
public:
    RunHintInstance(Shared<RunHintListener> listener, HintVisuals visuals)
        : HintListener(std::move(listener)), Visuals(std::move(visuals)) {}

    void Initialize();
    void Cleanup() { HintListener->OnHintStateChanged.RemoveAll(this); }
    void Update(float deltaTime);
    void SetAsHidden() { Enter(State::Hidden); }
    void SetReadyToShow() { Enter(State::ReadyToShow); }
    void SetShowing() { Enter(State::Showing); }

    const Shared<RunHintListener> HintListener;
    const HintVisuals Visuals;
    bool IsAvailable = false;
    Event<RunHintInstance*> OnShowHint;
    Event<RunHintInstance*> OnHideHint;
    Event<RunHintInstance*, bool> OnHintAvailabilityChanged;

private:
    // None and Hidden pass neither time check, so the hint rests there until SetReadyToShow.
    enum class State { None, ReadyToShow, Showing, Hidden };

    void Enter(State state);
    // With a DisplayDelay of 2 and a Duration of 5, the hint shows after 2 seconds and hides 5
    // seconds later.
    bool ShouldHide() const { return _currentState == State::Showing && _timer >= Visuals.Duration; }
    bool ShouldShow() const { return _currentState == State::ReadyToShow && _timer >= Visuals.DisplayDelay; }

    State _currentState = State::None;
    float _timer = 0; ///< Seconds in the current state.
};

} // namespace VORN::Tarnox
