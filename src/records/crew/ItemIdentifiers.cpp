/*
 * Converts character outfits and board upgrades to and from "item.skin" text and compares them.
 * Both `FromID` functions split through `ItemSkinIdentifier::FromId` and both `BuildString`
 * functions join through `JoinIds`, so the two kinds share one text form. Ids are compared in
 * their exact letter case.
 */
#include "records/crew/ItemIdentifiers.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

namespace {

std::string JoinIds(std::string_view item, std::string_view skin) {
    return std::string(item).append(1, ItemSkinIdentifier::StringSeparator).append(skin);
}

bool IsSameSkin(std::string_view a, std::string_view b) {
    return a == b || (IsDefaultSkin(a) && IsDefaultSkin(b));
}

} // namespace

const CharacterOutfitIdentifier CharacterOutfitIdentifier::None;
const BoardUpgradeIdentifier BoardUpgradeIdentifier::None;

ItemSkinIdentifier ItemSkinIdentifier::FromId(std::string_view id) {
    const size_t dot = id.find(StringSeparator);
    // Only the first dot splits: "a.b.c" gives "a" and "b.c". The `npos` check is needed because
    // `npos + 1` wraps to 0, which would make the whole text the skin too.
    return {std::string(id.substr(0, dot)), std::string(dot == std::string_view::npos ? "" : id.substr(dot + 1))};
}

CharacterOutfitIdentifier CharacterOutfitIdentifier::FromID(std::string_view id) {
    auto [character, outfit] = ItemSkinIdentifier::FromId(id);
    // The sizes are equal only when there was no dot: "brisk" becomes "brisk.default", while
    // "brisk." keeps an empty outfit.
    if (character.size() == id.size())
        return DefaultFromCharacter(std::move(character));
    return {std::move(character), std::move(outfit)};
}

std::string CharacterOutfitIdentifier::BuildString(std::string_view character, std::string_view outfit) {
    return JoinIds(character, outfit);
}

// `FromID("")` equals `None`, although its outfit is "default" and not empty.
bool CharacterOutfitIdentifier::operator==(const CharacterOutfitIdentifier& other) const {
    return Character == other.Character && IsSameSkin(Outfit, other.Outfit);
}

BoardUpgradeIdentifier BoardUpgradeIdentifier::FromID(std::string_view id) {
    auto [board, upgrade] = ItemSkinIdentifier::FromId(id);
    return {std::move(board), std::move(upgrade)};
}

std::string BoardUpgradeIdentifier::BuildString(std::string_view board, std::string_view upgrade) {
    return JoinIds(board, upgrade);
}

bool BoardUpgradeIdentifier::operator==(const BoardUpgradeIdentifier& other) const {
    return Board == other.Board && IsSameSkin(Upgrade, other.Upgrade);
}

VORN_REFLECT(CharacterOutfitIdentifier) {
    FIELD(Character, SerializedAs("character"));
    FIELD(Outfit, SerializedAs("outfit"));
}

VORN_REFLECT(BoardUpgradeIdentifier) {
    FIELD(Board, SerializedAs("board"));
    FIELD(Upgrade, SerializedAs("upgrade"));
}

} // namespace VORN::Tarnox
