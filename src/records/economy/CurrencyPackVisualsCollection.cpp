/*
 * Maps a set of currency pack visuals to JSON, with its packs nested under "packs".
 */
#include "records/economy/CurrencyPackVisualsCollection.h"
#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(CurrencyPackVisualsCollection) {
    FIELD(ID, SerializedAs("id"));
    FIELD(IconId, SerializedAs("iconId"));
    FIELD(Packs, SerializedAs("packs"));
}

} // namespace VORN::Tarnox
