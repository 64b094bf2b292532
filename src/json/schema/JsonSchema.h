#pragma once

#include "core/Type.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

namespace VORN {

enum class JsonSchemaCombinationMethod { AllOf, OneOf, AnyOf };

/// A JSON Schema (draft 7) document and its builder, for data tooling; the game validates nothing against one.
/// Each setter writes one keyword and returns the schema. A keyword that the schema's type does not allow throws
/// JsonSchemaGenerationException. The getters return null when the keyword is absent or holds something else.
class JsonSchema : public JsonDict {
public:
    enum class Type { Null, Boolean, Object, Array, Number, Integer, String };
    enum class StringFormatType {
        Default,
        DateTime,
        Time,
        Date,
        Email,
        IdnEmail,
        Hostname,
        IdnHostname,
        Ipv4,
        Ipv6,
        Uri,
        UriReference,
        Iri,
        IriReference,
        UriTemplate,
        JsonPointer,
        RelativeJsonPointer,
        Regex
    };

    static constexpr std::string_view TypeKey = "type";
    static constexpr std::string_view EnumKey = "enum";
    static constexpr std::string_view ItemsKey = "items";
    static constexpr std::string_view PropertiesKey = "properties";
    static constexpr std::string_view AdditionalPropertiesKey = "additionalProperties";
    static constexpr std::string_view PropertyNamesKey = "propertyNames";
    static constexpr std::string_view RequiredKey = "required";
    static constexpr std::string_view FormatKey = "format";
    static constexpr std::string_view MinItemsKey = "minItems";
    static constexpr std::string_view MaxItemsKey = "maxItems";
    static constexpr std::string_view MinPropertiesKey = "minProperties";
    static constexpr std::string_view MaxPropertiesKey = "maxProperties";
    static constexpr std::string_view MinimumKey = "minimum";
    static constexpr std::string_view MaximumKey = "maximum";
    static constexpr std::string_view DefinitionsKey = "definitions";
    static constexpr std::string_view RefKey = "$ref";
    static constexpr std::string_view AllOfKey = "allOf";
    static constexpr std::string_view OneOfKey = "oneOf";
    static constexpr std::string_view AnyOfKey = "anyOf";
    static constexpr std::string_view NotKey = "not";
    static constexpr std::string_view ConstKey = "const";
    static constexpr std::string_view IfKey = "if";
    static constexpr std::string_view ThenKey = "then";
    /// Our own keywords: the record type that a value names by key, and the type under which it can be named.
    static constexpr std::string_view VornClassReferenceKey = "$vornClassReference";
    static constexpr std::string_view VornReferenceableKey = "$vornReferenceable";

    /// Allows every type.
    JsonSchema() = default;
    explicit JsonSchema(Type schemaType) { OverrideType(schemaType); }
    static JsonSchema Create(Type schemaType) { return JsonSchema(schemaType); }

    static std::string_view GetTypeString(Type typeEnum);
    static std::optional<std::string_view> GetFormatString(StringFormatType formatType);
    static std::string_view GetCombinationMethodKey(JsonSchemaCombinationMethod method);

    JsonSchema& OverrideType(Type newType);
    /// Allows one more type. The schema must have one already.
    JsonSchema& AddType(Type schemaType);
    bool AllowsType(Type schemaType) const;
    /// Throws unless one of `types` is allowed.
    void AssertType(std::string_view reason, std::initializer_list<Type> types) const;

    /// Throws when the name is taken.
    JsonSchema& AddProperty(std::string_view name, JsonSchema schema);
    JsonSchema& AddRequired(std::string_view propertyName);
    JsonSchema& SetMinProperties(int minProperties);
    JsonSchema& SetMaxProperties(int maxProperties);
    JsonSchema& SetAdditionalPropertiesSchema(JsonSchema schema);
    JsonSchema& SetAdditionalPropertiesSchema(bool allowed);
    /// Its type must be exactly String.
    JsonSchema& SetPropertyNamesSchema(JsonSchema propertyNamesSchema);
    JsonSchema& SetMinItems(int minItems);
    JsonSchema& SetMaxItems(int maxItems);
    JsonSchema& SetItemsSchema(JsonSchema itemsSchema);
    /// An integer or a floating number, written as given.
    JsonSchema& SetMinimum(JsonValue minimum);
    JsonSchema& SetMaximum(JsonValue maximum);
    JsonSchema& SetStringFormat(StringFormatType formatType);
    JsonSchema& SetPattern(std::string_view pattern);

    JsonSchema& SetEnumValues(JsonList enumValues);
    JsonSchema& SetConstValue(JsonValue value);
    JsonSchema& AddDefinitionSchema(const VORN::Type& dataModel, JsonSchema objectSchema);
    JsonSchema& SetSchemaRef(const VORN::Type& targetType);
    JsonSchema& SetVornClassReference(const VORN::Type& targetType);
    JsonSchema& SetVornReferenceable(const VORN::Type& type);
    JsonSchema& SetJsonSchema7();

    JsonSchema& Not(JsonSchema negatedSchema);
    JsonSchema& If(std::string_view propertyName, JsonSchema propertySchema);
    JsonSchema& Then(std::string_view propertyName, JsonSchema propertySchema);
    JsonSchema& Then(JsonSchema thenSchema);
    /// Repeated calls add to the same list.
    JsonSchema& AddSchemaCombination(JsonSchemaCombinationMethod method, std::vector<JsonSchema> conditions);
    /// The same for conditions that are already a list of values.
    JsonSchema& AddSchemaCombination(JsonSchemaCombinationMethod method, const JsonList& conditions);
    JsonSchema& AddAllOf(std::vector<JsonSchema> conditions);
    JsonSchema& AddOneOf(std::vector<JsonSchema> conditions);
    JsonSchema& AddAnyOf(std::vector<JsonSchema> conditions);

    /// Throws when the name holds something else.
    JsonSchema& GetOrCreateSchema(std::string_view name);
    JsonSchema* GetPropertyOrNull(std::string_view name);
    JsonSchema* GetItemsSchemaOrNull();
    JsonSchema* GetAdditionalPropertiesSchema();
    JsonSchema* GetPropertyNamesSchema();
    const JsonList* GetEnumValuesOrNull() const;
    bool HasDefinitionSchema(const VORN::Type& dataModel) const;

    std::unique_ptr<JsonDict> Clone() const override { return std::make_unique<JsonSchema>(*this); }

private:
    JsonSchema& Set(std::string_view keyword, JsonValue value);
};

} // namespace VORN
