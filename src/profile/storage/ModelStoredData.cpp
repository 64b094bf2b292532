/*
 * Binds the two stored fields to the JSON keys under which they are saved and read.
 */
#include "profile/storage/ModelStoredData.h"

#include "core/Reflect.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ModelStoredData) {
    FIELD(Version, SerializedAs("version"));
    FIELD(Data, SerializedAs("data"));
}

} // namespace VORN::Tarnox
