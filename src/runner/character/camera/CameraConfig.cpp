#include "runner/character/camera/CameraConfig.h"

#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

Vec3 CameraModifier::BasePosition(const CameraContext& context) const {
    return AddBias(context.Anchor->Position() + Config->Offset, Config->OffsetBias);
}

Vec3 CameraModifier::ClampPosition(Vec3 position, const CameraContext& context) const {
    const float usual = context.Anchor->Position().y + Config->Offset.y * Config->OffsetBias.y;
    position.y = std::clamp(position.y, usual + FrameCapYMin, usual + FrameCapYMax);
    return position;
}

void CameraConfig::ApplyModifiers(CameraContext& context) {
    for (const Ref<CameraModifier>& modifier : _modifiers) {
        modifier->Config = this;
        modifier->Apply(context);
    }
}

void CameraConfigWrapper::SetIsActive(bool active) {
    if (std::exchange(_isActive, active) != active) {
        StateChanged.Raise(Config);
    }
}

void CameraConfigEventWrapper::Initialize() {
    CameraConfigWrapper::Initialize();
    if (_onEvent) {
        _onEvent->AddListener(this, [this] { SetIsActive(true); });
    }
    if (_offEvent) {
        _offEvent->AddListener(this, [this] { SetIsActive(false); });
    }
}

void CameraConfigEventWrapper::Uninitialize() {
    for (const Ref<EventChannel>& channel : {_onEvent, _offEvent}) {
        if (channel) {
            channel->RemoveListeners(this);
        }
    }
}

void CameraEnvironmentModifier::Register(Ref<ICameraEnvironment> environment) {
    if (std::ranges::find(_environments, environment) == _environments.end()) {
        _environments.push_back(environment);
    }
}

void CameraEnvironmentModifier::Unregister(Ref<ICameraEnvironment> environment) {
    std::erase_if(_environments, [&](const ICameraEnvironment* entry) { return !entry || entry == environment; });
}

bool CameraEnvironmentModifier::Apply(CameraContext& context) {
    return std::ranges::any_of(
        _environments, [&](ICameraEnvironment* environment) { return environment && environment->Apply(context); });
}

VORN_REFLECT(CameraModifier, DataAsset) {}

VORN_REFLECT(CameraEnvironmentModifier, CameraModifier) {}

VORN_REFLECT(CameraConfig, DataAsset) {
    FIELDS(Priority, Speed, Offset, OffsetBias, FieldOfView, ApplyInstantly, _modifiers);
}

VORN_REFLECT(CameraConfigWrapper) {
    FIELD(Config);
}

VORN_REFLECT(CameraConfigEventWrapper, CameraConfigWrapper) {
    FIELDS(_onEvent, _offEvent);
}

} // namespace VORN::Tarnox
