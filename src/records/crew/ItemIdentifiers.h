#pragma once

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// Names a character's base outfit, and a board without upgrades.
inline constexpr std::string_view DefaultSkinId = "default";

inline bool IsDefaultSkin(std::string_view skinId) {
    return skinId.empty() || skinId == DefaultSkinId;
}

/// An item of either kind and one of its skins; as text, "item.skin".
struct ItemSkinIdentifier {
    static constexpr char StringSeparator = '.';

    /// Splits at the first dot; without one the skin is empty.
    static ItemSkinIdentifier FromId(std::string_view id);

    std::string ItemId;
    std::string SkinId;
};

/// A character in an outfit; as text, "brisk.default". An empty outfit equals "default".
struct CharacterOutfitIdentifier {
    static constexpr std::string_view DefaultCharacterOutfit = DefaultSkinId;
    /// What operations return when they find nothing.
    static const CharacterOutfitIdentifier None;

    /// A text without a dot names the default outfit.
    static CharacterOutfitIdentifier FromID(std::string_view id);
    static CharacterOutfitIdentifier FromIDs(std::string id, std::string outfitId) {
        return {std::move(id), std::move(outfitId)};
    }
    static CharacterOutfitIdentifier DefaultFromCharacter(std::string character) {
        return {std::move(character), std::string(DefaultSkinId)};
    }
    static std::string BuildString(std::string_view character, std::string_view outfit);

    const std::string& ItemId() const { return Character; }
    const std::string& SkinId() const { return Outfit; }
    bool IsDefault() const { return IsDefaultSkin(Outfit); }
    std::string ToString() const { return Outfit.empty() ? Character : BuildString(Character, Outfit); }
    bool operator==(const CharacterOutfitIdentifier& other) const;

    std::string Character{}; ///< A character id; empty for none.
    std::string Outfit{};    ///< An outfit id; empty is the default outfit.
};

/// A board with at most one upgrade; as text, "board.upgrade". An empty upgrade equals "default".
struct BoardUpgradeIdentifier {
    static const BoardUpgradeIdentifier None;

    /// A text without a dot gives an empty upgrade.
    static BoardUpgradeIdentifier FromID(std::string_view id);
    static BoardUpgradeIdentifier FromIDs(std::string id, std::string upgradeId) {
        return {std::move(id), std::move(upgradeId)};
    }
    static std::string BuildString(std::string_view board, std::string_view upgrade);

    const std::string& ItemId() const { return Board; }
    const std::string& SkinId() const { return Upgrade; }
    bool IsDefault() const { return IsDefaultSkin(Upgrade); }
    /// The upgrade as a list; empty for the plain board.
    std::vector<std::string> Upgrades() const {
        return IsDefault() ? std::vector<std::string>() : std::vector{Upgrade};
    }
    std::string ToString() const { return Upgrade.empty() ? Board : BuildString(Board, Upgrade); }
    bool operator==(const BoardUpgradeIdentifier& other) const;

    std::string Board{};   ///< A board id; empty for none.
    std::string Upgrade{}; ///< An upgrade id; empty is the plain board.
};

} // namespace VORN::Tarnox
