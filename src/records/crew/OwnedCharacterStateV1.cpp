/*
 * Maps a character's id, plain outfit ids and last outfit to the same JSON names as
 * `OwnedCharacterState`.
 */
#include "records/crew/OwnedCharacterStateV1.h"
#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(OwnedCharacterStateV1) {
    FIELD(ID, SerializedAs("id"));
    FIELD(OwnedOutfits, SerializedAs("ownedOutfits"));
    FIELD(LastSelectedOutfit, SerializedAs("lastOutfit"));
}

} // namespace VORN::Tarnox
