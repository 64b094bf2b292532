#pragma once

#include "core/Field.h"
#include "core/Instance.h"
#include "core/Type.h"
#include "json/mapping/JsonFieldInfo.h"

namespace VORN {

class JsonContext;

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
