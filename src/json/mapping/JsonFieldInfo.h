#pragma once

#include "core/Type.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

namespace VORN {

/// How one field is read and written: its description with its attributes applied.
struct JsonFieldInfo {
    const VORN::Field* Field = nullptr;
    /// The item type of a list, the value type of a map, else the field's own; without `optional` or `Shared`.
    const Type* ValueType = nullptr;
    std::string SerializedName;
    /// Empty unless the value lives in a file of its own.
    std::string SerializedFileName;
    /// In UTF-16 units; negative for none.
    int SizeLimit = -1;
    bool FailOnSizeLimit = false;
    bool IsKeyField = false;
    bool SerializeByKey = false;
    bool EnumAsString = false;
    bool IgnoreIfDefault = false;
    bool IgnoreZeroMember = false; ///< With IgnoreIfDefault: also for an enumeration that is written as a number.

    /// The field within `record`.
    Instance GetValue(const void* record) const {
        return {Field->ValueType, const_cast<void*>(Field->Address(record))};
    }
    /// The field's member of `json`; null when it is absent or null.
    const JsonValue* ReadValue(const JsonDict& json) const;
    void WriteValue(JsonValue value, JsonDict& json) const { json[SerializedName] = std::move(value); }
    /// The key of a record that this field refers to.
    std::optional<std::string> GetKey(Instance record) const;
    /// Applies the size limit: cuts and logs, or throws SizeLimitException.
    std::string ToLimitedString(std::string text) const;
};

} // namespace VORN
