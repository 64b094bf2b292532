#pragma once

#include "core/Field.h"
#include "core/Instance.h"
#include "core/Type.h"
#include "json/JsonValue.h"

namespace VORN {

class JsonContext;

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

/// The fields of one record type that take part in JSON: all that its description lists, private ones too, except
/// those marked NotSerialized. Each thread keeps its own, so none is ever locked.
class JsonClassInfo {
public:
    /// Good until this thread discards its cache, which it must not do during a job.
    static const JsonClassInfo& GetJsonTypeReflection(const Type& reflectedType);
    static JsonClassInfo GetNonCachedTypeReflection(const Type& reflectedType) { return JsonClassInfo(reflectedType); }
    static bool IsClassInfoCached(const Type& reflectedType);
    static void DiscardClassInfoCache();

    static std::optional<JsonFieldInfo> GetSerializationFieldInfoOrNull(const Field& field);
    static std::string GetSerializedName(const Field& field);
    static const Type& LookupValueType(const Field& field);

    /// A record with its member initialisers applied; null for an abstract type.
    std::shared_ptr<void> Construct(JsonContext& context) const;
    /// Points the record's `Ref<JsonContext>` field, if it has one, at the job that reads it.
    void AttachContext(void* record, JsonContext& context) const;

    bool TypeHasKey() const { return _keyField.has_value(); }
    std::optional<std::string> KeySerializedName() const;
    /// The text form of the key field; nothing without one, or when the record or its key is null.
    /// Throws JsonReflectionException for a record of an unrelated type.
    std::optional<std::string> GetKey(Instance record) const;

    /// Inherited fields first, each class in declaration order. This is the order of members in written text.
    std::vector<JsonFieldInfo> CachedSerializedFields;
    std::vector<JsonFieldInfo> CachedSerializedStaticFields;

private:
    explicit JsonClassInfo(const Type& reflectedType);

    const Type* _type;
    std::optional<JsonFieldInfo> _keyField;
    const Field* _jsonContextField = nullptr;
};

/// `type` without the `optional` and `Shared` around it, which in JSON only mean that the value may be null.
const Type& WithoutNullability(const Type& type);
/// The value inside those wrappers; its address is null when one of them is empty.
Instance WithoutNullability(Instance value);

} // namespace VORN
