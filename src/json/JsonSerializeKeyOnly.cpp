#include "json/JsonSerializeKeyOnly.h"
#include "json/mapping/JsonFieldInfo.h"

namespace VORN {

void JsonSerializeKeyOnly::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.SerializeByKey = true;
}

} // namespace VORN
