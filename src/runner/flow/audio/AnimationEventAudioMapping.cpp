/*
 * Registers the event key and the sound of an entry with reflection.
 */
#include "runner/flow/audio/AnimationEventAudioMapping.h"

#include "core/Format.h"
#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(AnimationEventAudioMapping) {
    FIELDS(Key, Value);
}

} // namespace VORN::Tarnox
