#include "records/analytics/MinimumAgeData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(MinimumAgeData) {
    FIELD(DefaultAge, SerializedAs("default"), RequiredAttribute());
    FIELD(CustomAgeEntries, SerializedAs("custom"));
}

} // namespace VORN::Tarnox
