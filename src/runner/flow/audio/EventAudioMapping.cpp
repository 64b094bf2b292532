/*
 * Registers both members of the channel and sound pair with reflection.
 */
#include "runner/flow/audio/EventAudioMapping.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(EventAudioMapping) {
    FIELDS(Event, AudioClipInfo);
}

} // namespace VORN::Tarnox
