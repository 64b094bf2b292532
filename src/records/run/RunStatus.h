#pragma once

#include "core/Event.h"
#include "records/powers/ActiveGameModifiers.h"

namespace VORN::Tarnox {

class CoreRunMultiplier;
class Milestone;

/// What the folders below the run may know of it: whether one is going or paused, its score multiplier and modifiers,
/// and when it starts, ends or reaches a goal. `CoreRunnerManager` is the one instance and keeps it current; others
/// read it as `AppManagers::Run()` and never change it. Lives for the process; main thread only.
class RunStatus : public Trackable {
public:
    bool IsInActiveRun = false; ///< From `StartRun` to `FinishRun`.
    bool IsRunPaused = false;   ///< From a pause, or death, until play goes on.
    /// Set by `CoreRunnerManager`'s constructor; never empty after it.
    Shared<CoreRunMultiplier> RunMultiplier;
    /// Never empty.
    Shared<ActiveGameModifiers> ActiveModifiers = New<ActiveGameModifiers>();

    Event<> OnRunStarted;
    Event<> OnRunEnded; ///< After the run was reported, which may be well into the next one.
    Event<Shared<Milestone>> OnMilestoneCompleted;
};

} // namespace VORN::Tarnox
