#include "json/mapping/JsonCustomSerializer.h"

#include "core/Format.h"
#include "foundation/utilities/DateTimeUtils.h"
#include "json/JsonExceptions.h"

namespace VORN {

namespace {

constexpr std::string_view Rfc3339Member = "rfc3339";

[[noreturn]] void ThrowNotImplemented(std::string_view operation) {
    throw InvalidOperationException(Format("This custom serializer does not implement {0}.", operation));
}

} // namespace

std::shared_ptr<void> JsonCustomSerializer::Deserialize(const JsonDict*, JsonContext&) {
    ThrowNotImplemented("Deserialize");
}

JsonDict JsonCustomSerializer::Serialize(const void*, JsonContext&) {
    ThrowNotImplemented("Serialize");
}

std::shared_ptr<void> JsonCustomSerializer::DeserializeList(const JsonList*, JsonContext&) {
    ThrowNotImplemented("DeserializeList");
}

JsonList JsonCustomSerializer::SerializeList(const void*, JsonContext&) {
    ThrowNotImplemented("SerializeList");
}

const JsonCustomSerializerCollection::Entry& JsonCustomSerializerCollection::EntryOf(const Type& type) const {
    const auto found = _customSerializers.find(&type);
    if (found == _customSerializers.end()) {
        throw KeyNotFoundException(Format("There is no custom serializer for {0}.", type.DisplayName()));
    }
    return found->second;
}

JsonValue JsonCustomSerializerCollection::Serialize(Instance value, JsonContext& context) const {
    JsonCustomSerializer& serializer = *EntryOf(*value.ValueType).Serializer;
    if (value.ValueType->Kind == TypeKind::List) {
        return serializer.SerializeList(value.Address, context);
    }
    return serializer.Serialize(value.Address, context);
}

std::shared_ptr<void> JsonCustomSerializerCollection::Deserialize(const Type& type, const JsonValue& json,
                                                                  JsonContext& context) const {
    JsonCustomSerializer& serializer = *EntryOf(type).Serializer;
    return type.Kind == TypeKind::List ? serializer.DeserializeList(json.AsList(), context)
                                       : serializer.Deserialize(json.AsDict(), context);
}

void JsonCustomSerializerCollection::DeserializeOnto(Instance target, const JsonValue& json,
                                                     JsonContext& context) const {
    const auto assign = EntryOf(*target.ValueType).Assign;
    if (!assign) {
        throw JsonReflectionException(
            Format("{0} cannot be copied: hold it in a Shared.", target.ValueType->DisplayName()));
    }
    if (const auto value = Deserialize(*target.ValueType, json, context)) {
        assign(target.Address, value.get());
    }
}

std::shared_ptr<void> DateTimeRfc3339Serializer::Deserialize(const JsonDict* json, JsonContext&) {
    return std::make_shared<DateTime>(DateTimeUtils::TryParseRFC3339(json ? json->GetString(Rfc3339Member) : ""));
}

JsonDict DateTimeRfc3339Serializer::Serialize(const void* obj, JsonContext&) {
    return {{std::string(Rfc3339Member), DateTimeUtils::ToStringRFC3339(*static_cast<const DateTime*>(obj))}};
}

} // namespace VORN
