#include "records/economy/GlobalFallbackEntry.h"
#include "json/JsonAttributes.h"
#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(GlobalFallbackEntry) {
    FIELD(Default, SerializedAs("default"), RequiredAttribute());
    FIELD(CustomIds, SerializedAs("customIds"));
}

} // namespace VORN::Tarnox
