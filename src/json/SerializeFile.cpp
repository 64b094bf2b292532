#include "json/SerializeFile.h"
#include "json/mapping/JsonFieldInfo.h"

namespace VORN {

void SerializeFile::ModifyFieldInfo(JsonFieldInfo& fieldInfo) const {
    fieldInfo.SerializedFileName = SerializedFilename;
}

} // namespace VORN
