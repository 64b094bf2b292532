/*
 * Finds characters and boards by the names of their model files and adds to the game data what it
 * lacks. `ModelFiles` lists the files, the extractors cut ids out of their names, and the
 * `GetNew...FromContent` functions build records from them. The `AddNewContent...` functions then
 * trim those records, install them, make their unlock products and list these in the shop, in that
 * order, since each step looks up what the one before it stored. `InjectPromotions` stands apart
 * and finds only products that are already in the collection.
 */
#include "tools/debug/DebugContentInjector.h"

#include "content/gamedata/DebugInGameSettings.h"
#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/settings/Settings.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "platform/Folders.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/BoardVariationData.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/ProductGroupData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/PromotionDataCollection.h"
#include "records/economy/SalesData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"

#include <algorithm>
#include <cctype>

namespace VORN::Tarnox::DebugContentInjector {
namespace {

const Log& PlatformLog() {
    static const Log log = LogChannels::Engine("Platform", LogLevel::Error | LogLevel::Warning);
    return log;
}

std::filesystem::path& ChosenContentFolder() {
    // Shared by `ContentFolder` and `SetContentFolder` for the whole process. It starts out empty,
    // which selects the default folder.
    static std::filesystem::path folder;
    return folder;
}

/// A product bought once for 1 coin that grants one item.
Shared<ProductData> CreateProduct(const std::string& id, ProductType type, RewardType itemType,
                                  const std::string& itemId) {
    const auto product = New<ProductData>();
    product->Id = id;
    product->ProductType = type;
    product->CanOnlyBeBoughtOnce = true;
    product->Cost = New<Currency>(CurrencyType::Coins, 1);
    product->Items = {New<RewardItemData>(itemType, itemId, 1)};
    return product;
}

// Keeps the order in which ids are first seen, which for sorted model files is the order of their
// names.
void AddOnce(std::vector<std::string>& ids, std::string id) {
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(std::move(id));
}

/// The name without "_model.glb", or none.
std::optional<std::string> Stem(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const std::string_view suffix = ModelSuffix;
    // A file called just "_model.glb" has no name left and gives none; "jake_dark_model.glb" gives
    // "jake_dark".
    if (name.size() <= suffix.size() || !name.ends_with(suffix))
        return std::nullopt;
    return name.substr(0, name.size() - suffix.size());
}

} // namespace

std::filesystem::path ContentFolder() {
    const std::filesystem::path& chosen = ChosenContentFolder();
    // Read anew on each call and returned by value, so a later `SetContentFolder` does not change
    // a path that a caller holds.
    return chosen.empty() ? Platform::Folders::Data() / "assets" / "models" : chosen;
}

// An empty path brings back the default folder.
void SetContentFolder(std::filesystem::path folder) {
    ChosenContentFolder() = std::move(folder);
}

std::string GetIdToLower(std::string id) {
    // Lowers the first letter alone, so "DarkBlue" becomes "darkBlue". The casts are needed
    // because the character functions are undefined for negative char values.
    if (!id.empty() && std::isupper(static_cast<unsigned char>(id[0])))
        id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
    return id;
}

// Takes what lies between the first and the last separator. With "_", "jake_Dark_model.glb" has
// them at 4 and 9, which leaves the 4 characters from 5 on, "Dark", returned as "dark". Separators
// in between stay in the id, so "jake_dark_blue_model.glb" gives "dark_blue".
std::optional<std::string> ExtractIdFromFileName(const std::string& fileName, const std::string& separator) {
    const size_t first = fileName.find(separator);
    const size_t last = fileName.rfind(separator);
    // None when there is no separator, only one, or nothing between the two, as in
    // "jake_model.glb" or "jake__model.glb".
    if (first == std::string::npos || first == last || last - first <= separator.size())
        return std::nullopt;
    return GetIdToLower(fileName.substr(first + separator.size(), last - first - separator.size()));
}

// The id is what comes before the first separator, so a character's id cannot hold one itself. A
// name that starts with the separator gives none.
std::optional<std::string> GetCharacterIdFromFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const size_t first = name.find(separator);
    if (first == std::string::npos || first == 0)
        return std::nullopt;
    return GetIdToLower(name.substr(0, first));
}

std::vector<std::filesystem::path> ModelFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && Stem(entry.path()))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the order of the ids, and of the records built
    // from them, the same on every run.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> GetCharacterOutfitsFromDirectory(const std::filesystem::path& folder,
                                                          const std::string& characterId) {
    std::vector<std::string> outfits;
    for (const std::filesystem::path& file : ModelFiles(folder)) {
        // An empty optional is unequal to any id, so files without a character id are passed over
        // here too.
        if (GetCharacterIdFromFile(file) != characterId)
            continue;
        if (const auto outfit = ExtractIdFromFileName(file.filename().string(), separator))
            AddOnce(outfits, *outfit);
        else
            AppLegacyLoggers::Instance().Validation.WarningFormat(
                " Couldn't extract outfit ID for : {0} - Recheck wheter the files follow the naming convention!",
                file.string());
    }
    return outfits;
}

std::optional<std::string> ExtractBoardIdFromPath(const std::filesystem::path& path, const std::string& prefix) {
    const auto stem = Stem(path);
    // The separator is part of the test, so a longer word that merely begins with the prefix does
    // not pass.
    if (!stem || !stem->starts_with(prefix + separator))
        return std::nullopt;
    // The 1 counts the separator as a single character. With prefix "board" and separator "_", the
    // stem "board_Sun" is cut at 6 and gives "sun".
    std::string id = stem->substr(prefix.size() + 1);
    // A further separator means a name of another form, not a plain board, and gives none.
    if (id.empty() || id.find(separator) != std::string::npos)
        return std::nullopt;
    return GetIdToLower(std::move(id));
}

std::vector<std::string> GetBoarVariantsFromDirectory(const std::filesystem::path& folder, const std::string& boardId) {
    std::vector<std::string> variants;
    // Ends in a separator so that the board "sun" does not take the upgrades of "sunset".
    const std::string start = std::string(UpgradePrefix) + separator + boardId + separator;
    for (const std::filesystem::path& file : ModelFiles(folder)) {
        // Can be dereferenced at once, since `ModelFiles` keeps only files that have a stem.
        const std::string stem = *Stem(file);
        if (!stem.starts_with(start))
            continue;
        std::string variant = stem.substr(start.size());
        if (variant.empty() || variant.find(separator) != std::string::npos) {
            AppLegacyLoggers::Instance().Validation.WarningFormat(
                " Couldn't extract upgrade ID for : {0} - Recheck wheter the files follow the naming convention!",
                file.string());
            continue;
        }
        AddOnce(variants, GetIdToLower(std::move(variant)));
    }
    return variants;
}

// True for an unknown character, or for a known one that lacks at least one of the outfits. With
// no outfit ids, a known character gives false.
bool ShouldAddCharacter(const Shared<CharacterData>& existing, const std::vector<std::string>& outfitIds) {
    if (!existing)
        return true;
    return std::ranges::any_of(outfitIds, [&](const std::string& id) { return !existing->GetOutfit(id); });
}

// The same rule for boards: a known board with no upgrade files is left out.
bool ShouldAddBoard(const Shared<BoardData>& existing, const std::vector<std::string>& variantIds) {
    if (!existing)
        return true;
    return std::ranges::any_of(variantIds, [&](const std::string& id) { return !existing->GetUpgrade(id); });
}

// With `checkVersusData` false, the collection is not consulted and every character found in the
// folder is returned.
std::vector<Shared<CharacterData>> GetNewCharactersFromContent(const CharacterDataCollection& dataCollection,
                                                               bool checkVersusData) {
    const std::filesystem::path folder = ContentFolder() / BaseCharactersContentPath;
    if (!std::filesystem::is_directory(folder)) {
        AppLegacyLoggers::Instance().Validation.Error(" Characters content folder doesn't exist: " + folder.string());
        return {};
    }
    std::vector<std::string> seen;
    std::vector<Shared<CharacterData>> characters;
    for (const std::filesystem::path& file : ModelFiles(folder)) {
        const auto id = GetCharacterIdFromFile(file);
        // A character has a file for each outfit. The first one met collects all the outfits, and
        // the others are skipped here.
        if (!id || std::ranges::find(seen, *id) != seen.end())
            continue;
        seen.push_back(*id);
        // A model without an outfit, such as the chaser's, is no character.
        const std::vector<std::string> outfits = GetCharacterOutfitsFromDirectory(folder, *id);
        if (outfits.empty())
            continue;
        // The record lists every outfit found, including those a known character already has;
        // `AddNewContentCharacters` takes these out afterwards.
        if (!checkVersusData || ShouldAddCharacter(dataCollection.GetCharacter(*id), outfits))
            characters.push_back(CharacterData::CreateCharacterDataFromID(*id, outfits, ContentPriority));
    }
    return characters;
}

std::vector<Shared<BoardData>> GetNewBoardsFromContent(const BoardDataCollection& dataCollection,
                                                       bool checkVersusData) {
    const std::filesystem::path folder = ContentFolder() / TemplatesFolder;
    if (!std::filesystem::is_directory(folder)) {
        AppLegacyLoggers::Instance().Validation.Error(" Boards content folder doesn't exist: " + folder.string());
        return {};
    }
    std::vector<Shared<BoardData>> boards;
    for (const std::filesystem::path& file : ModelFiles(folder)) {
        const auto id = ExtractBoardIdFromPath(file, BoardPrefix);
        if (!id)
            continue;
        // Looks through the folder again for each board, because the upgrades are files of their
        // own beside the board's.
        const std::vector<std::string> variants = GetBoarVariantsFromDirectory(folder, *id);
        if (!checkVersusData || ShouldAddBoard(dataCollection.GetBoard(*id), variants))
            boards.push_back(BoardData::CreateBoardDataFromID(*id, variants, ContentPriority));
    }
    return boards;
}

// Returns only the products it makes. Outfits that name no unlock product, or one that the
// collection has, add nothing, and the collection itself is left for the caller to fill.
std::vector<Shared<ProductData>> AddProductsForCharacter(const CharacterData& character,
                                                         const ProductDataCollection& productCollection) {
    std::vector<Shared<ProductData>> products;
    for (const auto& outfit : character.Outfits) {
        if (outfit->UnlockProduct.empty() || productCollection.GetProduct(outfit->UnlockProduct))
            continue;
        const auto product =
            CreateProduct(outfit->UnlockProduct, ProductType::Character, RewardType::Character, outfit->ReferenceId);
        // The default outfit's key ends in `NameKey`, any other's in the outfit's own id.
        product->Name =
            CharactersNameKey + character.ID + (outfit->ID == DefaultSkinId ? std::string(NameKey) : outfit->ID);
        products.push_back(product);
    }
    return products;
}

Shared<ProductData> CreateBoardProduct(const std::string& id, const std::string& itemId) {
    return CreateProduct(id, ProductType::Hoverboard, RewardType::Hoverboard, itemId);
}

std::vector<Shared<ProductData>> AddProductsForBoard(const BoardData& board,
                                                     const ProductDataCollection& productCollection) {
    std::vector<Shared<ProductData>> products;
    // Shared by the default variation and the upgrades' variations, any of which may be null or
    // name no unlock product.
    const auto add = [&](const Shared<BoardVariationData>& variation) {
        if (variation && !variation->UnlockProduct.empty() && !productCollection.GetProduct(variation->UnlockProduct))
            products.push_back(CreateBoardProduct(variation->UnlockProduct, variation->ReferenceId));
    };
    add(board.DefaultVariation);
    for (const auto& upgrade : board.Upgrades)
        add(upgrade->Variation);
    return products;
}

// Does nothing if the shop has no group of that id. Products that are null or already listed are
// skipped, so passing the same ones twice is harmless.
void AddProductsToGroup(ShopData& shopData, const std::vector<Shared<ProductData>>& products,
                        const std::string& productGroupId) {
    const auto group = std::ranges::find(shopData.Groups, productGroupId, &ProductGroupData::Id);
    if (group == shopData.Groups.end())
        return;
    // The ids too, so that the next data pass, which copies the groups anew, keeps them.
    std::vector<Shared<ProductData>>& listed = (*group)->Products();
    for (const auto& product : products) {
        if (!product || (*group)->ContainsProduct(product))
            continue;
        listed.push_back(product);
        (*group)->ProductIds.push_back(product->Id);
    }
}

std::vector<Shared<CharacterData>> AddNewContentCharacters(CharacterDataCollection& dataCollection,
                                                           ProductDataCollection& productCollection,
                                                           ShopData& shopData) {
    // Must run before the collection is changed, as it compares the files with what the collection
    // holds.
    std::vector<Shared<CharacterData>> added = GetNewCharactersFromContent(dataCollection, true);
    for (const auto& character : added) {
        // A known character gains only what it lacks, so that no outfit is listed twice.
        if (const auto existing = dataCollection.GetCharacter(character->ID))
            std::erase_if(character->Outfits, [&](const auto& outfit) { return existing->GetOutfit(outfit->ID); });
    }
    // Comes after the trimming above, which relies on the collection still showing only the
    // outfits known before.
    dataCollection.AddCharacters(added);
    for (const auto& character : added) {
        // Looked up again instead of using `character`, which for a known character now lists only
        // the new outfits. Products are thus made for any outfit of the installed record that
        // still lacks one.
        const auto installed = dataCollection.GetCharacter(character->ID);
        const std::vector<Shared<ProductData>> products = AddProductsForCharacter(*installed, productCollection);
        productCollection.AddProductsData(products); // The first of an id wins.
        // `AddProductsForCharacter` leaves out products that existed before, so this is how an
        // older product of the first outfit gets into the group. Going first also puts it ahead of
        // the character's other new products.
        if (const auto own = productCollection.GetProduct(installed->GetOutfit(0)->UnlockProduct))
            AddProductsToGroup(shopData, {own}, CharactersManager::CharactersProductGroupId);
        AddProductsToGroup(shopData, products, CharactersManager::CharactersProductGroupId);
    }
    return added;
}

std::vector<Shared<CharacterData>> AddNewContentCharacters() {
    // The manager must have its characters, products and shop by now, since all three are
    // dereferenced here.
    const GameDataManager& data = GameDataManager::Instance();
    return AddNewContentCharacters(*data.Characters(), *data.Products(), *data.Shop());
}

std::vector<Shared<BoardData>> AddNewContentBoards(BoardDataCollection& dataCollection,
                                                   ProductDataCollection& productCollection, ShopData& shopData) {
    std::vector<Shared<BoardData>> added = GetNewBoardsFromContent(dataCollection, true);
    for (const auto& board : added) {
        // Trims a known board to its new upgrades while the collection still holds only the old
        // ones, as for characters.
        if (const auto existing = dataCollection.GetBoard(board->ID))
            std::erase_if(board->Upgrades, [&](const auto& upgrade) { return existing->GetUpgrade(upgrade->ID); });
    }
    dataCollection.AddBoardsData(added);
    for (const auto& board : added) {
        const auto installed = dataCollection.GetBoard(board->ID);
        const std::vector<Shared<ProductData>> products = AddProductsForBoard(*installed, productCollection);
        productCollection.AddProductsData(products); // The first of an id wins.
        AddProductsToGroup(shopData, products, BoardsManager::BoardsProductGroupId);
        // Covers a board whose own product was there before and so is missing from `products`. If
        // it was made just now, the group already has it and skips it.
        if (const auto own = productCollection.GetProduct(installed->UnlockProduct()))
            AddProductsToGroup(shopData, {own}, BoardsManager::BoardsProductGroupId);
    }
    return added;
}

std::vector<Shared<BoardData>> AddNewContentBoards() {
    const GameDataManager& data = GameDataManager::Instance();
    return AddNewContentBoards(*data.Boards(), *data.Products(), *data.Shop());
}

void InjectPromotions(ProductDataCollection& productCollection, PromotionDataCollection& promotionsCollection) {
    const Shared<DebugInGameSettings> settings = Settings::Fetch<DebugInGameSettings>();
    // Characters come before boards, and the promotion keeps this order for its sales.
    std::vector<std::string> ids = settings->InjectedPromotionCharacters;
    ids.insert(ids.end(), settings->InjectedPromotionBoards.begin(), settings->InjectedPromotionBoards.end());
    InjectPromotions(productCollection, promotionsCollection, ids);
}

// Builds one promotion from the ids and appends it together with its schedule. Each call appends
// another pair under the same id. Ids without a product are logged and skipped, and the promotion
// is added even if none is left.
void InjectPromotions(ProductDataCollection& productCollection, PromotionDataCollection& promotionsCollection,
                      const std::vector<std::string>& productIds) {
    constexpr std::string_view defaultSuffix = "_default";
    const auto promotion = New<PromotionData>();
    promotion->ID = InjectedPromotionId;
    for (const std::string& id : productIds) {
        auto product = productCollection.GetProduct(id);
        // The exact id is tried first. Only then is the suffix of 8 characters dropped, so
        // "jake_default" (12) falls back to "jake" (4).
        if (!product && id.ends_with(defaultSuffix))
            product = productCollection.GetProduct(std::string_view(id).substr(0, id.size() - defaultSuffix.size()));
        if (!product) {
            PlatformLog().Warning("can't find product for " + id);
            continue;
        }
        const auto sale = New<SalesData>();
        // Uses the id of the product found, which after the fallback differs from the one asked
        // for.
        sale->ProductID = product->Id;
        promotion->ProductSales.push_back(sale);
        // Filled in step with `ProductSales`, so the same index in both lists means the same
        // product.
        promotion->ProductsData.push_back(product);
    }
    const auto display = New<ShopPromotionDisplayData>();
    display->Widget = "widget_singleItemSlots";
    display->CallToActionType = "PurchaseOrView";
    promotion->ShopPromotionDisplayData.push_back(display);
    promotion->CommonDisplayData = New<SharedPromotionDisplayData>();
    promotion->CommonDisplayData->DescriptionTextKey = "ui.promotion.rare_characters";
    promotion->CommonDisplayData->ColorSchema = "schema_default_singleItem_debug";
    promotionsCollection.Promotions.push_back(promotion);

    const auto scheduled = New<ScheduledPromotionData>();
    scheduled->ID = InjectedPromotionId;
    scheduled->TimeSlotId = "always";
    scheduled->PromotionGroupID = "group_welcome_pack";
    // Hands the schedule its promotion directly, after the products and display data have been
    // filled in.
    scheduled->InitPromotionData(promotion);
    promotionsCollection.AdHocPromotions.push_back(scheduled);
}

} // namespace VORN::Tarnox::DebugContentInjector
