/*
 * Binds the fields of one music choice to their JSON keys.
 */
#include "content/gamedata/MusicEntry.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(MusicEntry) {
    FIELD(Key, SerializedAs("key"));
    FIELD(Name, SerializedAs("name"));
    FIELD(Active, SerializedAs("active"));
}

} // namespace VORN::Tarnox
