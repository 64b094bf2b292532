/*
 * Builds the schema rules that tie a reward's `id` to its `type`. Each rule is an if/then pair:
 * when `type` has a certain value, `id` must be a currency name, a reference to a class of game
 * data, or, for a trophy, just a text. Types without a pair, such as `Upgrade` or `Powerup`, get
 * no rule from here.
 */
#include "records/economy/RewardIDValidator.h"

#include "records/economy/RewardItemData.h"
#include "json/schema/JsonSchema.h"

namespace VORN::Tarnox {

// Declarations are enough, since these types serve only as arguments to `TypeOf`.
struct BoardData;
struct CharacterData;
struct CityData;
struct LootBoxData;

namespace {

JsonSchema Text() {
    return JsonSchema(JsonSchema::Type::String);
}

JsonSchema GetIdRewardSchema(RewardType rewardType, const Type& referenceType) {
    return JsonSchema()
        .If("type", JsonSchema().SetConstValue(EnumName(rewardType)))
        .Then("id", Text().SetVornClassReference(referenceType));
}
} // namespace

void RewardIDValidator::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo&) const {
    JsonList currencies;
    // Taken from the enum, so a new currency becomes a valid id without a change here.
    for (const CurrencyType type : EnumValues<CurrencyType>())
        currencies.push_back(EnumName(type));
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
