#include "ui/widgets/StateSwitcher.h"

#include "core/Guid.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "ui/widgets/BaseState.h"

namespace VORN::Tarnox {

void StateSwitcher::StateTarget::Save(const std::string& stateID) {
    const auto found = std::ranges::find(States, stateID, &BaseState::StateID);
    (found == States.end() ? States.emplace_back(BaseState{.StateID = stateID}) : *found).Save(*Target);
}

void StateSwitcher::StateTarget::Apply(const std::string& stateID) const {
    if (const auto found = std::ranges::find(States, stateID, &BaseState::StateID); found != States.end())
        found->Apply(*Target);
}

void StateSwitcher::SwitchState(const std::string& stateName) {
    if (const auto found = std::ranges::find(_states, stateName, &State::StateName); found != _states.end())
        SwitchStateUsingID(found->StateID);
}

void StateSwitcher::SwitchStateUsingID(const std::string& stateID) {
    if (std::ranges::find(_states, stateID, &State::StateID) == _states.end())
        return;
    for (const StateTarget& target : _targets)
        target.Apply(stateID);
    _currentStateID = stateID;
}

void StateSwitcher::AddState(std::string stateName) {
    SaveState(_states.emplace_back(State{std::move(stateName), Guid::NewGuid().ToString()}));
    if (_states.size() == 1)
        SwitchStateUsingID(_states.front().StateID);
}

void StateSwitcher::SaveState(const State& state) {
    for (StateTarget& target : _targets)
        target.Save(state.StateID);
}

void StateSwitcher::DeleteState(State state) {
    const auto isDeleted = [&](const auto& each) { return each.StateID == state.StateID; };
    std::erase_if(_states, isDeleted);
    for (StateTarget& target : _targets)
        std::erase_if(target.States, isDeleted);
    if (_currentStateID == state.StateID && !_states.empty())
        SwitchStateUsingID(_states.front().StateID);
}

void StateSwitcher::DeleteTarget(const SceneObject* target) {
    std::erase_if(_targets, [&](const StateTarget& each) { return each.Target.Get() == target; });
}
VORN_REFLECT(StateSwitcher::State) {
    FIELDS(StateName, StateID);
}
VORN_REFLECT(StateSwitcher::StateTarget) {
    FIELDS(Target, States);
}
VORN_REFLECT(StateSwitcher, Component) {
    FIELDS(_states, _targets, _currentStateID);
    METHODS(SwitchState, SwitchStateUsingID);
}

} // namespace VORN::Tarnox
