/*
 * Registers the tunnel volume, which adds no fields of its own.
 */
#include "runner/character/camera/TunnelController.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TunnelController, CameraVolume) {}

} // namespace VORN::Tarnox
