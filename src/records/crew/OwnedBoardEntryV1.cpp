/*
 * Maps a board's id and its plain on/off upgrade flags to JSON.
 */
#include "records/crew/OwnedBoardEntryV1.h"

namespace VORN::Tarnox {

VORN_REFLECT(OwnedBoardEntryV1) {
    FIELD(ID, SerializedAs("id"));
    FIELD(OwnedUpgrades, SerializedAs("ownedUpgrades"));
}

} // namespace VORN::Tarnox
