#pragma once

#include "core/EngineLog.h"
#include "runner/flow/machine/BaseStateMachineState.h"
#include "runner/flow/machine/StateMachineConnection.h"
#include <map>
#include <ranges>

namespace VORN::Tarnox {

/// A state machine that nobody calls: others raise channels, and once a frame it follows every connection whose
/// channel was raised, several in a row if need be. Of two raised connections of a state, the one added first wins.
template <class TType>
class StateMachine : public Component {
public:
    /// While a state is being entered, still the one that was left.
    TType CurrentStateType() const { return _currentStateType; }

    /// Where the first raised connection of the current state leads, else the no-change value.
    TType GetNextRequestedType() const {
        for (const auto& connection : _connections) {
            if (connection.FromType == _currentStateType && _eventContainer->HasTriggered(connection.Channel))
                return connection.ToType;
        }
        return _noChangeState;
    }

    static void Describe(TypeBuilder<StateMachine>& type) {
        type.template Base<Component>();
        FIELDS(_startState, _noChangeState, _eventContainer, _variablesContainer);
    }

protected:
    virtual void AddStates() = 0;

    template <class State>
    void AddState(TType state) {
        (_stateMap[state] = std::make_unique<State>())->InternalSetup(_eventContainer, _variablesContainer);
    }
    void AddConnection(Ref<EventChannel> channel, TType from, TType to) { _connections.push_back({channel, from, to}); }

    Ref<StateMachineEventContainer> _eventContainer;

private:
    void OnCreate() override { AddStates(); }

    void Start() override {
        _currentStateType = _startState;
        _currentState = &StateOf(_startState);
        _currentState->EnterState();
    }

    void Update() override {
        if (!_currentState)
            return;
        _currentState->StateUpdate();
        for (TType next; (next = GetNextRequestedType()) != _noChangeState;)
            SwitchTo(next);
    }

    // A state that fails half-way is still left or entered; otherwise the switch would be repeated every frame.
    void SwitchTo(TType next) {
        BaseStateMachineState& entered = StateOf(next);
        Guarded([&] { _currentState->ExitState(); });
        _currentState = &entered;
        Guarded([&] { _currentState->EnterState(); });

        const TType left = std::exchange(_currentStateType, next);
        _eventContainer->ResetFrom(
            _connections | std::views::filter([left](const auto& connection) { return connection.FromType == left; }));
    }

    BaseStateMachineState& StateOf(TType state) const {
        const auto found = _stateMap.find(state);
        if (found == _stateMap.end())
            throw InvalidOperationException("Invalid state requested: " + EnumName(state));
        return *found->second;
    }

    TType _startState{};
    TType _noChangeState{}; ///< The value that means "stay"; it has no state.
    Ref<StateMachineVariablesContainer> _variablesContainer;
    BaseStateMachineState* _currentState = nullptr;
    TType _currentStateType{};
    std::map<TType, std::unique_ptr<BaseStateMachineState>> _stateMap;
    std::vector<StateMachineConnection<TType>> _connections;
};

} // namespace VORN::Tarnox
