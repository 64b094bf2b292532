/*
 * Registers the surface, clip, pitch and volume fields of an entry with reflection.
 */
#include "runner/flow/audio/FootstepMapping.h"

#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

VORN_REFLECT(FootstepMapping) {
    FIELDS(SurfaceKind, AudioClip, MinPitch, MaxPitch, MinVolume, MaxVolume);
}

} // namespace VORN::Tarnox
