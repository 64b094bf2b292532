#pragma once

#include "core/Ref.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace VORN::Tarnox {

struct BoardData;
struct CharacterData;
struct CharacterDataCollection;
struct BoardDataCollection;
struct ProductData;
struct ProductDataCollection;
struct PromotionDataCollection;
struct ShopData;

/// Reads the ids of characters, outfits, boards and upgrades from the names of the model files in the content folder:
/// "<character>_<outfit>_model.glb" in its crew models, "board_<board>_model.glb" and
/// "upgrade_<board>_<upgrade>_model.glb" in its props. A file off the naming is skipped with a warning on the
/// "Validation" channel. What the developers' previewer lists comes from here.
///
/// For the developers it also turns models that the game data lacks into characters and boards sold for 1 coin each
/// in the shop groups "characters" and "boards", and builds a promotion of chosen products. Everything it adds lives
/// in the installed game data until the next set is installed. Main thread only.
namespace DebugContentInjector {

inline constexpr const char* separator = "_";
inline constexpr const char* separatorDot = ".";
inline constexpr const char* UpgradePrefix = "upgrade";
inline constexpr const char* BoardPrefix = "board";
inline constexpr const char* ModelSuffix = "_model.glb";
inline constexpr const char* BaseCharactersContentPath = "crew"; ///< The characters' models, in the content folder.
inline constexpr const char* TemplatesFolder = "props";          ///< The boards' and their upgrades' models.
inline constexpr const char* CharactersNameKey = "Characters.";
inline constexpr const char* NameKey = ".name";
inline constexpr const char* InjectedPromotionId = "injected_promotions";
inline constexpr int ContentPriority = 1000; ///< Of what is added, so that it leads the crew lists.

/// The packed models beside the program, unless `SetContentFolder` chose another.
std::filesystem::path ContentFolder();
/// An empty path goes back to the packed models.
void SetContentFolder(std::filesystem::path folder);

/// The id with its first letter lowered.
std::string GetIdToLower(std::string id);
/// The text strictly between the first and the last `separator`, first letter lowered; none when it occurs fewer
/// than twice or nothing lies between.
std::optional<std::string> ExtractIdFromFileName(const std::string& fileName, const std::string& separator);
/// The character of a model file: its name up to the first "_", first letter lowered.
std::optional<std::string> GetCharacterIdFromFile(const std::filesystem::path& path);
/// The models of a folder, sorted by name, that end in "_model.glb".
std::vector<std::filesystem::path> ModelFiles(const std::filesystem::path& folder);
/// The outfits of one character's models in `folder`, each once; a file without an outfit is warned about.
std::vector<std::string> GetCharacterOutfitsFromDirectory(const std::filesystem::path& folder,
                                                          const std::string& characterId);
/// The board of a "board_<board>_model.glb" file.
std::optional<std::string> ExtractBoardIdFromPath(const std::filesystem::path& path, const std::string& prefix);
/// The upgrades of a board in `folder`: the text between the board id and the last "_" of its upgrade models.
std::vector<std::string> GetBoarVariantsFromDirectory(const std::filesystem::path& folder, const std::string& boardId);

/// True without an existing character, or when some outfit is not yet among its outfits (letter case ignored).
bool ShouldAddCharacter(const Shared<CharacterData>& existing, const std::vector<std::string>& outfitIds);
/// The same for a board's upgrades.
bool ShouldAddBoard(const Shared<BoardData>& existing, const std::vector<std::string>& variantIds);

/// The characters of the content folder, each with all its outfits; with `checkVersusData`, only those that bring a
/// character or an outfit that `dataCollection` lacks.
std::vector<Shared<CharacterData>> GetNewCharactersFromContent(const CharacterDataCollection& dataCollection,
                                                               bool checkVersusData);
std::vector<Shared<BoardData>> GetNewBoardsFromContent(const BoardDataCollection& dataCollection, bool checkVersusData);

/// A 1-coin product, bought once, for each outfit whose unlock product `productCollection` lacks. Adds nothing.
std::vector<Shared<ProductData>> AddProductsForCharacter(const CharacterData& character,
                                                         const ProductDataCollection& productCollection);
/// The same for the plain board and each upgrade.
std::vector<Shared<ProductData>> AddProductsForBoard(const BoardData& board,
                                                     const ProductDataCollection& productCollection);
/// A board or upgrade for 1 coin, bought once, that grants `itemId` ("board.upgrade").
Shared<ProductData> CreateBoardProduct(const std::string& id, const std::string& itemId);
/// Appends to the first group of that id each product that it lacks; without such a group nothing.
void AddProductsToGroup(ShopData& shopData, const std::vector<Shared<ProductData>>& products,
                        const std::string& productGroupId);

/// Adds the new characters of the content folder, their products and their shop group entries; gives what it added.
/// A known character gains only the outfits that it lacks.
std::vector<Shared<CharacterData>> AddNewContentCharacters(CharacterDataCollection& dataCollection,
                                                           ProductDataCollection& productCollection,
                                                           ShopData& shopData);
/// The same on the installed game data.
std::vector<Shared<CharacterData>> AddNewContentCharacters();
std::vector<Shared<BoardData>> AddNewContentBoards(BoardDataCollection& dataCollection,
                                                   ProductDataCollection& productCollection, ShopData& shopData);
std::vector<Shared<BoardData>> AddNewContentBoards();

/// Builds the promotion "injected_promotions" of the products that the debug settings name, characters first, and
/// schedules it.
void InjectPromotions(ProductDataCollection& productCollection, PromotionDataCollection& promotionsCollection);
/// The same of those product ids. An id ending in "_default" that names no product stands for the id without it;
/// one that names nothing is warned about and left out.
void InjectPromotions(ProductDataCollection& productCollection, PromotionDataCollection& promotionsCollection,
                      const std::vector<std::string>& productIds);

} // namespace DebugContentInjector

} // namespace VORN::Tarnox
