#include "records/analytics/MinimumAgeData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MinimumAgeData) {
    FIELD(DefaultAge, SerializedAs("default"), RequiredAttribute());
    FIELD(CustomAgeEntries, SerializedAs("custom"));
}

} // namespace VORN::Tarnox
