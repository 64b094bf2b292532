/*
 * Holds a list of environments without duplicates and gives the context to them in order of
 * registration. The first that reports success ends the search, so an earlier entry takes
 * precedence over a later one.
 */
#include "runner/character/camera/CameraEnvironmentModifier.h"

namespace VORN::Tarnox {

void CameraEnvironmentModifier::Register(Ref<ICameraEnvironment> environment) {
    if (std::ranges::find(_environments, environment) == _environments.end()) {
        _environments.push_back(environment);
    }
}

void CameraEnvironmentModifier::Unregister(Ref<ICameraEnvironment> environment) {
    // Clears out entries that have become null as well; until then Apply skips them.
    std::erase_if(_environments, [&](const ICameraEnvironment* entry) { return !entry || entry == environment; });
}

bool CameraEnvironmentModifier::Apply(CameraContext& context) {
    return std::ranges::any_of(
        _environments, [&](ICameraEnvironment* environment) { return environment && environment->Apply(context); });
}

VORN_REFLECT(CameraEnvironmentModifier, CameraModifier) {}

} // namespace VORN::Tarnox
