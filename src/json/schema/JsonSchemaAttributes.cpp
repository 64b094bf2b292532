/*
 * Turns the constraint attributes on a record's field into keywords of the JSON schema that
 * describes the record. Each AddConstraint receives the record's object schema and, through the
 * helpers below, finds the field's property in it by serialized name. The helpers return
 * references into the schema tree, so the setters that follow change it in place. Keywords that
 * belong to the object, such as the required names, go on the record's schema instead. A property
 * that is absent or of the wrong type ends in JsonSchemaGenerationException, except for enum
 * values, where it is logged and the schema stays as it was.
 */
#include "json/schema/JsonSchemaAttributes.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/schema/JsonSchema.h"

#include <algorithm>

namespace VORN {

namespace {

// Turns a null lookup into an exception, so that callers can chain a setter without a check.
// `what` opens the message, as in "Items schema not found: scores".
JsonSchema& Require(JsonSchema* schema, const JsonFieldInfo& field, std::string_view what = "Property") {
    if (!schema) {
        throw JsonSchemaGenerationException(Format("{0} not found: {1}", what, field.SerializedName));
    }
    return *schema;
}

// Null means either that the property is absent or that its schema does not allow `type`. Callers
// cannot tell the two apart, and report both as not found.
JsonSchema* FindProperty(JsonSchema& objectSchema, const JsonFieldInfo& field, JsonSchema::Type type) {
    JsonSchema* property = objectSchema.GetPropertyOrNull(field.SerializedName);
    return property && property->AllowsType(type) ? property : nullptr;
}

JsonSchema& AnyProperty(JsonSchema& objectSchema, const JsonFieldInfo& field) {
    return Require(objectSchema.GetPropertyOrNull(field.SerializedName), field);
}

JsonSchema& ArrayProperty(JsonSchema& objectSchema, const JsonFieldInfo& field) {
    return Require(FindProperty(objectSchema, field, JsonSchema::Type::Array), field, "Array property");
}

JsonSchema& DictionaryProperty(JsonSchema& objectSchema, const JsonFieldInfo& field) {
    return Require(FindProperty(objectSchema, field, JsonSchema::Type::Object), field, "Dictionary property");
}

/// The schema of a list's or map's values, else that of the field itself.
JsonSchema& ValueSchema(JsonSchema& objectSchema, const JsonFieldInfo& field) {
    JsonSchema& property = AnyProperty(objectSchema, field);
    // Nullability is stripped before the kind is tested, so a nullable list still counts as a
    // list. A minimum of 1 on a list of integers then lands in the schema of its items, not in
    // that of the array.
    switch (WithoutNullability(*field.Field->ValueType).Kind) {
    case TypeKind::List: return Require(property.GetItemsSchemaOrNull(), field, "Items schema");
    case TypeKind::Map: return Require(property.GetAdditionalPropertiesSchema(), field, "Values schema");
    default: return property;
    }
}

} // namespace

void RequiredAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    objectSchema.AddRequired(fieldInfo.SerializedName);
}

void ArrayMinItemsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    ArrayProperty(objectSchema, fieldInfo).SetMinItems(_minItems);
}

void ArrayMaxItemsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    ArrayProperty(objectSchema, fieldInfo).SetMaxItems(_maxItems);
}

// A map is written as a JSON object, so its size is bounded through the number of properties, not
// of items.
void DictionaryMinItemsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    DictionaryProperty(objectSchema, fieldInfo).SetMinProperties(_minItems);
}

void DictionaryMaxItemsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    DictionaryProperty(objectSchema, fieldInfo).SetMaxProperties(_maxItems);
}

void MinimumValueAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    ValueSchema(objectSchema, fieldInfo).SetMinimum(_minimum);
}

void MaximumValueAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    ValueSchema(objectSchema, fieldInfo).SetMaximum(_maximum);
}

void HexColorStringAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    Require(FindProperty(objectSchema, fieldInfo, JsonSchema::Type::String), fieldInfo, "Color string")
        .SetPattern(HexPattern);
}

void ReferenceableAsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    AnyProperty(objectSchema, fieldInfo).SetVornReferenceable(*_referencedType);
}

// The keys of a map are described by its property names schema, so the mark goes there, under the
// type of the map's values.
void ReferenceableDictionaryAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    Require(AnyProperty(objectSchema, fieldInfo).GetPropertyNamesSchema(), fieldInfo, "Property names schema")
        .SetVornReferenceable(*fieldInfo.ValueType);
}

JsonList EnumSchemaHelper::GetEnumValues(const Type& provider) {
    JsonList values;
    for (const Type::Constant& constant : provider.Constants) {
        values.push_back(constant.Text);
    }
    for (const Field& field : provider.Fields) {
        // The kind test must come before the cast below, which takes the static's address to be
        // that of a std::string. The text is the one the static holds at the time of this call.
        if (field.IsStatic() && field.IsPublic() && field.ValueType->Kind == TypeKind::String) {
            values.push_back(*static_cast<const std::string*>(field.StaticAddress));
        }
    }
    return values;
}

void EnumSchemaFromAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    JsonSchema* property = FindProperty(objectSchema, fieldInfo, JsonSchema::Type::String);
    if (!property) {
        EngineLog::Error(
            Format("Can't add enum values for {0}. EnumSchemaFromAttribute has to be used with a string field!",
                   fieldInfo.SerializedName));
        return;
    }
    JsonList values = EnumSchemaHelper::GetEnumValues(*EnumSchemaProvider);
    // An empty `enum` would allow no text at all, so the property is left unrestricted instead.
    if (values.empty()) {
        EngineLog::Error(Format("No enum values found for type {0}. It needs static or const string fields.",
                                EnumSchemaProvider->Name));
        return;
    }
    property->SetEnumValues(std::move(values));
}

void RequiredIfAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    const Field* condition = fieldInfo.Field->DeclaringType->FindField(ConditionFieldPath);
    if (!condition || !condition->IsPublic()) {
        throw JsonSchemaGenerationException(Format("Condition field not found: {0}", ConditionFieldPath));
    }

    JsonValue value = ReferenceValue;
    // The constant has to match the form in which the condition field is written. If the member
    // with value 2 is named Red, a reference value of 2 becomes "Red". A value that matches no
    // member becomes null.
    if (condition->ValueType->Kind == TypeKind::Enum && condition->Find<EnumAsString>()) {
        const auto& members = condition->ValueType->Members;
        const auto member = std::ranges::find(members, ReferenceValue.ToInt().value_or(0), &Type::Member::Value);
        value = member != members.end() ? JsonValue(member->Name) : JsonValue();
    }
    // A schema holds a single `if`, so each condition gets a schema of its own in the `allOf`
    // list. Several conditional fields in one record then add up instead of overwriting each
    // other.
    objectSchema.AddAllOf(
        {JsonSchema()
             .If(JsonClassInfo::GetSerializedName(*condition), JsonSchema().SetConstValue(std::move(value)))
             .Then(JsonSchema().AddRequired(fieldInfo.SerializedName))});
}

} // namespace VORN
