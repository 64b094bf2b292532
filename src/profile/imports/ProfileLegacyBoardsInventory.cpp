/*
 * Maps the selected board and the owned boards to the old save's JSON keys.
 */
#include "profile/imports/ProfileLegacyBoardsInventory.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ProfileLegacyBoardsInventory) {
    FIELD(SelectedBoard, SerializedAs("selectedBoard"));
    FIELD(OwnedBoards, SerializedAs("ownedBoards"));
}

} // namespace VORN::Tarnox
