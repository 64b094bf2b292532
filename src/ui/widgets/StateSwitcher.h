#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/BaseState.h"

namespace VORN::Tarnox {

/// Named looks of a group of objects, for wired events to switch between.
class StateSwitcher : public Component {
public:
    class State {
    public:
        State() = default;
        /// With a new id.
        explicit State(std::string stateName);

        const std::string& StateName() const { return _stateName; }
        void SetStateName(std::string stateName) { _stateName = std::move(stateName); }
        const std::string& StateID() const { return _stateID; }

    private:
        VORN_REFLECTED;

        std::string _stateName;
        std::string _stateID; ///< Set once, when the state is made.
    };

    class StateTarget {
    public:
        StateTarget() = default;
        explicit StateTarget(Ref<SceneObject> target) : _target(std::move(target)) {}

        /// Captures the target under that state, adding the state if it has none yet.
        void Save(const std::string& stateID);
        /// A state that the target never captured leaves it as it is.
        void Apply(const std::string& stateID);
        void RemoveState(const std::string& stateID);

        const Ref<SceneObject>& Target() const { return _target; }
        const std::vector<BaseState>& States() const { return _states; }

    private:
        VORN_REFLECTED;

        Ref<SceneObject> _target;
        std::vector<BaseState> _states; ///< One for each state that it was captured in.
    };

    /// Both take the first that matches; without one nothing happens.
    void SwitchState(const std::string& stateName);
    void SwitchStateUsingID(const std::string& stateID);
    /// Null does nothing.
    void SwitchState(const State* state);

    const std::string& CurrentStateID() const { return _currentStateID; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<StateTarget>& Targets() const { return _targets; }

    // For authoring.
    /// Captures every target as it is now. The first state is also switched to.
    void AddState(std::string stateName);
    void SaveState(const State& state);
    /// Deleting the current state switches to the first that remains.
    void DeleteState(State state);
    void AddTarget(Ref<SceneObject> target) { _targets.emplace_back(std::move(target)); }
    void DeleteTarget(const StateTarget& target);
    /// Drops the targets that no longer exist.
    void ValidateTargets();

private:
    VORN_REFLECTED;

    std::vector<State> _states; ///< In the order they were made.
    std::vector<StateTarget> _targets;
    std::string _currentStateID;
};

} // namespace VORN::Tarnox
