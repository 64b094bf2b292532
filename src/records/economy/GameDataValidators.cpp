/*
 * Adds rules to a record's JSON schema that a single field cannot express, because what one
 * property may hold depends on another. Small helpers build if/then pieces, and the two validators
 * join them with AddAllOf, so each piece applies independently. A product or reward type without a
 * piece here gets no restriction from this code.
 */
#include "records/economy/GameDataValidators.h"

#include "records/economy/RewardItemData.h"
#include "json/schema/JsonSchema.h"

namespace VORN::Tarnox {

// These records are only named through TypeOf, so declarations are enough.
struct BoardData;
struct CharacterData;
struct CityData;
struct LootBoxData;

namespace {

JsonSchema Text() {
    return JsonSchema(JsonSchema::Type::String);
}

JsonSchema Items() {
    return JsonSchema(JsonSchema::Type::Array);
}

/// These product types are named like their reward types.
JsonSchema GetProductItemTypeSchema(RewardType rewardType) {
    // The same constant serves as the condition on the product and as the demand on its items: a
    // product of type "City" may list only items whose type is "City".
    const JsonSchema name = JsonSchema().SetConstValue(EnumName(rewardType));
    const JsonSchema item = JsonSchema(JsonSchema::Type::Object).AddProperty("type", name);
    return JsonSchema().If("productType", name).Then("items", Items().SetItemsSchema(item));
}

// Ties the id to one record type: for RewardType::LootBox, a reward whose type is "LootBox" needs
// an id that refers to a LootBoxData.
JsonSchema GetIdRewardSchema(RewardType rewardType, const Type& referenceType) {
    return JsonSchema()
        .If("type", JsonSchema().SetConstValue(EnumName(rewardType)))
        .Then("id", Text().SetVornClassReference(referenceType));
}

} // namespace

void ProductItemsValidator::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo&) const {
    // Everything but a bundle is limited to one item; a bundle may mix types, since no piece below
    // matches it.
    objectSchema.AddAllOf({
        JsonSchema()
            .If("productType", JsonSchema().Not(JsonSchema().SetConstValue("Bundle")))
            .Then("items", Items().SetMaxItems(1)),
        GetProductItemTypeSchema(RewardType::Character),
        GetProductItemTypeSchema(RewardType::Hoverboard),
        GetProductItemTypeSchema(RewardType::City),
        GetProductItemTypeSchema(RewardType::LootBox),
        GetProductItemTypeSchema(RewardType::Upgrade),
    });
}

void RewardIDValidator::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo&) const {
    // Currency ids come from the enum itself, so a new CurrencyType is accepted without a change
    // here.
    JsonList currencies;
    for (const CurrencyType type : EnumValues<CurrencyType>())
        currencies.push_back(EnumName(type));
    // A currency or trophy id refers to no record: the first must be a known currency name, the
    // second just a string.
    objectSchema.AddAllOf({
        JsonSchema().If("type", JsonSchema().SetEnumValues({"Currency"})).Then("id", Text().SetEnumValues(currencies)),
        GetIdRewardSchema(RewardType::LootBox, TypeOf<LootBoxData>()),
        GetIdRewardSchema(RewardType::Character, TypeOf<CharacterData>()),
        GetIdRewardSchema(RewardType::Hoverboard, TypeOf<BoardData>()),
        GetIdRewardSchema(RewardType::City, TypeOf<CityData>()),
        JsonSchema().If("type", JsonSchema().SetConstValue("Trophy")).Then("id", Text()),
    });
}

} // namespace VORN::Tarnox
