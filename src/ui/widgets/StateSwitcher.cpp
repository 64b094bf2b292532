/*
 * Stores named looks for a set of target objects and puts one back on request. A State is only a
 * name and a generated id, while the captured data sits in each StateTarget under the same id.
 * Saving, switching and deleting therefore walk the targets with that id, and renaming a state
 * loses nothing.
 */
#include "ui/widgets/StateSwitcher.h"

#include "core/Guid.h"
#include "core/Reflect.h"

namespace VORN::Tarnox {

StateSwitcher::State::State(std::string stateName)
    : _stateName(std::move(stateName)), _stateID(Guid::NewGuid().ToString()) {}

void StateSwitcher::StateTarget::Save(const std::string& stateID) {
    // Saving again under a known id overwrites that capture in place, so a target does not gather
    // duplicates.
    const auto found = std::ranges::find(_states, stateID, &BaseState::StateID);
    (found == _states.end() ? _states.emplace_back(stateID, _target) : *found).Save();
}

void StateSwitcher::StateTarget::Apply(const std::string& stateID) {
    if (const auto found = std::ranges::find(_states, stateID, &BaseState::StateID); found != _states.end())
        found->Apply();
}

void StateSwitcher::StateTarget::RemoveState(const std::string& stateID) {
    std::erase_if(_states, [&](const BaseState& each) { return each.StateID() == stateID; });
}

void StateSwitcher::SwitchState(const std::string& stateName) {
    if (const auto found = std::ranges::find(_states, stateName, &State::StateName); found != _states.end())
        SwitchState(&*found);
}

void StateSwitcher::SwitchStateUsingID(const std::string& stateID) {
    if (const auto found = std::ranges::find(_states, stateID, &State::StateID); found != _states.end())
        SwitchState(&*found);
}

void StateSwitcher::SwitchState(const State* state) {
    if (!state)
        return;
    // There is no shortcut for the current state: switching to it again resets targets that were
    // changed since.
    for (StateTarget& target : _targets)
        target.Apply(state->StateID());
    _currentStateID = state->StateID();
}

void StateSwitcher::AddState(std::string stateName) {
    SaveState(_states.emplace_back(std::move(stateName)));
    // The targets already look like this first state, so the switch mainly records its id as the
    // current one.
    if (_states.size() == 1)
        SwitchState(&_states.front());
}

void StateSwitcher::SaveState(const State& state) {
    for (StateTarget& target : _targets)
        target.Save(state.StateID());
}

// Taken by value because callers may pass an element of States(); the erase below would shift or
// destroy it while its id is still needed.
void StateSwitcher::DeleteState(State state) {
    std::erase_if(_states, [&](const State& each) { return each.StateID() == state.StateID(); });
    for (StateTarget& target : _targets)
        target.RemoveState(state.StateID());
    // The search by name starts at the front, so it finds this very state even if a later one
    // shares the name.
    if (_currentStateID == state.StateID() && !_states.empty())
        SwitchState(_states.front().StateName());
}

void StateSwitcher::DeleteTarget(const StateTarget& target) {
    // Compares addresses, so the argument must be an element of Targets(); a copy matches nothing.
    std::erase_if(_targets, [&](const StateTarget& each) { return &each == &target; });
}

void StateSwitcher::ValidateTargets() {
    std::erase_if(_targets, [](const StateTarget& target) { return !target.Target(); });
}

VORN_REFLECT(StateSwitcher::State) {
    FIELDS(_stateName, _stateID);
}
VORN_REFLECT(StateSwitcher::StateTarget) {
    FIELDS(_target, _states);
}
VORN_REFLECT(StateSwitcher, Component) {
    FIELDS(_states, _targets, _currentStateID);
    // SwitchState is overloaded, and the cast selects the version that takes a name.
    type.template Method<static_cast<void (StateSwitcher::*)(const std::string&)>(&StateSwitcher::SwitchState)>(
        "SwitchState");
    METHOD(SwitchStateUsingID);
}

} // namespace VORN::Tarnox
