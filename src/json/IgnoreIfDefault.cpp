/*
 * Turns on one flag in the field's JsonFieldInfo, so it combines with other attributes.
 */
#include "json/IgnoreIfDefault.h"
#include "json/mapping/JsonFieldInfo.h"

namespace VORN {

void IgnoreIfDefault::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.IgnoreIfDefault = true;
}

} // namespace VORN
