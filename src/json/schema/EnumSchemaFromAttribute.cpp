/*
 * Turns the texts that a provider type declares into the list of values allowed for a text field.
 * AddConstraint finds the field's property, collects the texts through GetEnumValues and stores
 * them; when either step yields nothing, it logs and leaves the schema unchanged.
 */
#include "json/schema/EnumSchemaFromAttribute.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void EnumSchemaFromAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    JsonSchema* property = FindProperty(objectSchema, fieldInfo, JsonSchema::Type::String);
    if (!property) {
        EngineLog::Error(
            Format("Can't add enum values for {0}. EnumSchemaFromAttribute has to be used with a string field!",
                   fieldInfo.SerializedName));
        return;
    }
    JsonList values = EnumSchemaHelper::GetEnumValues(*EnumSchemaProvider);
    // Stored as it is, an empty list would allow no value at all.
    if (values.empty()) {
        EngineLog::Error(Format("No enum values found for type {0}. It needs static or const string fields.",
                                EnumSchemaProvider->Name));
        return;
    }
    property->SetEnumValues(std::move(values));
}

JsonList EnumSchemaHelper::GetEnumValues(const Type& provider) {
    JsonList values;
    for (const Type::Constant& constant : provider.Constants) {
        values.push_back(constant.Text);
    }
    for (const Field& field : provider.Fields) {
        // The order of the tests matters: only a static field has an address to read without an
        // object, and the cast holds only for a text.
        if (field.IsStatic() && field.IsPublic() && field.ValueType->Kind == TypeKind::String) {
            values.push_back(*static_cast<const std::string*>(field.StaticAddress));
        }
    }
    return values;
}

} // namespace VORN
