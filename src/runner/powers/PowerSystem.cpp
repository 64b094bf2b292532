/*
 * Keeps one list of powers and drives each through its life: AddPower appends it, starts it or
 * leaves it to wait for TriggerDoubleTap, and UpdatePowers advances it. Bulk changes go through
 * ForEach, which ends by destroying whatever has reached Expired, so expiring a power is how it
 * leaves the list. Headstart and end-of-run events use that same path. Initialize must come before
 * those events can be heard, and Cleanup undoes it.
 */
#include "runner/powers/PowerSystem.h"

namespace VORN::Tarnox {

namespace {

using enum Power::StatusType;

bool IsDoubleTap(const Ref<Power>& power) {
    return power->Config->ActivationType == Power::ActivationType::DoubleTap;
}

bool IsWaitingForDoubleTap(const Ref<Power>& power) {
    return IsDoubleTap(power) && power->Status == Inactive;
}

bool IsPermanent(const Power& power) {
    return power.Config->DurationType == Power::DurationType::Permanent;
}

// An empty group matches no power, so powers without a group don't end one another.
bool IsInGroup(const Power& power, std::string_view mutexGroup) {
    return !mutexGroup.empty() && power.Config->MutexGroupName == mutexGroup;
}

} // namespace

void PowerSystem::Initialize() {
    _onGameEndedRun->AddListener(this, &PowerSystem::HandleOnGameEndedRun);
    _onHeadstartStart->AddListener(this, &PowerSystem::HandleOnHeadstartStarted);
    _onHeadstartEnd->AddListener(this, &PowerSystem::HandleOnHeadstartEnded);
}

void PowerSystem::Cleanup() {
    // Has to name each channel joined in Initialize, or that channel would keep a listener to this
    // system.
    for (const auto& channel : {_onGameEndedRun, _onHeadstartStart, _onHeadstartEnd})
        channel->RemoveListeners(this);
}

void PowerSystem::HandleOnHeadstartStarted() {
    ForEach([](Power& power) { power.PauseByHeadstartIfNeeded(); });
}

void PowerSystem::HandleOnHeadstartEnded() {
    ForEach([](Power& power) { power.RestartedOnHeadstartEnd(); });
}

void PowerSystem::ForEach(FunctionRef<void(Power&)> visit) {
    // Counts down by index because `visit` may grow the vector, which would invalidate iterators.
    // The size is tested again because a nested ForEach may shrink it: with 3 powers, if visiting
    // index 2 leaves one, index 1 is skipped and index 0 is still visited.
    for (size_t index = _activePowers.size(); index-- > 0;) {
        if (index < _activePowers.size() && _activePowers[index]->Status != Expired)
            visit(*_activePowers[index]);
    }
    ClearExpired();
}

void PowerSystem::ClearExpired() {
    std::erase_if(_activePowers, [](const Ref<Power>& power) {
        if (power->Status != Expired)
            return false;
        // The owner object is destroyed before the entry is erased, while the reference can still
        // reach it.
        Destroy(&power->Owner());
        return true;
    });
}

void PowerSystem::UpdatePowers() {
    ForEach([](Power& power) { power.UpdatePower(); });
}

Ref<Power> PowerSystem::AddPower(Ref<PowerConfig> powerConfig, const Delegate<Ref<Power>>& afterInitialize) {
    // Runs before the new power is listed, so the newcomer isn't expired with its own group.
    ExpireMutexGroup(powerConfig->MutexGroupName);
    const Ref<Power> power = Instantiate(_powerTemplate);
    power->Owner().SetName(powerConfig->Name());
    power->Initialize(powerConfig, _propertyValues);
    _activePowers.push_back(power);
    // The caller gets the power here, before activation and before any listener hears of it.
    if (afterInitialize)
        afterInitialize(power);
    if (IsDoubleTap(power))
        return power;

    for (const Ref<Power>& running : _activePowers) {
        if (running->Status == Active)
            running->PauseIfNeeded(*power);
    }
    power->Activate();
    OnPowerActivated.Raise(power);
    // The other direction: the newcomer, now activated, may have to yield to a power that is
    // running.
    for (const Ref<Power>& running : _activePowers) {
        if (running->Status == Active && power->CanBePaused())
            power->PauseIfNeeded(*running);
    }
    return power;
}

void PowerSystem::TriggerDoubleTap() {
    // A copy, since activation or a listener may change `_activePowers` during the loop.
    std::vector<Ref<Power>> waiting;
    std::ranges::copy_if(_activePowers, std::back_inserter(waiting), IsWaitingForDoubleTap);
    for (const Ref<Power>& power : waiting) {
        for (const Ref<Power>& other : _activePowers)
            other->PauseIfNeeded(*power);
        power->Activate();
        OnPowerActivated.Raise(power);
        if (_onPowerActivated)
            _onPowerActivated->Raise();
    }
}

void PowerSystem::SetPowerOffCooldown(const PowerConfig* config) {
    // Matches the config object itself, not its id; an unlisted config changes nothing.
    const auto power =
        std::ranges::find(_activePowers, config, [](const Ref<Power>& listed) { return listed->Config.Get(); });
    if (power != _activePowers.end())
        (*power)->SetOffCooldown();
}

void PowerSystem::ExpireMutexGroup(std::string_view mutexGroup) {
    ForEach([&](Power& power) {
        if (IsInGroup(power, mutexGroup))
            power.Expire();
    });
}

void PowerSystem::DeactivateMutexGroup(std::string_view mutexGroup) {
    ForEach([&](Power& power) {
        if (IsInGroup(power, mutexGroup))
            power.Deactivate();
    });
}

void PowerSystem::RemoveAllNonPermanentPowers() {
    ForEach([](Power& power) {
        if (!IsPermanent(power))
            power.Expire();
    });
}

void PowerSystem::RemoveAllPowers() {
    ForEach([](Power& power) { power.Expire(); });
}

void PowerSystem::DeactivateAndRemoveAllPowers() {
    // Permanent powers are reset and stay listed; the rest are destroyed when ForEach clears up.
    ForEach([](Power& power) { IsPermanent(power) ? power.Reset() : power.Expire(); });
}

Ref<Power> PowerSystem::GetPower(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_activePowers, [&](const Ref<Power>& power) { return power->Config->PowerId == id; });
    return found == _activePowers.end() ? nullptr : *found;
}

bool PowerSystem::IsActive(bool PowerConfig::* kind) const {
    return std::ranges::any_of(
        _activePowers, [&](const Ref<Power>& power) { return power->Status == Active && *power->Config.*kind; });
}

bool PowerSystem::CanActivateDoubleTap() const {
    return !IsRandomBoardActive() && std::ranges::any_of(_activePowers, IsWaitingForDoubleTap);
}

// Stricter than CanActivateDoubleTap about cooldowns: with one board waiting and another cooling
// down, that one can be true while this is false. With no powers at all it is the reverse.
bool PowerSystem::CanTriggerDoubleTap() const {
    return std::ranges::none_of(
        _activePowers, [](const Ref<Power>& power) { return IsDoubleTap(power) && power->Status != Inactive; });
}

// The power list and property values are run state and stay out of the reflected fields.
VORN_REFLECT(PowerSystem, RunPowers) {
    FIELDS(_onPowerActivated, _onGameEndedRun, _onHeadstartStart, _onHeadstartEnd, _powerTemplate);
}

} // namespace VORN::Tarnox
