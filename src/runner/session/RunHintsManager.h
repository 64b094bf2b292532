#pragma once

#include "core/Event.h"
#include "records/run/RunHint.h"

#include <span>
#include <vector>

namespace VORN::Tarnox {

class Milestone;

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

/// Offers its hint while the runner is on foot, until the hint's challenge has nothing more to give.
class HoverboardHintListener final : public RunHintListener {
public:
    void StartListening() override;
    void StopListening() override;
    bool GetCurrentState() const override;

private:
    void HandleHoverboardActivated();
    void HandleMilestoneCompleted(const Shared<Milestone>& milestone);

    bool _isHintDisabled = false;
};

/// The listeners of the current run's hints. Owned by `CoreRunnerManager`.
class RunHintsManager {
public:
    /// Replaces the last run's listeners. A hint whose condition nothing watches is dropped.
    void Initialize(std::span<const RunHint> hints);
    void CleanupHints();

    std::vector<Shared<RunHintListener>> HintListeners; ///< In the order of the hints.

private:
    static Shared<RunHintListener> GetListener(const RunHint& hint);
};

} // namespace VORN::Tarnox
