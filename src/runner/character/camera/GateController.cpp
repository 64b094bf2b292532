/*
 * Registers the gate's camera curve as a reflected field.
 */
#include "runner/character/camera/GateController.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(GateController, CameraVolume) {
    FIELD(_cameraOffset);
}

} // namespace VORN::Tarnox
