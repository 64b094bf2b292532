/*
 * Registers the follow camera's offset and rotation as fields of the asset.
 */
#include "runner/character/camera/RunnerCameraConfig.h"

#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

VORN_REFLECT(RunnerCameraConfig, DataAsset) {
    FIELDS(DefaultCameraOffset, DefaultCameraRotation);
}

} // namespace VORN::Tarnox
