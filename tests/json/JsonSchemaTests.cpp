/*
 * Checks how schemas are built by hand and how validation attributes on a reflected type add to
 * them. Offer carries the attributes, OfferSchema gives the bare schema they start from, and Apply
 * runs one attribute against one field of Offer. The tests compare serialized text, so the order
 * in which keywords are written counts as well as their values. Misuse is expected to surface as
 * an exception, or in one case as a logged line with the schema left alone.
 */
#include "core/Reflect.h"
#include "support/LogCapture.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/schema/ArrayMaxItemsAttribute.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/EnumSchemaFromAttribute.h"
#include "json/schema/HexColorStringAttribute.h"
#include "json/schema/JsonPropertyValidationAttribute.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/JsonSchemaGenerationException.h"
#include "json/schema/MaximumValueAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/RequiredIfAttribute.h"

#include <gmock/gmock.h>

namespace VORN::JsonSchemaTests {

using enum JsonSchema::Type;
using testing::ThrowsMessage;

enum class Mode { A, B };
VORN_ENUM(Mode, A, B);

// Has no data of its own: its two reflected constants supply the values "a" and "b" that end up in
// the enum keyword of Offer's Name.
struct Names {};
VORN_REFLECT(Names) {
    type.Constant("First", "a").Constant("Second", "b");
}

struct Offer {
    std::vector<int> Steps;
    std::string Name;
    Mode Named = Mode::A;
    Mode Numbered = Mode::A;
};
VORN_REFLECT(Offer) {
    FIELD(Steps, RequiredAttribute(), ArrayMaxItemsAttribute(3), MinimumValueAttribute(0), MaximumValueAttribute(0.5));
    // The conditions name the C++ fields, but the schema has to use what gets serialized. Named is
    // therefore looked for as "mode" with the text "B", while Numbered keeps its name and is
    // compared with the number 1.
    FIELD(Name, EnumSchemaFromAttribute(TypeOf<Names>()), RequiredIfAttribute("Named", Mode::B),
          RequiredIfAttribute("Numbered", Mode::B));
    FIELD(Named, SerializedAs("mode"), EnumAsString());
    FIELD(Numbered);
}

// Builds a new schema on each call, so a test can change its copy and later compare it with an
// untouched one.
JsonSchema OfferSchema() {
    return JsonSchema()
        .AddProperty("Steps", JsonSchema(Array).SetItemsSchema(JsonSchema(Integer)))
        .AddProperty("Name", JsonSchema(String));
}

// `field` is the C++ name and must belong to a serialized field of Offer, since both lookup
// results are dereferenced directly.
void Apply(const JsonPropertyValidationAttribute& attribute, JsonSchema& schema, std::string_view field) {
    attribute.AddConstraint(schema, *JsonClassInfo::GetSerializationFieldInfoOrNull(*TypeOf<Offer>().FindField(field)));
}

TEST(JsonSchema, WritesOnlyKeywordsThatItsTypeAllows) {
    EXPECT_EQ(JsonSchema(String).AddType(Null).SetStringFormat(JsonSchema::StringFormatType::Regex).Serialize(),
              R"({"type":["string","null"],"format":"regex"})");
    // Without a type no keyword is ruled out. An empty format is written as null rather than left
    // out.
    EXPECT_EQ(JsonSchema().SetMinItems(1).SetStringFormat({}).SetSchemaRef(TypeOf<Offer>()).Serialize(),
              R"({"minItems":1,"format":null,"$ref":"#/definitions/VORN.JsonSchemaTests.Offer"})");
    // Neither of the two types is numeric, so minimum is refused as soon as it is set, before
    // anything is serialized.
    EXPECT_THAT([] { JsonSchema(Array).AddType(Null).SetMinimum(0); },
                ThrowsMessage<JsonSchemaGenerationException>("This schema does not allow the minimum keyword"));
    EXPECT_THROW(JsonSchema().SetPropertyNamesSchema(JsonSchema(Integer)), JsonSchemaGenerationException);
    // AddType extends a type that is already there; on a schema without one it throws.
    EXPECT_THROW(JsonSchema().AddType(Null), KeyNotFoundException);
    EXPECT_THROW(OfferSchema().AddProperty("Name", {}), ArgumentException);

    // Both calls must append to one allOf list, in call order, rather than the second replacing
    // the first.
    JsonList conditions;
    conditions.emplace_back(JsonDict{{"const", 1}});
    EXPECT_EQ(JsonSchema()
                  .AddAllOf({JsonSchema(Integer)})
                  .AddSchemaCombination(JsonSchemaCombinationMethod::AllOf, conditions)
                  .Serialize(),
              R"({"allOf":[{"type":"integer"},{"const":1}]})");
}

TEST(JsonSchema, AttributesAddTheirConstraints) {
    JsonSchema schema = OfferSchema();
    for (const Field& field : TypeOf<Offer>().Fields) {
        for (const auto& attribute : field.Attributes) {
            // The cast gives null for attributes that add no constraint, and those are skipped.
            if (const auto* constraint = dynamic_cast<const JsonPropertyValidationAttribute*>(attribute.get())) {
                Apply(*constraint, schema, field.Name);
            }
        }
    }
    // The expected text is read and written again to drop its layout while keeping its member
    // order. For Steps the number limits land on the items and maxItems on the array itself. The
    // two conditions on Name stay separate entries of allOf, so either one can make it required.
    EXPECT_EQ(schema.Serialize(), JsonDict::Deserialize(R"({
        "properties": {
            "Steps": {"type": "array", "items": {"type": "integer", "minimum": 0, "maximum": 0.5}, "maxItems": 3},
            "Name": {"type": "string", "enum": ["a", "b"]}},
        "required": ["Steps"],
        "allOf": [
            {"if": {"properties": {"mode": {"const": "B"}}}, "then": {"required": ["Name"]}},
            {"if": {"properties": {"Numbered": {"const": 1}}}, "then": {"required": ["Name"]}}]})")
                                      .Serialize());
}

TEST(JsonSchema, MisplacedAttributesAreReported) {
    JsonSchema schema = OfferSchema();
    EXPECT_THAT([&] { Apply(ArrayMinItemsAttribute(1), schema, "Name"); },
                ThrowsMessage<JsonSchemaGenerationException>("Array property not found: Name"));
    EXPECT_THROW(Apply(HexColorStringAttribute(), schema, "Steps"), JsonSchemaGenerationException);
    EXPECT_THROW(Apply(RequiredIfAttribute("Missing"), schema, "Name"), JsonSchemaGenerationException);

    LogCapture log;
    Apply(EnumSchemaFromAttribute(TypeOf<Offer>()), schema, "Name");
    EXPECT_THAT(log.Lines, testing::ElementsAre(testing::HasSubstr("No enum values found for type Offer.")));
    // The same schema went through the three throwing calls and the logged one, so equality here
    // also shows that none of them left a partial change behind.
    EXPECT_EQ(schema, OfferSchema());
}

} // namespace VORN::JsonSchemaTests
