/*
 * Copies what each attribute says into the JsonFieldInfo it is handed: four set a flag,
 * SerializeFile passes its file name, and SerializedSizeLimit its size together with the choice to
 * fail. Each writes settings of its own, so attributes on one field combine in any order.
 */
#include "json/JsonAttributes.h"

#include "json/mapping/JsonClassInfo.h"

namespace VORN {

void EnumAsString::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.EnumAsString = true;
}

void JsonKey::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.IsKeyField = true;
}

void JsonSerializeKeyOnly::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.SerializeByKey = true;
}

void IgnoreIfDefault::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.IgnoreIfDefault = true;
}

void SerializeFile::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.SerializedFileName = SerializedFilename;
}

void SerializedSizeLimit::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.SizeLimit = Size;
    fieldInfo.FailOnSizeLimit = FailOnLimit;
}

} // namespace VORN
