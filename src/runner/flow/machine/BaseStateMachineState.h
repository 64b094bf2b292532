#pragma once

#include "foundation/common/SystemProvider.h"
#include "runner/flow/machine/StateMachineEventContainer.h"
#include "runner/flow/machine/StateMachineVariablesContainer.h"

#include <ranges>

namespace VORN::Tarnox {

/// One state of a `StateMachine`, which makes and owns it.
class BaseStateMachineState : public Trackable {
public:
    virtual ~BaseStateMachineState() = default;

    void InternalSetup(Ref<StateMachineEventContainer> events, Ref<StateMachineVariablesContainer> variables) {
        _events = events;
        _variables = variables;
        SetupVariables();
    }
    void EnterState() {
        OnInitSystems();
        OnEnterState();
    }
    void StateUpdate() { OnStateUpdate(); }
    virtual void ExitState() {}

protected:
    /// Once, when the machine is created.
    virtual void SetupVariables() {}
    /// On every entry, before `OnEnterState`.
    virtual void OnInitSystems() {}
    virtual void OnEnterState() {}
    virtual void OnStateUpdate() {}

    template <class T>
    static Ref<T> GetSystem() {
        return SystemProvider::Instance()->GetSystem<T>();
    }

    Ref<StateMachineEventContainer> _events;
    Ref<StateMachineVariablesContainer> _variables;
};

} // namespace VORN::Tarnox
