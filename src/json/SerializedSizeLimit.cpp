#include "json/SerializedSizeLimit.h"
#include "json/mapping/JsonFieldInfo.h"

namespace VORN {

void SerializedSizeLimit::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.SizeLimit = Size;
    fieldInfo.FailOnSizeLimit = FailOnLimit;
}

} // namespace VORN
