#include "records/powers/ReviveData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ReviveData) {
    FIELD(ReviveTimeoutOverride, SerializedAs("reviveTimeoutOverride"));
    FIELD(ReviveDelayBeforeInputOverride, SerializedAs("reviveDelayBeforeInputOverride"));
}

} // namespace VORN::Tarnox
