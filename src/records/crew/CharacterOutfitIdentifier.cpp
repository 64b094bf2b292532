#include "records/crew/CharacterOutfitIdentifier.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

const CharacterOutfitIdentifier CharacterOutfitIdentifier::None;

CharacterOutfitIdentifier CharacterOutfitIdentifier::FromID(std::string_view id) {
    auto [character, outfit] = ItemSkinIdentifier::FromId(id);
    if (character.size() == id.size())
        return DefaultFromCharacter(std::move(character));
    return {std::move(character), std::move(outfit)};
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
