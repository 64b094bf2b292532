#pragma once

#include "runner/flow/machine/CombinedStateMachine.h"

namespace VORN::Tarnox {

/// Brings the state machine to life at start-up, for the rest of the process.
class RunStateSystem : public AssetSystem {
public:
    void Initialize() override;

    /// `Default` until the machine has started.
    CombinedStateMachineState CurrentState() const;

private:
    VORN_REFLECTED;

    Ref<CombinedStateMachine> _template;
    Ref<CombinedStateMachine> _machine;
};

} // namespace VORN::Tarnox
