/*
 * Adds conditional schema rules to the product object, each of which reads `productType` and
 * limits `items`.
 */
#include "records/economy/ProductItemsValidator.h"

#include "records/economy/RewardItemData.h"
#include "json/schema/JsonSchema.h"

namespace VORN::Tarnox {

namespace {

JsonSchema Items() {
    return JsonSchema(JsonSchema::Type::Array);
}

/// These product types are named like their reward types.
JsonSchema GetProductItemTypeSchema(RewardType rewardType) {
    // One constant serves both sides of the rule: a product type of "Character" demands the type
    // "Character" of every item.
    const JsonSchema name = JsonSchema().SetConstValue(EnumName(rewardType));
    const JsonSchema item = JsonSchema(JsonSchema::Type::Object).AddProperty("type", name);
    return JsonSchema().If("productType", name).Then("items", Items().SetItemsSchema(item));
}
} // namespace

// All rules apply together, and one whose condition fails demands nothing. A character product
// with two items breaks the first rule; with a single hoverboard it breaks the second. A bundle
// meets no condition, so its items are not limited here.
void ProductItemsValidator::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo&) const {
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

} // namespace VORN::Tarnox
