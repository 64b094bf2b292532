#pragma once

#include "records/crew/ItemSkinIdentifier.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
