#include "json/JsonKey.h"
#include "json/mapping/JsonFieldInfo.h"

namespace VORN {

void JsonKey::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.IsKeyField = true;
}

} // namespace VORN
