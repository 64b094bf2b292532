#pragma once

#include "core/Event.h"
#include "records/run/RunHint.h"

namespace VORN::Tarnox {

/// Watches the run for the condition of one hint.
class RunHintListener : public Trackable {
public:
    virtual ~RunHintListener() = default;

    void Initialize(RunHint hint);
    virtual void StartListening() = 0;
    virtual void StopListening() = 0;
    /// Whether the hint is available now.
    virtual bool GetCurrentState() const = 0;
    const RunHint& Hint() const { return _hint; }

    Event<bool> OnHintStateChanged; ///< With whether it is available.

protected:
    void OnConditionChanged(bool active);

private:
    enum class State { None, ReadyToShow, Hidden };

    void HideHint();

    State _currentState = State::None;
    RunHint _hint;
};

} // namespace VORN::Tarnox
