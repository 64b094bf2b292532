/*
 * Sets one flag on the field's JsonFieldInfo and leaves its other settings alone.
 */
#include "json/EnumAsString.h"
#include "json/mapping/JsonFieldInfo.h"

namespace VORN {

void EnumAsString::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.EnumAsString = true;
}

} // namespace VORN
