/*
 * Registers a character's id and its outfits as reflected asset fields.
 */
#include "meta/crew/display/CharacterConfig.h"

#include <algorithm>

#include "meta/crew/model/CharacterEyesConfig.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterConfig, DataAsset) {
    FIELDS(CharacterId, Outfits);
}

} // namespace VORN::Tarnox
