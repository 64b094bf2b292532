#pragma once

#include "runner/session/RunSessionVariable.h"

namespace VORN::Tarnox {

/// A run's total, and the same split by whether a board was under the runner.
class RunVariableGroup {
public:
    void Add(float value);
    void SetIsOnBoard(bool active);
    void Reset();

    RunSessionVariable Current;
    RunSessionVariable OnBoard;
    RunSessionVariable OnRunning;

private:
    bool _isOnBoard = false;
};

} // namespace VORN::Tarnox
