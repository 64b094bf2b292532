/*
 * Maps the two timing overrides; the bonus types name `ReviveData` as their base in their own
 * mappings and do not list them again.
 */
#include "records/powers/ReviveData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(ReviveData) {
    FIELD(ReviveTimeoutOverride, SerializedAs("reviveTimeoutOverride"));
    FIELD(ReviveDelayBeforeInputOverride, SerializedAs("reviveDelayBeforeInputOverride"));
}

} // namespace VORN::Tarnox
