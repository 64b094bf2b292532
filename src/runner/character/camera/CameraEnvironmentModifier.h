#pragma once

#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraModifier.h"
#include "runner/character/camera/ICameraEnvironment.h"

namespace VORN::Tarnox {

/// Asks the registered environments in turn, until one applies.
class CameraEnvironmentModifier final : public CameraModifier {
public:
    /// Registering twice changes nothing.
    void Register(Ref<ICameraEnvironment> environment);
    void Unregister(Ref<ICameraEnvironment> environment);
    bool Apply(CameraContext& context) override;

private:
    std::vector<Ref<ICameraEnvironment>> _environments;
};

} // namespace VORN::Tarnox
