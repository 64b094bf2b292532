/*
 * Looks up the custom serializer registered for a type and routes a value to its list pair or its
 * object pair, depending on the kind of the type. Each path goes through EntryOf, which throws for
 * an unregistered type, so callers ask HasSerializer first when they are not sure.
 */
#include "json/mapping/JsonCustomSerializerCollection.h"

#include "core/Format.h"
#include "json/JsonReflectionException.h"

namespace VORN {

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
    // Checked before the serializer runs, so a type that cannot be copied fails without any
    // reading having been done.
    const auto assign = EntryOf(*target.ValueType).Assign;
    if (!assign) {
        throw JsonReflectionException(
            Format("{0} cannot be copied: hold it in a Shared.", target.ValueType->DisplayName()));
    }
    // The serializer makes a separate value, which is then copied over the target. A null result
    // leaves the target as it was.
    if (const auto value = Deserialize(*target.ValueType, json, context)) {
        assign(target.Address, value.get());
    }
}

} // namespace VORN
