#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/BaseState.h"

namespace VORN::Tarnox {

/// Named looks of a group of objects, for wired events to switch between.
class StateSwitcher : public Component {
public:
    struct State {
        std::string StateName;
        std::string StateID;
    };
    struct StateTarget {
        void Save(const std::string& stateID);
        void Apply(const std::string& stateID) const;

        Ref<SceneObject> Target;
        std::vector<BaseState> States;
    };

    /// Both take the first that matches; without one nothing happens.
    void SwitchState(const std::string& stateName);
    void SwitchStateUsingID(const std::string& stateID);

    const std::string& CurrentStateID() const { return _currentStateID; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<StateTarget>& Targets() const { return _targets; }

    // For authoring.
    /// Captures every target as it is now.
    void AddState(std::string stateName);
    void SaveState(const State& state);
    void DeleteState(State state);
    void AddTarget(Ref<SceneObject> target) { _targets.push_back({target, {}}); }
    void DeleteTarget(const SceneObject* target);
    /// Drops the targets that no longer exist.
    void ValidateTargets() { DeleteTarget(nullptr); }

private:
    VORN_REFLECTED;

    std::vector<State> _states;
    std::vector<StateTarget> _targets;
    std::string _currentStateID;
};

} // namespace VORN::Tarnox
