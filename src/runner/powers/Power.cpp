/*
 * Runs one power through its states. `Activate` takes it from inactive to active, `UpdatePower`
 * moves its clock, and the end of its duration either expires it, starts a cooldown or, for a
 * permanent passive power, changes nothing. Pausing remembers the earlier state and puts it back
 * when nothing holds the power any more. Effects and channels are told of activation and
 * deactivation. Passive property values apply from `Initialize` to `Expire`, active ones between
 * `Activate` and `Deactivate`.
 */
#include "runner/powers/Power.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"
#include "runner/powers/PowerConfig.h"
#include "runner/powers/PowerEffect.h"

namespace VORN::Tarnox {

namespace {

using enum Power::StatusType;

void RaiseAll(const std::vector<Ref<EventChannel>>& channels) {
    for (const Ref<EventChannel>& channel : channels)
        channel->Raise();
}

} // namespace

void Power::Initialize(Ref<PowerConfig> config, const Tarnox::PropertyValues& propertyValues) {
    // The parent is held by address, so it has to outlive the power.
    _propertyValues.Parent = &propertyValues;
    Config = config;
    for (const Ref<PowerEffect>& effect : config->EffectTemplates)
        _effects.emplace_back(Instantiate(effect, &GetTransform()))->Initialize(*this);
    for (const PropertyValue& value : config->PassivePropertyValues)
        _propertyValues.AddValue(config->PassivePropertyValues, value);
}

void Power::Activate() {
    _timeRatio = 1;
    if (Status != Inactive)
        return EngineLog::Error("Cannot activate a non-inactive (" + EnumName(Status) + ") power");
    for (const PropertyValue& value : Config->ActivePropertyValues)
        _propertyValues.AddValue(Config->ActivePropertyValues, value);
    // Clock and status are set before the effects run, because effects read `ActiveDurationRatio`,
    // which is 0 unless the power is on.
    _elapsedTime = 0;
    Status = Active;
    for (const Ref<PowerEffect>& effect : _effects)
        effect->OnActivated();
    RaiseAll(Config->OnActivated);
}

void Power::Deactivate() {
    for (const Ref<PowerEffect>& effect : _effects)
        effect->OnDeactivated();
    _propertyValues.RemoveAllFromOwner(Config->ActivePropertyValues);
    _cooldownTimer = 0;
    // The old status is read before it is overwritten: a power that was already inactive gets no
    // cooldown.
    Status = CoolsDown() && Status != Inactive ? OnCooldown : Inactive;
    RaiseAll(Config->OnDeactivated);
}

void Power::Expire() {
    if (IsActiveOrPaused())
        Deactivate();
    // Comes after `Deactivate`, which would otherwise leave its own status here.
    Status = Expired;
    RaiseAll(Config->OnExpired);
    // Emptying the list first means that a second call finds no effect to destroy.
    for (const Ref<PowerEffect>& effect : std::exchange(_effects, {})) {
        if (!effect)
            continue;
        effect->OnDestroyed();
        Destroy(&effect->Owner());
    }
    _propertyValues.RemoveAllFromOwner(Config->PassivePropertyValues);
}

void Power::Reset() {
    Deactivate();
    Status = Inactive;
}

void Power::SetOffCooldown() {
    if (Status == OnCooldown)
        Status = Inactive;
}

void Power::UpdatePower() {
    if (Status == Active)
        UpdateActive();
    else if (Status == Paused)
        UpdatePaused();
    else if (Status == OnCooldown && (_cooldownTimer += Time::DeltaTime()) > Config->BaseCooldown)
        Status = Inactive;
}

void Power::UpdateActive() {
    _elapsedTime += Time::DeltaTime() * _timeRatio;
    for (const Ref<PowerEffect>& effect : _effects)
        effect->OnUpdated();
    if (_elapsedTime <= Config->BaseDuration)
        return;
    if (Config->DurationType == DurationType::ExpireAfterDuration)
        Expire();
    else if (CoolsDown())
        Deactivate();
}

void Power::UpdatePaused() {
    std::erase_if(_currentlyPausedBy, [](const Ref<Power>& pauser) { return !pauser || !pauser->IsActiveOrPaused(); });
    if (_currentlyPausedBy.empty() && !_isPausedByHeadstart)
        Status = _statusPriorPause;
}

void Power::UpdateElapsedTime(float time) {
    if (Status != Paused)
        _elapsedTime = time;
}

void Power::AdjustDuration(float offset) {
    // With 10 s left and an offset of 11, the ratio is 10 / 11, about 0.91, so each second uses up
    // 0.91 s of the duration. Zero is ignored, as it would be the divisor.
    if (offset != 0)
        _timeRatio = TimeLeft() / offset;
}

void Power::Pause() {
    if (Status != Paused)
        _statusPriorPause = std::exchange(Status, Paused);
}

void Power::PauseIfNeeded(Power& other) {
    if (Status == Paused ||
        (std::ranges::count(Config->PausedBy, other.Config) == 0 && !ShouldBePausedByGroup(*other.Config)))
        return;
    Pause();
    _currentlyPausedBy.emplace_back(&other);
}

void Power::PauseByHeadstartIfNeeded() {
    if (!Config->PausedByHeadstart)
        return;
    Pause();
    // Set even if another power already holds the pause, so that both have to end.
    _isPausedByHeadstart = true;
}

void Power::RestartedOnHeadstartEnd() {
    if (std::exchange(_isPausedByHeadstart, false) && Status == Paused)
        UpdatePaused();
}

bool Power::CanBePaused() const {
    return !Config->PausedBy.empty() || !Config->PausedByGroupName.empty();
}

bool Power::ShouldBePausedByGroup(const PowerConfig& otherPowerConfig) const {
    // Without the check for an empty name, two powers with no group would match.
    return !otherPowerConfig.PauseGroupName.empty() && otherPowerConfig.PauseGroupName == Config->PausedByGroupName;
}

bool Power::CoolsDown() const {
    return Config->DurationType == DurationType::Permanent && Config->ActivationType != ActivationType::Passive;
}

float Power::TimeLeft() const {
    return Config->BaseDuration - _elapsedTime;
}

float Power::ActiveDurationRatio() const {
    // 2.5 s into a duration of 10 gives 0.75; a paused power keeps its value.
    return IsActiveOrPaused() ? Clamp01(1 - _elapsedTime / Config->BaseDuration) : 0;
}

float Power::CooldownRatio() const {
    return Clamp01(_cooldownTimer / Config->BaseCooldown);
}

VORN_ENUM(Power::DurationType, ExpireAfterDuration, Permanent);
VORN_ENUM(Power::ActivationType, Immediate, DoubleTap, Passive);
VORN_ENUM(Power::StatusType, Inactive, Active, OnCooldown, Expired, Paused);
VORN_REFLECT(Power, Component) {}

} // namespace VORN::Tarnox
