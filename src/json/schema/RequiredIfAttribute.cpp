/*
 * Makes a field required only while another field of its declaring type has a given value, by
 * adding an if/then schema to the record's schema.
 */
#include "json/schema/RequiredIfAttribute.h"

#include "core/Format.h"
#include "json/EnumAsString.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/JsonSchemaGenerationException.h"

#include <algorithm>

namespace VORN {

void RequiredIfAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    const Field* condition = fieldInfo.Field->DeclaringType->FindField(ConditionFieldPath);
    if (!condition || !condition->IsPublic()) {
        throw JsonSchemaGenerationException(Format("Condition field not found: {0}", ConditionFieldPath));
    }

    JsonValue value = ReferenceValue;
    // An enum written as text needs its member's name as the constant, since the number would not
    // match the data.
    if (condition->ValueType->Kind == TypeKind::Enum && condition->Find<EnumAsString>()) {
        const auto& members = condition->ValueType->Members;
        const auto member = std::ranges::find(members, ReferenceValue.ToInt().value_or(0), &Type::Member::Value);
        value = member != members.end() ? JsonValue(member->Name) : JsonValue();
    }
    // Each condition is a separate `allOf` entry, so that several on one record do not replace
    // each other's `if`.
    objectSchema.AddAllOf(
        {JsonSchema()
             .If(JsonClassInfo::GetSerializedName(*condition), JsonSchema().SetConstValue(std::move(value)))
             .Then(JsonSchema().AddRequired(fieldInfo.SerializedName))});
}

} // namespace VORN
