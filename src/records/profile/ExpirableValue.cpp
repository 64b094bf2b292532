/*
 * Names the expiration types and lets a field leave its zero member out of the JSON.
 */
#include "records/profile/ExpirableValue.h"

#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonFieldInfo.h"

namespace VORN::Tarnox {

void IgnoreIfNone::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    // `IgnoreIfDefault` alone would still write the 0 of an enumeration stored as a number, so
    // both flags are set.
    fieldInfo.IgnoreIfDefault = fieldInfo.IgnoreZeroMember = true;
}

VORN_ENUM(ExpirationType, None, Time, Runs);

} // namespace VORN::Tarnox
