#include "json/mapping/JsonClassInfo.h"

#include "core/Format.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "json/JsonFieldInfoModifierAttribute.h"
#include "json/JsonReflectionException.h"
#include "json/SerializedAs.h"
#include "json/mapping/JsonContext.h"
#include "json/mapping/JsonFieldInfo.h"
#include "json/mapping/JsonScalars.h"

#include <unordered_map>

namespace VORN {

namespace {

thread_local std::unordered_map<const Type*, JsonClassInfo> cachedClassInfo;

bool IsNullable(const Type& type) {
    return type.Kind == TypeKind::Optional || type.Kind == TypeKind::Shared;
}
} // namespace

const Type& WithoutNullability(const Type& type) {
    return IsNullable(type) ? WithoutNullability(*type.Element) : type;
}

Instance WithoutNullability(Instance value) {
    const auto [type, address] = value;
    if (!IsNullable(*type)) {
        return value;
    }
    void* inner = nullptr;
    if (address && type->Kind == TypeKind::Shared) {
        inner = type->Ops->GetShared(address).get();
    } else if (address && type->Ops->Size(address) > 0) {
        inner = type->Ops->At(address, 0);
    }
    return WithoutNullability({type->Element, inner});
}

JsonClassInfo::JsonClassInfo(const Type& reflectedType) : _type(&reflectedType) {
    for (const Field& field : reflectedType.Fields) {
        if (field.ValueType->Is<Ref<JsonContext>>()) {
            _jsonContextField = &field;
        } else if (auto info = GetSerializationFieldInfoOrNull(field)) {
            if (info->IsKeyField) {
                _keyField = info;
            }
            (field.IsStatic() ? CachedSerializedStaticFields : CachedSerializedFields).push_back(std::move(*info));
        }
    }
}

const JsonClassInfo& JsonClassInfo::GetJsonTypeReflection(const Type& reflectedType) {
    if (const auto found = cachedClassInfo.find(&reflectedType); found != cachedClassInfo.end()) {
        return found->second;
    }
    return cachedClassInfo.emplace(&reflectedType, JsonClassInfo(reflectedType)).first->second;
}

bool JsonClassInfo::IsClassInfoCached(const Type& reflectedType) {
    return cachedClassInfo.contains(&reflectedType);
}

void JsonClassInfo::DiscardClassInfoCache() {
    cachedClassInfo.clear();
}

std::optional<JsonFieldInfo> JsonClassInfo::GetSerializationFieldInfoOrNull(const Field& field) {
    if (!field.Serialized) {
        return std::nullopt;
    }
    JsonFieldInfo info{
        .Field = &field, .ValueType = &LookupValueType(field), .SerializedName = GetSerializedName(field)};
    for (const auto& attribute : field.Attributes) {
        if (const auto* modifier = dynamic_cast<const JsonFieldInfoModifierAttribute*>(attribute.get())) {
            modifier->ModifyFieldInfo(info);
        }
    }
    return info;
}

std::string JsonClassInfo::GetSerializedName(const Field& field) {
    const auto* renamed = field.Find<SerializedAs>();
    return renamed ? renamed->SerializeAsName : std::string(field.Name);
}

const Type& JsonClassInfo::LookupValueType(const Field& field) {
    const Type& type = WithoutNullability(*field.ValueType);
    return type.Kind == TypeKind::List || type.Kind == TypeKind::Map ? WithoutNullability(*type.Element) : type;
}

std::shared_ptr<void> JsonClassInfo::Construct(JsonContext& context) const {
    if (_type->IsAbstract) {
        return nullptr;
    }
    // Without a constructor to run, a record begins zero-filled; null when C++ cannot make it so.
    std::shared_ptr<void> record = _type->Create ? _type->Create() : ReflectionWrapper::GetUninitializedObject(*_type);
    if (!record) {
        return nullptr;
    }
    AttachContext(record.get(), context);
    return record;
}

void JsonClassInfo::AttachContext(void* record, JsonContext& context) const {
    if (_jsonContextField) {
        *static_cast<Ref<JsonContext>*>(_jsonContextField->Address(record)) = &context;
    }
}

std::optional<std::string> JsonClassInfo::KeySerializedName() const {
    return _keyField ? std::optional(_keyField->SerializedName) : std::nullopt;
}

std::optional<std::string> JsonClassInfo::GetKey(Instance record) const {
    if (!record.Address) {
        return std::nullopt;
    }
    const void* described = record.ValueType->Upcast(record.Address, *_type);
    if (!described) {
        throw JsonReflectionException(
            Format("Object must be descendant of the type associated with the JsonClassInfo instance. ({0})",
                   _type->FullName));
    }
    if (!_keyField) {
        return std::nullopt;
    }
    const Instance key = WithoutNullability(_keyField->GetValue(described));
    return key.Address ? std::optional(JsonScalars::TextForm(key)) : std::nullopt;
}

} // namespace VORN
