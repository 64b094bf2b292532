/*
 * Turns text such as "brisk.gold" into a character and an outfit, joins them again and compares
 * them. Parsed results are kept in a map, and callers get copies.
 */
#include "records/crew/CharacterOutfitIdentifier.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <map>

namespace VORN::Tarnox {

const CharacterOutfitIdentifier CharacterOutfitIdentifier::None;

CharacterOutfitIdentifier CharacterOutfitIdentifier::FromID(std::string_view id) {
    // Each text is parsed once for the whole process, and never forgotten.
    static std::map<std::string, CharacterOutfitIdentifier, std::less<>> parsed;
    // `std::less<>` lets the map be searched with the view itself; a string is built only for a
    // new text.
    if (const auto found = parsed.find(id); found != parsed.end())
        return found->second;
    const auto& [character, outfit] = ItemSkinIdentifier::FromId(id);
    // Equal lengths mean that nothing was split off: "brisk" gives "brisk" with "default", while
    // "brisk.gold" keeps "gold" as its outfit.
    return parsed
        .try_emplace(std::string(id), character.size() == id.size() ? DefaultFromCharacter(character)
                                                                    : CharacterOutfitIdentifier{character, outfit})
        .first->second;
}

std::string CharacterOutfitIdentifier::BuildString(std::string_view character, std::string_view outfit) {
    return ItemSkinIdentifier::Join(character, outfit);
}

bool CharacterOutfitIdentifier::operator==(const CharacterOutfitIdentifier& other) const {
    return Character == other.Character && ItemSkinIdentifier::IsSameSkin(Outfit, other.Outfit);
}

VORN_REFLECT(CharacterOutfitIdentifier) {
    FIELD(Character, SerializedAs("character"));
    FIELD(Outfit, SerializedAs("outfit"));
}

} // namespace VORN::Tarnox
