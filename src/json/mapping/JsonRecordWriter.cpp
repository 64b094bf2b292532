/*
 * Turns typed values into a JSON tree. RecursiveWriteValue picks the rule for a type and calls
 * itself for the contents of optionals, shared pointers, lists and maps, passing the field's
 * options along. A record goes through RecursiveWriteObject to WriteFields, which starts again
 * with the options of each of its fields. Records are put in the object store as they are written,
 * and by-key fields write a key in place of the record and register it with the context.
 */
#include "json/mapping/JsonRecordWriter.h"

#include "core/Format.h"
#include "json/JsonSerializationException.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonScalars.h"

namespace VORN {

namespace {

// Looks through optional and shared wrappers; an unset one counts as default. With
// IgnoreIfDefault, a plain int of 0 is left out and an optional int holding 0 is written, but an
// optional string holding "" is left out.
bool IsDefaultValue(Instance declared, const JsonFieldInfo& field) {
    const Instance value = WithoutNullability(declared);
    const Type& type = *value.ValueType;
    if (!value.Address) {
        return true;
    }
    switch (type.Kind) {
    case TypeKind::String: return static_cast<const std::string*>(value.Address)->empty();
    case TypeKind::Char: return &type == declared.ValueType && *static_cast<const char*>(value.Address) == 0;
    case TypeKind::Record: return type.Is<JsonValue>() && static_cast<const JsonValue*>(value.Address)->IsNull();
    default:
        // An optional number that is set says something, even when it is zero.
        const bool hasZero =
            type.IsPrimitive() || (type.Kind == TypeKind::Enum && (field.EnumAsString || field.IgnoreZeroMember));
        // The type matches the declared one only if no wrapper was removed. Enumerations are
        // written as numbers for this test, whatever EnumAsString says, so that they can be
        // compared with 0.
        return hasZero && &type == declared.ValueType && JsonScalars::Write(value, false).ToDouble() == 0;
    }
}

// A map key must become text: a scalar gives its written form, a record the value of its own key.
// A record type without a key throws, as the entry would have no name.
std::string GetKey(Instance key, const JsonFieldInfo& field) {
    if (JsonScalars::IsScalar(*key.ValueType)) {
        return JsonScalars::Write(key, field.EnumAsString).ToString();
    }
    const Instance record = WithoutNullability(key);
    if (auto text = JsonClassInfo::GetJsonTypeReflection(*record.ValueType).GetKey(record)) {
        return std::move(*text);
    }
    throw JsonSerializationException(
        Format("A {0} without a JsonKey cannot be a key.", record.ValueType->DisplayName()));
}

} // namespace

JsonValue JsonRecordWriter::RecursiveWriteValue(Instance value, const JsonFieldInfo& field) const {
    const Type& type = *value.ValueType;
    // A by-key field must come out as a key, so a custom serializer for the record type is passed
    // over.
    if (!field.SerializeByKey && _context.CustomSerializers.HasSerializer(type)) {
        return WriteCustom(value);
    }
    if (JsonScalars::IsScalar(type)) {
        JsonValue json = JsonScalars::Write(value, field.EnumAsString);
        // Tested on the result, not on the type, so an enumeration written as text is limited too
        // and numbers are not.
        if (field.SizeLimit >= 0 && json.AsString()) {
            return field.ToLimitedString(*json.AsString());
        }
        return json;
    }

    switch (type.Kind) {
    case TypeKind::Optional:
        return type.Ops->Size(value.Address) > 0
                   ? RecursiveWriteValue({type.Element, type.Ops->At(value.Address, 0)}, field)
                   : nullptr;
    case TypeKind::Shared: {
        const std::shared_ptr<void> shared = type.Ops->GetShared(value.Address);
        // The nested writer owns the shared record, so pointers kept to its parts hold that record
        // alive.
        return shared ? JsonRecordWriter(_context, shared).RecursiveWriteValue({type.Element, shared.get()}, field)
                      : nullptr;
    }
    case TypeKind::List: return WriteList(value, field);
    case TypeKind::Map: return WriteMap(value, field);
    default: break;
    }

    if (type.Is<JsonValue>()) {
        return *static_cast<const JsonValue*>(value.Address);
    }
    if (type.Is<JsonDict>()) {
        return *static_cast<const JsonDict*>(value.Address);
    }
    if (type.Is<JsonList>()) {
        return *static_cast<const JsonList*>(value.Address);
    }
    return field.SerializeByKey ? WriteReference(value, field) : RecursiveWriteObject(value);
}

JsonValue JsonRecordWriter::RecursiveWriteObject(Instance record) const {
    // A field may be declared as a base type. The actual type decides which fields are written,
    // and custom serializers are looked up again because the earlier check saw only the declared
    // type.
    record = record.ValueType->MostDerived(record.Address);
    if (_context.CustomSerializers.HasSerializer(*record.ValueType)) {
        return WriteCustom(record);
    }
    _context.BeginSerialize();
    JsonValue json = WriteFields(record);
    _context.EndSerialize();
    return json;
}

JsonDict JsonRecordWriter::WriteFields(Instance record) const {
    // Runs before the key is taken and the fields are read, so changes it makes to the record
    // reach both.
    if (record.ValueType->Ops->BeforeWrite) {
        record.ValueType->Ops->BeforeWrite(record.Address);
    }
    const JsonClassInfo& info = ClassInfoOf(*record.ValueType);
    StoreByKey(info, record);
    JsonDict json(info.CachedSerializedFields.size());
    ForEachField(info, record.Address, [&](const JsonFieldInfo& field) {
        const Instance value = field.GetValue(record.Address);
        // Fields with a file of their own are queued by ForEachField and do not get this far, so
        // IgnoreIfDefault has no effect on them.
        if (!field.IgnoreIfDefault || !IsDefaultValue(value, field)) {
            field.WriteValue(RecursiveWriteValue(value, field), json);
        }
    });
    return json;
}

JsonValue JsonRecordWriter::WriteCustom(Instance value) const {
    _context.BeginSerialize();
    JsonValue json = _context.CustomSerializers.Serialize(value, _context);
    _context.EndSerialize();
    return json;
}

JsonValue JsonRecordWriter::WriteReference(Instance record, const JsonFieldInfo& field) const {
    const auto key = field.GetKey(record);
    // A record without a key is written as null, and no reference is registered for it.
    if (key) {
        _context.RegisterSerializeByKeyReference(field, *key);
    }
    return key;
}

JsonList JsonRecordWriter::WriteList(Instance list, const JsonFieldInfo& field) const {
    const Type& type = *list.ValueType;
    const std::size_t size = type.Ops->Size(list.Address);
    JsonList json(size);
    for (std::size_t i = 0; i < size; ++i) {
        json.push_back(RecursiveWriteValue({type.Element, type.Ops->At(list.Address, i)}, field));
    }
    return json;
}

JsonDict JsonRecordWriter::WriteMap(Instance map, const JsonFieldInfo& field) const {
    const Type& type = *map.ValueType;
    JsonDict json(type.Ops->Size(map.Address));
    type.Ops->ForEach(map.Address, [&](const void* key, void* value) {
        // The field's options shape keys as well as values: with EnumAsString, enumeration keys
        // are written by name.
        json[GetKey({type.Key, const_cast<void*>(key)}, field)] = RecursiveWriteValue({type.Element, value}, field);
    });
    return json;
}

} // namespace VORN
