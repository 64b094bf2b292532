/*
 * Maps a picture's two possible sources and its size to JSON; none of the keys is marked as
 * required.
 */
#include "records/menus/ImageReference.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <charconv>

namespace VORN::Tarnox {

VORN_REFLECT(ImageReference) {
    FIELD(URL, SerializedAs("url"));
    FIELD(Key, SerializedAs("key"));
    FIELD(Width, SerializedAs("width"));
    FIELD(Height, SerializedAs("height"));
}

} // namespace VORN::Tarnox
