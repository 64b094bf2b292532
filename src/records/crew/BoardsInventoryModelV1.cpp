/*
 * Stores the selection under "selected" and the list of boards under "owned".
 */
#include "records/crew/BoardsInventoryModelV1.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoardsInventoryModelV1, ModelBase) {
    FIELD(SelectedBoard, SerializedAs("selected"));
    FIELD(OwnedBoards, SerializedAs("owned"));
}

} // namespace VORN::Tarnox
