/*
 * Builds a JSON schema as a dictionary whose keywords are its entries, so that it can be written
 * like other JSON. Setters check that the schema's type allows their keyword, store it through Set
 * and return the schema for chaining; the type should therefore be settled before constraints are
 * added. Nested schemas go in through Nest and come out through AsSchema, which depends on their
 * keeping the dynamic type JsonSchema. Types are tied together by FullName, the key both of
 * definitions and of the references to them.
 */
#include "json/schema/JsonSchema.h"

#include "core/Format.h"
#include "json/schema/JsonSchemaGenerationException.h"

#include <algorithm>
#include <array>

namespace VORN {

namespace {

/// Stored so that it is still a schema when it is looked up again.
JsonValue Nest(JsonSchema schema) {
    return JsonValue(std::unique_ptr<JsonDict>(std::make_unique<JsonSchema>(std::move(schema))));
}

// Null for an absent value, for one that is no dictionary, and for a plain JsonDict that was not
// stored as a schema.
JsonSchema* AsSchema(JsonValue* value) {
    return value ? dynamic_cast<JsonSchema*>(value->AsDict()) : nullptr;
}
} // namespace

// The texts follow the order of Type, which must change together with them; a number past the last
// text throws.
std::string_view JsonSchema::GetTypeString(Type typeEnum) {
    constexpr std::array Texts{"null", "boolean", "object", "array", "number", "integer", "string"};
    const auto index = static_cast<std::size_t>(typeEnum);
    if (index >= Texts.size()) {
        throw JsonSchemaGenerationException("Invalid schema type.");
    }
    return Texts[index];
}

std::optional<std::string_view> JsonSchema::GetFormatString(StringFormatType formatType) {
    constexpr std::array Texts{"date-time",     "time",         "date",          "email",
                               "idn-email",     "hostname",     "idn-hostname",  "ipv4",
                               "ipv6",          "uri",          "uri-reference", "iri",
                               "iri-reference", "uri-template", "json-pointer",  "relative-json-pointer",
                               "regex"};
    // Formats count from 1, so 1 gives "date-time" and 17 gives "regex". For 0 the unsigned
    // subtraction wraps to the largest value, which fails the range test and gives no format.
    const std::size_t index = static_cast<std::size_t>(formatType) - 1;
    return index < Texts.size() ? std::optional<std::string_view>(Texts[index]) : std::nullopt;
}

std::string_view JsonSchema::GetCombinationMethodKey(JsonSchemaCombinationMethod method) {
    switch (method) {
    case JsonSchemaCombinationMethod::AllOf: return AllOfKey;
    case JsonSchemaCombinationMethod::OneOf: return OneOfKey;
    case JsonSchemaCombinationMethod::AnyOf: return AnyOfKey;
    }
    return {};
}

// A keyword that is already there is replaced, so for the setters built on this the last call
// wins.
JsonSchema& JsonSchema::Set(std::string_view keyword, JsonValue value) {
    (*this)[keyword] = std::move(value);
    return *this;
}

// Replaces the whole type, also when it is a list. Constraints set for the former type stay in the
// schema.
JsonSchema& JsonSchema::OverrideType(Type newType) {
    return Set(TypeKey, GetTypeString(newType));
}

JsonSchema& JsonSchema::AddType(Type schemaType) {
    // A single type is wrapped in a list first: "string" followed by Null becomes ["string",
    // "null"]. The list is complete before Set replaces the value that `current` refers to.
    if (const JsonValue& current = At(TypeKey); !current.AsList()) {
        Set(TypeKey, JsonList{current});
    }
    GetOrCreateList(TypeKey).push_back(GetTypeString(schemaType));
    return *this;
}

// Without a type keyword everything is allowed, as in JSON Schema. Otherwise the names must be
// equal: a "number" schema does not allow Integer here, though every integer is a number.
bool JsonSchema::AllowsType(Type schemaType) const {
    const JsonValue* allowed = Find(TypeKey);
    const JsonValue wanted = GetTypeString(schemaType);
    return !allowed || *allowed == wanted || std::ranges::count(GetList(TypeKey), wanted) > 0;
}

// One allowed type out of those given is enough; the exception comes only when none of them fits.
void JsonSchema::AssertType(std::string_view reason, std::initializer_list<Type> types) const {
    if (std::ranges::none_of(types, [this](Type type) { return AllowsType(type); })) {
        throw JsonSchemaGenerationException(Format("This schema does not allow {0}", reason));
    }
}

JsonSchema& JsonSchema::AddProperty(std::string_view name, JsonSchema schema) {
    AssertType("object properties", {Type::Object});
    GetOrCreateDict(PropertiesKey).Add(name, Nest(std::move(schema)));
    return *this;
}

// Does not look at the properties, so a name may be required before its property is added.
JsonSchema& JsonSchema::AddRequired(std::string_view propertyName) {
    AssertType("object property requirements", {Type::Object});
    GetOrCreateList(RequiredKey).push_back(propertyName);
    return *this;
}

JsonSchema& JsonSchema::SetPropertyNamesSchema(JsonSchema propertyNamesSchema) {
    AssertType("property names schemas", {Type::Object});
    // Stricter than AssertType, which would also let a schema without a type pass: here the type
    // has to be stated as string.
    if (propertyNamesSchema.GetString(TypeKey) != GetTypeString(Type::String)) {
        throw JsonSchemaGenerationException("propertyNames schemas MUST be 'string' type schemas");
    }
    return Set(PropertyNamesKey, Nest(std::move(propertyNamesSchema)));
}

JsonSchema& JsonSchema::SetMinProperties(int minProperties) {
    AssertType("dictionary length constraint", {Type::Object});
    return Set(MinPropertiesKey, minProperties);
}

JsonSchema& JsonSchema::SetMaxProperties(int maxProperties) {
    AssertType("dictionary length constraint", {Type::Object});
    return Set(MaxPropertiesKey, maxProperties);
}

JsonSchema& JsonSchema::SetAdditionalPropertiesSchema(JsonSchema schema) {
    AssertType("object property schemas", {Type::Object});
    return Set(AdditionalPropertiesKey, Nest(std::move(schema)));
}

// Shares its keyword with the schema form, so whichever is called last decides. After this one,
// GetAdditionalPropertiesSchema returns null.
JsonSchema& JsonSchema::SetAdditionalPropertiesSchema(bool allowed) {
    AssertType("object property schemas", {Type::Object});
    return Set(AdditionalPropertiesKey, allowed);
}

JsonSchema& JsonSchema::SetMinItems(int minItems) {
    AssertType("array length constraint", {Type::Array});
    return Set(MinItemsKey, minItems);
}

JsonSchema& JsonSchema::SetMaxItems(int maxItems) {
    AssertType("array length constraint", {Type::Array});
    return Set(MaxItemsKey, maxItems);
}

JsonSchema& JsonSchema::SetItemsSchema(JsonSchema itemsSchema) {
    AssertType("array elements", {Type::Array});
    return Set(ItemsKey, Nest(std::move(itemsSchema)));
}

JsonSchema& JsonSchema::SetMinimum(JsonValue minimum) {
    // Both types are named because AllowsType does not treat an integer as a number.
    AssertType("the minimum keyword", {Type::Integer, Type::Number});
    return Set(MinimumKey, std::move(minimum));
}

JsonSchema& JsonSchema::SetMaximum(JsonValue maximum) {
    AssertType("the maximum keyword", {Type::Integer, Type::Number});
    return Set(MaximumKey, std::move(maximum));
}

JsonSchema& JsonSchema::SetStringFormat(StringFormatType formatType) {
    AssertType("setting string format", {Type::String});
    return Set(FormatKey, GetFormatString(formatType));
}

JsonSchema& JsonSchema::SetPattern(std::string_view pattern) {
    AssertType("setting string pattern", {Type::String});
    return Set("pattern", pattern);
}

// Asks for no particular type, since the enum keyword applies to values of any type; the same goes
// for const.
JsonSchema& JsonSchema::SetEnumValues(JsonList enumValues) {
    return Set(EnumKey, std::move(enumValues));
}

JsonSchema& JsonSchema::SetConstValue(JsonValue value) {
    return Set(ConstKey, std::move(value));
}

// Only writes the path. The target resolves once AddDefinitionSchema has stored a schema for the
// same type in the root document.
JsonSchema& JsonSchema::SetSchemaRef(const VORN::Type& targetType) {
    return Set(RefKey, Format("#/{0}/{1}", DefinitionsKey, targetType.FullName));
}

JsonSchema& JsonSchema::SetVornClassReference(const VORN::Type& targetType) {
    return Set(VornClassReferenceKey, targetType.FullName);
}

JsonSchema& JsonSchema::SetVornReferenceable(const VORN::Type& type) {
    return Set(VornReferenceableKey, type.FullName);
}

JsonSchema& JsonSchema::SetJsonSchema7() {
    return Set("$schema", "http://json-schema.org/draft-07/schema#");
}

JsonSchema& JsonSchema::Not(JsonSchema negatedSchema) {
    return Set(NotKey, Nest(std::move(negatedSchema)));
}

// Replaces the entire branch, including properties gathered by the form that takes a name, so call
// this one first when using both.
JsonSchema& JsonSchema::Then(JsonSchema thenSchema) {
    return Set(ThenKey, Nest(std::move(thenSchema)));
}

// Repeated calls collect properties in one condition, and all of them must match. In JSON Schema a
// property that is absent counts as matching, unless it is also required.
JsonSchema& JsonSchema::If(std::string_view propertyName, JsonSchema propertySchema) {
    GetOrCreateSchema(IfKey).AddProperty(propertyName, std::move(propertySchema));
    return *this;
}

JsonSchema& JsonSchema::Then(std::string_view propertyName, JsonSchema propertySchema) {
    GetOrCreateSchema(ThenKey).AddProperty(propertyName, std::move(propertySchema));
    return *this;
}

// A second schema for the same type replaces the first; HasDefinitionSchema tells beforehand
// whether there is one.
JsonSchema& JsonSchema::AddDefinitionSchema(const VORN::Type& dataModel, JsonSchema objectSchema) {
    GetOrCreateDict(DefinitionsKey)[dataModel.FullName] = Nest(std::move(objectSchema));
    return *this;
}

// Appends to the list of the given method, so repeated calls extend one combination: two calls
// with AnyOf and one condition each leave a single list of two alternatives.
JsonSchema& JsonSchema::AddSchemaCombination(JsonSchemaCombinationMethod method, std::vector<JsonSchema> conditions) {
    JsonList& list = GetOrCreateList(GetCombinationMethodKey(method));
    for (JsonSchema& condition : conditions) {
        list.push_back(Nest(std::move(condition)));
    }
    return *this;
}

// Takes conditions that are already JSON values and appends them as they are, without nesting them
// again.
JsonSchema& JsonSchema::AddSchemaCombination(JsonSchemaCombinationMethod method, const JsonList& conditions) {
    JsonList& list = GetOrCreateList(GetCombinationMethodKey(method));
    list.insert(list.end(), conditions.begin(), conditions.end());
    return *this;
}

JsonSchema& JsonSchema::AddAllOf(std::vector<JsonSchema> conditions) {
    return AddSchemaCombination(JsonSchemaCombinationMethod::AllOf, std::move(conditions));
}

JsonSchema& JsonSchema::AddOneOf(std::vector<JsonSchema> conditions) {
    return AddSchemaCombination(JsonSchemaCombinationMethod::OneOf, std::move(conditions));
}

JsonSchema& JsonSchema::AddAnyOf(std::vector<JsonSchema> conditions) {
    return AddSchemaCombination(JsonSchemaCombinationMethod::AnyOf, std::move(conditions));
}

JsonSchema& JsonSchema::GetOrCreateSchema(std::string_view name) {
    JsonSchema* existing = AsSchema(Find(name));
    // The reference leads into the value stored under the keyword, so what the caller adds to it
    // becomes part of this schema.
    return existing ? *existing : *AsSchema(&Add(name, Nest({})));
}

// Null when there are no properties, when they are no dictionary, or when the name is not among
// them. The schema found still belongs to this one, and changes to it take effect in place.
JsonSchema* JsonSchema::GetPropertyOrNull(std::string_view name) {
    JsonValue* properties = Find(PropertiesKey);
    return properties && properties->AsDict() ? AsSchema(properties->AsDict()->Find(name)) : nullptr;
}

JsonSchema* JsonSchema::GetItemsSchemaOrNull() {
    return AsSchema(Find(ItemsKey));
}

// Null also when the keyword holds a boolean, so null does not mean that additional properties are
// unrestricted.
JsonSchema* JsonSchema::GetAdditionalPropertiesSchema() {
    return AsSchema(Find(AdditionalPropertiesKey));
}

JsonSchema* JsonSchema::GetPropertyNamesSchema() {
    return AsSchema(Find(PropertyNamesKey));
}

const JsonList* JsonSchema::GetEnumValuesOrNull() const {
    const JsonValue* values = Find(EnumKey);
    return values ? values->AsList() : nullptr;
}

// Looks only at this schema's own definitions, under the same FullName that AddDefinitionSchema
// uses.
bool JsonSchema::HasDefinitionSchema(const VORN::Type& dataModel) const {
    return GetDict(DefinitionsKey).Contains(dataModel.FullName);
}

} // namespace VORN
