/*
 * Checks the game's own economy data as a whole. One test runs products through the rules that the
 * two validators write, using a small schema interpreter built here. The other walks the loaded
 * records and follows their IDs to products, assets and texts. Most checks are expectations that
 * print the failing ID and go on, so one run can list many broken entries.
 */
#include "content/assets/AssetManager.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Lists.h"
#include "game_support/MetaTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootTableDataCollection.h"
#include "records/economy/ProductItemsValidator.h"
#include "records/economy/PromotionDataCollection.h"
#include "records/economy/RewardIDValidator.h"
#include "records/economy/WalletModel.h"
#include "records/events/CityData.h"
#include "records/events/CityDataCollection.h"
#include "ui/localization/LocalizationManager.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN::Tarnox {

namespace {

// Looks up a reference by the type of record it names. The type is compared by its ending, so a
// qualified name works too, and a type that matches none of the endings is treated as a character.
bool Exists(std::string_view recordType, std::string_view id) {
    const GameDataManager& data = GameDataManager::Instance();
    if (recordType.ends_with("LootBoxData"))
        return data.LootBoxes()->GetLootBoxData(id) != nullptr;
    if (recordType.ends_with("CityData"))
        return data.Cities()->GetById(id) != nullptr;
    // The ID may name an item or one of its skins. The item part finds the record, and the full ID
    // is then tested against its skins.
    const std::string item = ItemSkinIdentifier::FromId(id).ItemId;
    const Shared<SkinnableItemData> found = recordType.ends_with("BoardData")
                                                ? Shared<SkinnableItemData>(data.Boards()->GetBoard(item))
                                                : data.Characters()->GetCharacter(item);
    return found && found->ContainsSkinWithId(id);
}

/// Understands the keywords that the two validators write.
bool Satisfies(const JsonValue& value, const JsonDict& schema) {
    // Each member of a schema is one rule, and the value must meet them all. Nested schemas come
    // back through Satisfies.
    const auto holds = [&](const JsonMember& keyword) {
        const auto& [name, rule] = keyword;
        if (name == "allOf")
            return std::ranges::all_of(*rule.AsList(),
                                       [&](const JsonValue& each) { return Satisfies(value, *each.AsDict()); });
        // A value that does not meet the condition passes, otherwise it must meet "then". The
        // member "then" is not tested on its own: it reaches the last line and counts as met.
        if (name == "if")
            return !Satisfies(value, *rule.AsDict()) || Satisfies(value, schema.GetDict("then"));
        if (name == "not")
            return !Satisfies(value, *rule.AsDict());
        if (name == "const")
            return value == rule;
        if (name == "enum")
            return Includes(*rule.AsList(), value);
        // Expects the value to be a list, as "items" does below. A length equal to the limit still
        // passes.
        if (name == "maxItems")
            return std::ssize(*value.AsList()) <= rule.AsInteger();
        if (name == "items")
            return std::ranges::all_of(*value.AsList(),
                                       [&](const JsonValue& each) { return Satisfies(each, *rule.AsDict()); });
        if (name == "properties")
            return std::ranges::all_of(*rule.AsDict(), [&](const JsonMember& each) {
                return Satisfies(value.AsDict()->At(each.Name), *each.Value.AsDict());
            });
        // A keyword without a branch above counts as met, so a new one written by a validator has
        // no effect here until it is added. The class reference is the one that looks into the
        // game data, which must therefore be loaded.
        return name != JsonSchema::VornClassReferenceKey || Exists(rule.ToString(), value.ToString());
    };
    return std::ranges::all_of(schema, holds);
}

// The product rules judge the product as a whole, and the item rules are applied to each entry of
// its items. Both schemas start empty and are filled by the validators.
bool IsValidProduct(const JsonValue& product) {
    JsonSchema productRules, itemRules;
    ProductItemsValidator().AddConstraint(productRules, {});
    RewardIDValidator().AddConstraint(itemRules, {});
    return Satisfies(product, productRules) &&
           std::ranges::all_of(product.AsDict()->GetList("items"),
                               [&](const JsonValue& item) { return Satisfies(item, itemRules); });
}

using ShippedEconomy = MetaTest;

TEST_F(ShippedEconomy, ProductsPassTheValidators) {
    Start();
    // The raw section is used instead of the loaded records, because the rules work on JSON
    // values.
    const JsonDict section = Section("products");
    for (const auto& [id, product] : section.GetDict("products"))
        EXPECT_TRUE(IsValidProduct(product)) << id;
    // These show that the rules can also refuse: a Character product holding a Hoverboard, a loot
    // box and a currency that must not be accepted, and a Powerup product with two items.
    for (const char* bad : {R"({"productType": "Character", "items": [{"type": "Hoverboard", "id": "default"}]})",
                            R"({"productType": "LootBox", "items": [{"type": "LootBox", "id": "none"}]})",
                            R"({"productType": "Bundle", "items": [{"type": "Currency", "id": "Gold"}]})",
                            R"({"productType": "Powerup", "items": [{"type": "Powerup"}, {"type": "Powerup"}]})"})
        EXPECT_FALSE(IsValidProduct(JsonDict::Deserialize(bad))) << bad;
}

TEST_F(ShippedEconomy, EveryIdLeadsToARecordAnAssetAndAText) {
    Start();
    LocalizationManager texts;
    const Task<bool> load = texts.LoadDefault();
    // The texts load in the background, so the wait keeps updating the assets until the task is
    // done. The text checks below need the finished load.
    RunUntil([&] {
        AssetManager::Instance().Update();
        return load.IsCompleted();
    });
    // An empty key means that the record has no text, which is allowed. The same holds for assets
    // and products below.
    const auto expectText = [&](const std::string& key) { EXPECT_TRUE(key.empty() || texts.HasKey(key)) << key; };
    const auto expectAsset = [](const std::string& id) { EXPECT_TRUE(id.empty() || Assets::Contains(id)) << id; };
    const GameDataManager& data = GameDataManager::Instance();
    const auto expectProduct = [&](std::string_view id) {
        EXPECT_TRUE(id.empty() || data.Products()->GetProduct(id)) << id;
    };

    for (const auto& [id, product] : data.Products()->Products) {
        // The key of the map and the ID inside the record are written separately in the data, so
        // they could drift apart.
        EXPECT_EQ(id, product->Id);
        expectText(product->Name);
        expectText(product->Description);
        expectAsset(product->Icon);
    }
    for (const auto& [id, character] : data.Characters()->Characters) {
        expectText("characters." + id + ".name");
        for (const auto& outfit : character->Outfits) {
            expectProduct(outfit->UnlockProduct);
            expectText("characters." + id + "." + outfit->ID);
            // Three assets for each outfit: character brisk with outfit default needs
            // brisk_default_run, brisk_default_menu and brisk_default_idle.
            for (const char* mode : {"_run", "_menu", "_idle"})
                expectAsset(id + "_" + outfit->ID + mode);
        }
    }
    for (const auto& [id, board] : data.Boards()->Boards) {
        expectText("boards." + id + ".description");
        // The asset names are put together from IDs, so renaming a board or an upgrade means
        // renaming its assets: manta needs board_manta_run, and its upgrade glider needs
        // upgrade_manta_glider.
        expectAsset("board_" + id + "_run");
        expectProduct(board->UnlockProduct());
        for (const auto& upgrade : board->Upgrades) {
            expectProduct(upgrade->UnlockProduct());
            expectAsset("upgrade_" + id + "_" + upgrade->ID);
        }
    }
    for (const auto& city : data.Cities()->CityData) {
        expectText("cities." + city->ID + ".name");
        expectAsset("icon_city_" + city->ID + "_01");
    }
    // A featured city needs a time slot and must point to a city in the list.
    for (const auto& feature : data.Cities()->FeaturedCityData)
        EXPECT_TRUE(feature->TimeSlot() && data.Cities()->GetById(feature->FeaturedCityID));
    for (const auto& [id, box] : data.LootBoxes()->LootBoxes) {
        expectText(box->Name);
        // Rolls once as the opening with index 0. This shows that the box can give a reward, not
        // that each entry of its table is good.
        EXPECT_TRUE(RewardsManager::GetRewardItemFromLootTable(box->LootTable(), 0)) << id;
    }
    for (const auto& group : data.Shop()->Groups)
        std::ranges::for_each(group->ProductIds, expectProduct);
    // Each level of a boost is a product of its own.
    for (const auto& upgrade : data.Shop()->Boosts->UpgradesList)
        std::ranges::for_each(upgrade->LevelIds, expectProduct);
    std::ranges::for_each(ShopManager::SocialMediaRewards, expectProduct);
    for (const auto& scheduled : data.Promotions()->AllPromotions) {
        EXPECT_TRUE(scheduled->TimeSlot()) << scheduled->ID;
        // The schedule supplies just the ID and the time slot here; the texts and sales come from
        // the promotion found by that ID, which is used without a null check.
        const auto promotion = ShopManager::GetPromotionData(scheduled->ID);
        expectText(promotion->CommonDisplayData->HeadlineTextKey);
        for (const auto& sale : promotion->ProductSales)
            expectProduct(sale->ProductID);
    }
    // A token with no weight could not be drawn, and one that the started profile cannot receive
    // would be of no use as a reward.
    for (const auto& token : data.LootTables()->GetWeightedTokens())
        EXPECT_TRUE(token.Weight > 0 && RewardsManager::HasTokensToReceive(Currency::ToCurrency(token.ID))) << token.ID;
    // Nothing in this test claims the gift, so it must still be available.
    EXPECT_TRUE(ShopManager::IsFacebookWeeklyGiftAvailable());
}

} // namespace

} // namespace VORN::Tarnox
