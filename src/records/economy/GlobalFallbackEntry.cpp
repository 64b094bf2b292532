/*
 * Binds a fallback entry to JSON, where "customIds" may be left out because the default covers ids
 * without their own reward.
 */
#include "records/economy/GlobalFallbackEntry.h"
#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(GlobalFallbackEntry) {
    FIELD(Default, SerializedAs("default"), RequiredAttribute());
    FIELD(CustomIds, SerializedAs("customIds"));
}

} // namespace VORN::Tarnox
